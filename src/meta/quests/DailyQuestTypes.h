#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace moonvale {

struct DailyQuestConfigVO {
    std::string type;
    /// Localization keys.
    std::string nameId;
    std::string descriptionId;
    /// Diamonds, without a video.
    int reward = 0;
    /// The pools that the type is drawn from.
    bool isRetention = false;
    bool isMonetization = false;
    bool isTutorial = false;
    /// How many quests of a tutorial type a player ever gets.
    int tutorialUses = 0;
    int eventsCountForCompletion = 1;
};

/// The table of quest types. A type is also the id of the event that advances it.
struct DailyQuestTypes {
    static constexpr const char* StartNewBook = "StartNewBook";
    static constexpr const char* StartNewChapter = "StartNewChapter";
    static constexpr const char* ChangeOutfit = "ChangeOutfit";
    static constexpr const char* ChangeHair = "ChangeHair";
    static constexpr const char* PremiumLine = "PremiumLine";
    static constexpr const char* ThreePremiumLines = "ThreePremiumLines";
    static constexpr const char* FivePremiumLines = "FivePremiumLines";
    static constexpr const char* FinishChapter = "FinishChapter";
    static constexpr const char* FinishBook = "FinishBook";
    static constexpr const char* WatchDailyAd = "WatchDailyAd";
    static constexpr const char* WatchAllDailyAds = "WatchAllDailyAds";
    static constexpr const char* BuyCard = "BuyCard";
    static constexpr const char* GetCardInStory = "GetCardInStory";
    static constexpr const char* OpenShopWindow = "OpenShopWindow";
    static constexpr const char* OpenCardsWindow = "OpenCardsWindow";
    static constexpr const char* OpenCloset = "OpenCloset";
    static constexpr const char* GetGlobalAchievement = "GetGlobalAchievement";

    /// In the order of the draw's candidates.
    static const std::vector<DailyQuestConfigVO>& config();
    static bool Exists(std::string_view type);
    /// Throws for a type that is not in the table.
    static const DailyQuestConfigVO& Of(std::string_view type);
};

}  // namespace moonvale
