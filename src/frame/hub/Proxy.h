#pragma once

#include "frame/hub/Facade.h"

namespace moonvale {

/// A named piece of the game's state. A subclass declares `static constexpr std::string_view Name` and an `Accessor`.
class Proxy : public Notifier {
public:
    Proxy(Facade& facade, std::string_view proxyName) : Notifier(facade), proxyName_(proxyName) {}

    const std::string& proxyName() const { return proxyName_; }

    virtual void OnRegister() {}
    virtual void OnRemove() {}

private:
    std::string proxyName_;
};

/// A proxy that holds one value.
template <class T>
class DataProxy : public Proxy {
public:
    DataProxy(Facade& facade, std::string_view proxyName, T data = {})
        : Proxy(facade, proxyName), data(std::move(data)) {}

    T data;
};

}  // namespace moonvale
