#pragma once

#include "frame/hub/Proxy.h"
#include "platform/async/Task.h"
#include "platform/device/DateTime.h"

namespace moonvale {

inline constexpr Topic<> TimeServerInitializedEvent{"TimeServerInitializedEvent"};

/// The one clock for game rules: the server's time, taken once and advanced by real time, so that changing the
/// device's clock moves nothing.
class TimeServerProxy : public Proxy {
public:
    static constexpr std::string_view Name = "TimeServerProxy";

    explicit TimeServerProxy(Facade& facade) : Proxy(facade, Name) {}

    /// Throws when the configuration document cannot be had.
    Task<> Initialize();
    bool initialized() const { return startupTimeUTC_.has_value(); }

    /// Before `Initialize` has ended: the device's time, and an error in the log.
    virtual DateTime GetUtcDateNow() const;
    DateTime GetDateNow() const { return GetUtcDateNow().ToLocalTime(); }

    /// Written by the debug tools. The clock does not read it.
    TimeSpan debugTimeOffset;

private:
    std::optional<DateTime> startupTimeUTC_;
};

inline constexpr Accessor<TimeServerProxy> GetTimeServerProxy;

}  // namespace moonvale
