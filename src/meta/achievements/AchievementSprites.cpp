#include "meta/achievements/AchievementSprites.h"

#include <fmt/format.h>

#include <algorithm>

#include "frame/common/Tolva.h"
#include "meta/achievements/AchievementTopics.h"
#include "meta/achievements/AchievementTypes.h"

namespace moonvale {

void AchievementSprites::Show(const Node& medal, std::string_view category, int level) {
    constexpr std::array Categories{AchievementTypes::Reading, AchievementTypes::Economics, AchievementTypes::Fashion,
                                    AchievementTypes::Story};
    if (std::ranges::count(Categories, category) == 0)
        return Tolva::LogError(fmt::format("Sprites not found for achievement category {}", category),
                               AchievementsChannel);
    medal.Set("category", std::string(category));
    medal.Set("level", std::clamp(level, 0, AchievementConfigVO::MaxLevel));
}

}  // namespace moonvale
