#pragma once

#include "frame/hub/Proxy.h"
#include "platform/async/Task.h"

namespace moonvale {

/// Shows the configuration document's message to the player, once, during start-up.
class ServerMessageHandlerProxy final : public Proxy {
public:
    static constexpr std::string_view Name = "ServerMessageHandlerProxy";

    explicit ServerMessageHandlerProxy(Facade& facade) : Proxy(facade, Name) {}

    /// Ends when the player has closed the message; at once when there is none, or when it is an error, which stays.
    Task<> HandleServerMessageAsync();
    /// Keys are looked up in the built-in texts, since no package is available yet.
    std::string LocalizedMessageIfNeeded(const std::string& message) const;

    /// Whether the start-up must stop.
    bool hasErrorReceived() const { return hasErrorReceived_; }

private:
    bool hasErrorReceived_ = false;
};

inline constexpr Accessor<ServerMessageHandlerProxy> GetServerMessageHandlerProxy;

}  // namespace moonvale
