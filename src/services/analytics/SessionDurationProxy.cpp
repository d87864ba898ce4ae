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
        Tolva::LogError(fmt::format("Session duration proxy error. sessionDurationTime = {}, focusLossTimeUTC = {}\n{}",
                                    data._sessionDurationTicks, data._focusLossTicks, failure.what()));
        CrashReporter::LogException(failure);
    }
}

void SessionDurationProxy::OnFocusGained(DateTime now) {
    isFocused_ = true;
    const auto duration = data.sessionDurationTime();
    if (duration == TimeSpan())
        return;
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
    sessionStart_ = now;
}

}  // namespace moonvale
