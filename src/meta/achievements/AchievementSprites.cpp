/*
 * Fills in the three values that a medal node shows: its category, its emblem and its level. The
 * category is checked before anything is set, so an unknown one leaves no half-dressed medal
 * behind.
 */
#include "meta/achievements/AchievementSprites.h"

#include <fmt/format.h>

#include <algorithm>

#include "frame/common/Tolva.h"
#include "meta/achievements/AchievementTopics.h"
#include "meta/achievements/AchievementTypes.h"

namespace moonvale {
namespace {

/// Achievements whose emblem is not their category's.
constexpr std::array<std::pair<std::string_view, std::string_view>, 1> OwnEmblems{{
    {AchievementTypes::GetHaircut, "haircut"},
}};

}  // namespace

void AchievementSprites::Show(const Node& medal, const AchievementConfigVO& achievement, int level) {
    const std::string_view category = achievement.category;
    constexpr std::array Categories{AchievementTypes::Reading, AchievementTypes::Economics, AchievementTypes::Fashion,
                                    AchievementTypes::Story};
    // The comparison goes by text, because `category` is a string_view. A category that is added
    // to the table has to be added here too.
    if (std::ranges::count(Categories, category) == 0)
        return Tolva::LogError(fmt::format("Sprites not found for achievement category {}", category),
                               AchievementsChannel);
    medal.Set("category", std::string(category));
    // GetHaircut has the category "fashion" but shows the emblem "haircut".
    const auto own =
        std::ranges::find(OwnEmblems, achievement.type, &std::pair<std::string_view, std::string_view>::first);
    medal.Set("emblem", std::string(own != OwnEmblems.end() ? own->second : category));
    // A level of 5 shows as 3, and -1 as 0.
    medal.Set("level", std::clamp(level, 0, AchievementConfigVO::MaxLevel));
}

}  // namespace moonvale
