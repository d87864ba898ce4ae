#pragma once

#include <string>

#include "frame/hub/Notification.h"

namespace moonvale {

/// Where there is a body, it is the achievement's type.
struct AchievementEvents {
    static constexpr Topic<std::string> LevelIncreased{"AchievementEventsLevelIncreased"};
    static constexpr Topic<std::string> RewardClaimed{"AchievementEventsRewardClaimed"};
    static constexpr Topic<> MarkedSeen{"AchievementEventsMarkedSeen"};
};

inline constexpr std::string_view AchievementsChannel = "Achievements";

}  // namespace moonvale
