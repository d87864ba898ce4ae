#pragma once

#include <string>

#include "frame/hub/Notification.h"

namespace moonvale {

/// The type of the daily quest that has advanced by a step.
inline constexpr Topic<std::string> DailyQuestsEventsProgress{"DailyQuestsEventsProgress"};
/// The type of the quest that has just been completed.
inline constexpr Topic<std::string> DailyQuestsEventsCompleted{"DailyQuestsEventsCompleted"};
inline constexpr Topic<> DailyQuestsEventsUpdated{"DailyQuestsEventsUpdated"};

/// The three quest notifications under their short names.
struct DailyQuestsEvents {
    static constexpr auto Completed = DailyQuestsEventsCompleted;
    static constexpr auto Updated = DailyQuestsEventsUpdated;
    static constexpr auto Progress = DailyQuestsEventsProgress;
};

}  // namespace moonvale
