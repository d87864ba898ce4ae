#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace moonvale {

struct AchievementConfigVO {
    static constexpr int MaxLevel = 3;

    std::string type;
    /// The localization keys of the title, the condition and the claim window's text.
    std::string nameId;
    std::string conditionId;
    std::string popUpId;
    /// Selects the icon.
    std::string category;
    /// How many distinct ids each level takes, counted from the first.
    std::array<int, MaxLevel> levels;
    /// The diamonds for each level, without a video.
    std::array<int, MaxLevel> rewards;
};

/// The table of achievements.
struct AchievementTypes {
    static constexpr const char* EndChapter = "EndChapter";
    static constexpr const char* EndBook = "EndBook";
    static constexpr const char* DailyAds = "DailyAds";
    static constexpr const char* GetOutfit = "GetOutfit";
    static constexpr const char* GetHaircut = "GetHaircut";
    static constexpr const char* SelectPremiumChoice = "SelectPremiumChoice";
    static constexpr const char* UsePremiumOutfit = "UsePremiumOutfit";
    static constexpr const char* UnlockCard = "UnlockCard";
    static constexpr const char* FullCardsCollection = "FullCardsCollection";
    static constexpr const char* CharacterRelationship = "CharacterRelationship";

    static constexpr const char* Reading = "reading";
    static constexpr const char* Economics = "economics";
    static constexpr const char* Fashion = "fashion";
    static constexpr const char* Story = "story";

    /// In the order of the list window.
    static const std::vector<AchievementConfigVO>& config();
    /// Null for a type that is not in the table.
    static const AchievementConfigVO* Find(std::string_view type);
};

}  // namespace moonvale
