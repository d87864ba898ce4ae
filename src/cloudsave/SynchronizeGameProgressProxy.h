#pragma once

#include "frame/hub/Proxy.h"
#include "platform/async/Task.h"

namespace moonvale {

/// Runs the start-up synchronisation for the first lobby load that gets through it.
class SynchronizeGameProgressProxy final : public Proxy {
public:
    static constexpr std::string_view Name = "SynchronizeGameProgressProxy";
    /// In milliseconds.
    static constexpr int FinalDelay = 50;

    explicit SynchronizeGameProgressProxy(Facade& facade) : Proxy(facade, Name) {}

    /// A refusal by the service only logs a warning; being offline throws.
    Task<> SynchronizeIfNeeded();
    bool progressSynchronized() const { return progressSynchronized_; }

private:
    bool progressSynchronized_ = false;
};

inline constexpr Accessor<SynchronizeGameProgressProxy> GetSynchronizeGameProgressProxy;

}  // namespace moonvale
