/*
 * Builds the fixed table of quest types on first use and looks types up in it by a linear search.
 */
#include "meta/quests/DailyQuestTypes.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace moonvale {
namespace {

// Bit flags, so that one row can belong to two pools: Retention | Monetization is 3 and passes
// both mask tests in Row.
constexpr unsigned Retention = 1;
constexpr unsigned Monetization = 2;
constexpr unsigned Tutorial = 4;
constexpr int TutorialUses = 5;

// Tutorial has to be a row's sole pool, because it is tested for equality and not by a mask. Such
// a row also gets the limit of five uses; the others get 0, which is not read for them.
DailyQuestConfigVO Row(int textNumber, const char* type, int reward, unsigned pools, int events = 1) {
    return {.type = type,
            .nameId = fmt::format("#quest_{}_title", textNumber),
            .descriptionId = fmt::format("#quest_{}_desc", textNumber),
            .reward = reward,
            .isRetention = (pools & Retention) != 0,
            .isMonetization = (pools & Monetization) != 0,
            .isTutorial = pools == Tutorial,
            .tutorialUses = pools == Tutorial ? TutorialUses : 0,
            .eventsCountForCompletion = events};
}

}  // namespace

const std::vector<DailyQuestConfigVO>& DailyQuestTypes::config() {
    // The leading number goes into the text keys and is not a position: it skips 12, 16 and 19.
    static const std::vector<DailyQuestConfigVO> table{
        Row(1, StartNewBook, 1, Retention),
        Row(2, StartNewChapter, 1, Retention),
        Row(3, ChangeOutfit, 1, Monetization),
        Row(4, ChangeHair, 1, Monetization),
        Row(5, PremiumLine, 1, Monetization),
        Row(6, ThreePremiumLines, 2, Monetization, 3),
        Row(7, FivePremiumLines, 3, Monetization, 5),
        Row(8, FinishChapter, 1, Retention),
        Row(9, FinishBook, 2, Retention),
        Row(10, WatchDailyAd, 1, Retention | Monetization),
        Row(11, WatchAllDailyAds, 2, Retention | Monetization),
        Row(13, BuyCard, 2, Monetization),
        Row(14, GetCardInStory, 2, Retention),
        Row(15, OpenShopWindow, 1, Tutorial),
        Row(17, OpenCardsWindow, 1, Tutorial),
        Row(18, OpenCloset, 1, Tutorial),
        Row(20, GetGlobalAchievement, 1, Tutorial),
    };
    return table;
}

bool DailyQuestTypes::Exists(std::string_view type) {
    return std::ranges::find(config(), type, &DailyQuestConfigVO::type) != config().end();
}

// The reference points into the static table, so it stays valid until the program ends.
const DailyQuestConfigVO& DailyQuestTypes::Of(std::string_view type) {
    const auto row = std::ranges::find(config(), type, &DailyQuestConfigVO::type);
    if (row == config().end())
        throw std::out_of_range(fmt::format("There is no daily quest of type {}", type));
    return *row;
}

}  // namespace moonvale
