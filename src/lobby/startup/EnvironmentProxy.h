#pragma once

#include "frame/hub/Proxy.h"

namespace moonvale {

/// Whether the game runs against production. Development actions do nothing when it does.
class EnvironmentProxy final : public DataProxy<bool> {
public:
    static constexpr std::string_view Name = "EnvironmentProxy";

    explicit EnvironmentProxy(Facade& facade) : DataProxy(facade, Name, true) {}

    bool isProd() const { return data; }
    bool isNotProd() const { return !data; }
};
inline constexpr Accessor<EnvironmentProxy> GetEnvironmentProxy;

}  // namespace moonvale
