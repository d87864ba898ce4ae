#pragma once

#include <string>

#include "frame/hub/Notification.h"

namespace moonvale {

/// The type of the daily quest that has advanced by a step.
inline constexpr Topic<std::string> DailyQuestsEventsProgress{"DailyQuestsEventsProgress"};

}  // namespace moonvale
