#pragma once

#include "platform/scene/Widgets.h"

namespace moonvale {

struct AchievementConfigVO;

/// The icons of the achievements: the emblem of a category, or the achievement's own, on the medal of a level.
struct AchievementSprites {
    /// Dresses an `AchievementMedal`. An unknown category is logged and leaves it as it is.
    static void Show(const Node& medal, const AchievementConfigVO& achievement, int level);
};

}  // namespace moonvale
