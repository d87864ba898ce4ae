/*
 * Accumulates play time in a stored record and announces it once a pause has been long enough.
 * Each loss of focus adds the stretch since the start mark to the record and saves it with the
 * time of the loss. Each return compares that time with the current server time, then either
 * continues the session or announces it and starts from zero. Nothing is measured until
 * initialization sets the start mark.
 */
#include "services/analytics/SessionDurationProxy.h"

#include <fmt/format.h>

#include "backend/config/TimeServerProxy.h"
#include "frame/common/Tolva.h"
#include "platform/sdk/CrashReporter.h"
#include "services/analytics/AnalyticsTopics.h"

namespace moonvale {

void SessionDurationProxy::Initialize() {
    if (sessionStart_)
        return;
    sessionStart_ = GetTimeServerProxy(facade)->GetUtcDateNow();
    // Treats the start as a return, so a session saved by an earlier run is continued or announced
    // here.
    SetFocus(true);
}

void SessionDurationProxy::SetFocus(bool active) {
    if (!sessionStart_)
        return;
    try {
        const auto now = GetTimeServerProxy(facade)->GetUtcDateNow();
        if (active)
            return OnFocusGained(now);
        // An overlay such as the offerwall takes the focus, and leaving the game from it takes it once more.
        if (!std::exchange(isFocused_, false))
            return;
        data._sessionDurationTicks = (data.sessionDurationTime() + (now - *sessionStart_)).ticks();
        data._focusLossTicks = now.ticks();
        Save();
    } catch (const std::exception& failure) {
        Tolva::LogError(DescribeFailure(failure));
        CrashReporter::LogException(failure);
    }
}

std::string SessionDurationProxy::DescribeFailure(const std::exception& failure) const {
    const auto timeServer = GetTimeServerProxy.IfRegistered(facade);
    std::string date = "null";
    // Runs inside the catch block of SetFocus, where a second exception would escape before
    // anything is logged.
    try {
        if (timeServer)
            date = timeServer->GetUtcDateNow().ToString();
    } catch (const std::exception&) {
        // The clock may be what failed; the message goes out without its date.
    }
    return fmt::format("Session duration proxy error. Facade = {0},\n", "Facade") +
           fmt::format("Time server = {0}, date = {1},\n", timeServer ? TimeServerProxy::Name : "null", date) +
           fmt::format("proxyData = {0}, sessionDurationTime = {1}, focusLossTimeUTC = {2}\n", Name,
                       data.sessionDurationTime().ToString(), data.focusLossTimeUTC().ToString()) +
           failure.what();
}

void SessionDurationProxy::OnFocusGained(DateTime now) {
    isFocused_ = true;
    const auto duration = data.sessionDurationTime();
    // With nothing accumulated there is no session to end, and the start mark stays.
    if (duration == TimeSpan())
        return;
    // After 10 minutes of play, a pause of 2 minutes keeps the 10 and adds to them; a pause of 6
    // announces 10 and resets to zero. Exactly 5 minutes still continues the session.
    if (now - data.focusLossTimeUTC() > MaxSessionPauseDuration) {
        if (duration > TimeSpan())
            SendNotification(SessionDuration, duration);
        else
            Tolva::LogWarning(
                fmt::format("Session time with negative duration ({0}) will be ignored. Did you change device time?",
                            duration.ToString()),
                LogsChannel);
        data._sessionDurationTicks = 0;
        Save();
    }
    // Moves the mark past the pause, so time away is not counted as play.
    sessionStart_ = now;
}

}  // namespace moonvale
