#pragma once

#include "backend/config/Broadcasts.h"
#include "frame/hub/Proxy.h"
#include "platform/async/Task.h"

namespace moonvale {

/// The broadcasts, fetched once during start-up.
class BroadcastsProxy : public Proxy {
public:
    static constexpr std::string_view Name = "BroadcastsProxy";

    explicit BroadcastsProxy(Facade& facade) : Proxy(facade, Name) {}

    /// Never fails: without an answer the game runs as if there were no broadcasts.
    Task<> Initialize();

    /// Those of exactly this type, in the server's order.
    virtual std::vector<KelDtoBroadcast> GetBroadcasts(std::string_view type) const;
    /// The same, once `Initialize` has ended.
    Task<std::vector<KelDtoBroadcast>> GetBroadcastsAsync(std::string type);

private:
    std::vector<KelDtoBroadcast> broadcasts_;
    CompletionSource<> initialized_;
};

inline constexpr Accessor<BroadcastsProxy> GetBroadcastsProxy;

/// Reads switches out of the "BroadcastsFlags" broadcasts.
class BroadcastsFlagsProxy final : public Proxy {
public:
    static constexpr std::string_view Name = "BroadcastsFlagsProxy";

    explicit BroadcastsFlagsProxy(Facade& facade) : Proxy(facade, Name) {}

    /// The last broadcast that names the flag decides.
    bool GetFlag(const std::string& type, bool defaultValue) const;
};

inline constexpr Accessor<BroadcastsFlagsProxy> GetBroadcastsFlagsProxy;

}  // namespace moonvale
