/*
 * Holds the fixed table of achievements and looks rows up in it. `Row` builds each entry, `config`
 * keeps the table for the whole run, and `Find` hands out pointers into it.
 */
#include "meta/achievements/AchievementTypes.h"

#include <fmt/format.h>

#include <algorithm>

namespace moonvale {
namespace {

using PerLevel = std::array<int, AchievementConfigVO::MaxLevel>;

// The number 2 gives "#achievements_2_title" and its siblings, so a row that is moved within the
// table must keep its number to keep its texts.
AchievementConfigVO Row(int textNumber, const char* type, const char* category, PerLevel levels, PerLevel rewards) {
    const auto key = [&](std::string_view part) { return fmt::format("#achievements_{}_{}", textNumber, part); };
    return {type, key("title"), key("desc"), key("text"), category, levels, rewards};
}

}  // namespace

const std::vector<AchievementConfigVO>& AchievementTypes::config() {
    // Built on the first call and constant afterwards, so references and pointers to its rows stay
    // valid.
    static const std::vector<AchievementConfigVO> table{
        Row(1, EndChapter, Reading, {1, 10, 35}, {5, 13, 35}),
        Row(2, EndBook, Reading, {1, 3, 5}, {13, 25, 59}),
        Row(3, DailyAds, Economics, {1, 7, 15}, {3, 10, 29}),
        Row(4, GetOutfit, Fashion, {5, 10, 15}, {3, 10, 29}),
        Row(5, GetHaircut, Fashion, {2, 6, 12}, {3, 10, 29}),
        Row(6, SelectPremiumChoice, Economics, {10, 35, 80}, {7, 16, 41}),
        Row(7, UsePremiumOutfit, Fashion, {1, 3, 7}, {10, 20, 50}),
        Row(8, UnlockCard, Economics, {10, 30, 50}, {13, 25, 59}),
        Row(9, FullCardsCollection, Story, {1, 2, 3}, {20, 35, 80}),
        Row(10, CharacterRelationship, Story, {1, 30, 60}, {7, 16, 41}),
    };
    return table;
}

const AchievementConfigVO* AchievementTypes::Find(std::string_view type) {
    const auto row = std::ranges::find(config(), type, &AchievementConfigVO::type);
    return row == config().end() ? nullptr : &*row;
}

}  // namespace moonvale
