#pragma once

#include "platform/scene/Widgets.h"

namespace moonvale {

/// The icons of the achievements: the emblem of a category on the medal of a level.
struct AchievementSprites {
    /// Dresses an `AchievementMedal`. An unknown category is logged and leaves it as it is.
    static void Show(const Node& medal, std::string_view category, int level);
};

}  // namespace moonvale
