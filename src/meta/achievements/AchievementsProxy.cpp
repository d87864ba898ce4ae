/*
 * Keeps the saved progress of the achievements and turns steps into levels and levels into
 * rewards. A step arrives as an id, is stored once per achievement, and the number of stored ids
 * is compared with the table's goal for the next level. Levels reached and levels claimed are
 * counted apart, and the gap between them is what the player can still collect. Progress can also
 * be credited afterwards from the books' own data, guarded by flags in the saved record so that it
 * happens once. Other code learns of changes through notifications.
 */
#include "meta/achievements/AchievementsProxy.h"

#include <fmt/format.h>

#include "backend/content/LoadedContentProxies.h"
#include "frame/common/CollectionExtensions.h"
#include "frame/common/Tolva.h"
#include "lobby/books/LobbyBookProxies.h"
#include "meta/cards/CardProxies.h"
#include "meta/quests/DailyQuestTypes.h"
#include "meta/quests/QuestTopics.h"
#include "platform/sdk/CrashReporter.h"
#include "services/analytics/AnalyticsTopics.h"
#include "shop/piggybank/PiggyBankProxy.h"
#include "story/engine/BookProgressUtility.h"

namespace moonvale {
namespace {

constexpr const char* AnalyticsType = "global";

using Ids = std::vector<std::string>;

// `emplace` leaves an existing record alone, so this gives a loaded file the types it lacks
// without touching progress.
void AddMissingRecords(AchievementsProxyVO& record) {
    for (const auto& row : AchievementTypes::config())
        record.globalAchievements.emplace(row.type, AchievementVO());
}

// `list` picks which list of purchases to read, and a book without saved data falls back to a
// default record. With `withBookId`, id "7" of book "b1" becomes "b1_7", so equal ids from two
// books count as two steps.
Ids Bought(const LocalizedBookManifest& book, Ids PremiumContentSaveDataVO::* list, bool withBookId) {
    Ids ids =
        BookProgressUtility::GetPremiumContentDataFor(book.GetFullId()).value_or(PremiumContentSaveDataVO()).*list;
    if (withBookId)
        for (auto& id : ids)
            id = fmt::format("{}_{}", book.GetFullId(), id);
    return ids;
}

// With `chapterNumber` 4 and 10 available chapters this gives chapters 1 to 3, as the current one
// is not finished; a fully read book gives all 10. A null book gives none.
Ids FinishedChapters(const LobbyBook& book) {
    Ids ids;
    for (int chapter = 1; book && chapter <= book->bookManifest.availableChapters; ++chapter)
        if (chapter < book->chapterProgress.chapterNumber || book->isFullyRead())
            ids.push_back(fmt::format("{}_{}", book->fullId(), chapter));
    return ids;
}

}  // namespace

AchievementsProxy::AchievementsProxy(Facade& facade) : StorageFileProxy(facade, Name) {
    LoadOrCreate();
    AddMissingRecords(data);
    AddAchievementLevelsIfNeeded();
    Save();
}

AchievementsProxyVO AchievementsProxy::OnCreateDefault() {
    AchievementsProxyVO record;
    AddMissingRecords(record);
    return record;
}

// The reference points into `data`, so a change made through it reaches the file only with the
// next `Save`.
AchievementVO& AchievementsProxy::GetGlobalAchievement(const std::string& achievementType) {
    if (data.globalAchievements.count(achievementType) == 0)
        Tolva::LogError("Achievements error: Couldn't find achievement with type " + achievementType,
                        AchievementsChannel);
    return data.globalAchievements[achievementType];
}

int AchievementsProxy::GetMaxLevelForGlobalAchievement(std::string_view achievementType) {
    return AchievementTypes::Find(achievementType) ? AchievementConfigVO::MaxLevel : 0;
}

// Levels count from 1: level 2 of EndChapter reads `levels[1]`, which is 10. An unknown type has a
// maximum of 0 and so fails the range check, which keeps the lookup below from dereferencing null.
int AchievementsProxy::GetMaxProgressForGlobalAchievementLevel(std::string_view achievementType, int level) {
    if (level < 1 || level > GetMaxLevelForGlobalAchievement(achievementType))
        return 0;
    return AchievementTypes::Find(achievementType)->levels[level - 1];
}

void AchievementsProxy::TryGlobalAchievementProgress(const std::string& achievementType, const std::string& id) {
    Ids& ids = GetGlobalAchievement(achievementType).ids;
    if (Contains(ids, id))
        return;
    ids.push_back(id);
    // A new card may complete a book's collection. The nested call uses another type, so it does
    // not come back here.
    if (achievementType == AchievementTypes::UnlockCard)
        CheckFullCardsCollection();

    // A standard exception thrown while levelling, notifying or saving is logged and reported
    // instead of reaching the caller; the id stays recorded in memory.
    try {
        if (GetGlobalAchievement(achievementType).level >= GetMaxLevelForGlobalAchievement(achievementType))
            return;
        if (GainLevelIfEarned(achievementType))
            SendNotification(DailyQuestsEventsProgress, DailyQuestTypes::GetGlobalAchievement);
        Save();
    } catch (const std::exception& failure) {
        Tolva::LogError(fmt::format("Achievement progress error: {}", failure.what()), AchievementsChannel);
        CrashReporter::LogException(failure);
    }
}

// Compares the number of ids with the next level's goal: EndBook at level 1 needs 3 ids for level
// 2. The maximum must be tested first, because past it the goal is 0, which any count meets, and
// the loop in `AddAchievementLevelsIfNeeded` would not end. Saving is left to the callers.
bool AchievementsProxy::GainLevelIfEarned(const std::string& type) {
    AchievementVO& achievement = GetGlobalAchievement(type);
    if (achievement.level >= GetMaxLevelForGlobalAchievement(type) ||
        std::ssize(achievement.ids) < GetMaxProgressForGlobalAchievementLevel(type, achievement.level + 1))
        return false;

    // The level rises before the notifications go out, so listeners already read the new one.
    AchievementCompleteAnalyticsVO report{.type = AnalyticsType, .level = ++achievement.level, .id = type};
    if (const auto chapter = GetCurrentChapterManifestProxy.IfRegistered(facade)) {
        report.bookName = chapter->manifest().GetFullId();
        report.chapterNumber = chapter->manifest().chapterNumber;
    }
    SendNotification(AchievementEvents::LevelIncreased, type);
    SendNotification(AchievementComplete, report);
    return true;
}

void AchievementsProxy::AddAchievementLevelsIfNeeded() {
    // With 12 ids and level 0, EndChapter passes the goals 1 and 10 and stops at level 2, short of
    // 35.
    for (const auto& row : AchievementTypes::config())
        while (GainLevelIfEarned(row.type)) {
        }
}

// Compares each book's cards with the purchases in its saved data, not with the ids of UnlockCard,
// so a purchase has to be stored there before this can see it.
void AchievementsProxy::CheckFullCardsCollection() {
    for (const auto& book : GetBooksListProxy(facade)->booksList().books) {
        const std::string id = book.GetFullId();
        if (!book.isFullyReleased || Contains(GetGlobalAchievement(AchievementTypes::FullCardsCollection).ids, id))
            continue;
        const Ids cards = GetCardsMappingProxy(facade)->GetBookCards(id);
        // A book without cards has no collection to complete: it earns nothing.
        if (cards.empty())
            continue;
        // The ids stay without the book's prefix here, to match those of the cards mapping.
        const Ids bought = Bought(book, &PremiumContentSaveDataVO::boughtCards, false);
        if (std::ranges::all_of(cards, [&](const std::string& card) { return Contains(bought, card); }))
            TryGlobalAchievementProgress(AchievementTypes::FullCardsCollection, id);
    }
}

void AchievementsProxy::AddRetroactiveAchievements() {
    using Book = const LocalizedBookManifest&;
    using Premium = PremiumContentSaveDataVO;
    const auto lobby = GetLoadedLobbyBooksProxy(facade);
    // The flag is set before the steps are credited and is kept per type, so a later call skips
    // the types already done and still credits a new one.
    const auto creditOnce = [this](const std::string& type, const std::function<Ids(Book)>& stepsOf) {
        if (std::exchange(GetGlobalAchievement(type).retroactiveProgressAdded, true))
            return;
        for (Book book : GetBooksListProxy(facade)->booksList().books)
            for (const auto& id : stepsOf(book))
                TryGlobalAchievementProgress(type, id);
    };

    creditOnce(AchievementTypes::UnlockCard, [](Book book) { return Bought(book, &Premium::boughtCards, true); });
    creditOnce(AchievementTypes::EndChapter,
               [&](Book book) { return FinishedChapters(lobby->GetDataForBookOrNull(book)); });
    creditOnce(AchievementTypes::EndBook, [&](Book book) {
        const LobbyBook state = lobby->GetDataForBookOrNull(book);
        return state && state->isFullyRead() ? Ids{book.GetFullId()} : Ids{};
    });
    creditOnce(AchievementTypes::UsePremiumOutfit,
               [](Book book) { return Bought(book, &Premium::boughtPremiumOutfits, true); });
    creditOnce(AchievementTypes::SelectPremiumChoice,
               [](Book book) { return Bought(book, &Premium::boughtPremiumChoices, false); });

    AddAchievementLevelsIfNeeded();
    // Must follow the levelling: the purge copies the levels as they stand, and one gained later
    // would still pay.
    PurgeRewardsOnce();
    Save();
}

void AchievementsProxy::PurgeRewardsOnce() {
    // The flag is set even when nothing is purged, so rewards earned later are not wiped by
    // another call.
    if (std::exchange(data.achievementsRewardsPurgePerformed, true))
        return;
    // What was reached before the player ever met the achievements pays nothing.
    if (std::ranges::none_of(data.globalAchievements, [](const auto& entry) { return entry.second.seenByPlayer; }))
        for (auto& [type, achievement] : data.globalAchievements)
            achievement.claimedRewardLevel = achievement.level;
}

int AchievementsProxy::GetNextRewardForGlobalAchievement(const std::string& type, bool claimedWithAds) {
    const AchievementConfigVO* row = AchievementTypes::Find(type);
    if (!row) {
        Tolva::LogError("Achievement " + type + " not found in global config", AchievementsChannel);
        return 0;
    }
    const int claimed = GetGlobalAchievement(type).claimedRewardLevel;
    // The claimed level doubles as the index of the next reward: with 1 claimed, EndChapter gives
    // `rewards[1]`, 13, or 26 with ads. Whether that level has been reached is not checked, which
    // lets the window show the reward in advance.
    if (claimed < 0 || claimed >= AchievementConfigVO::MaxLevel)
        return 0;
    return row->rewards[claimed] * (claimedWithAds ? 2 : 1);
}

void AchievementsProxy::SetAchievementClaimed(const std::string& achievementType, bool claimedWithAds) {
    // Read before the increment, which moves the index on to the following reward. Callers make
    // sure that a reward is waiting.
    const int reward = GetNextRewardForGlobalAchievement(achievementType, claimedWithAds);
    const int level = ++GetGlobalAchievement(achievementType).claimedRewardLevel;
    Save();
    SendNotification(AchievementEvents::RewardClaimed, achievementType);
    SendNotification(AchievementRewardGain, {AnalyticsType, level, achievementType, claimedWithAds, reward});
    GetPiggyBankProxy(facade)->AddRewardFor(PiggyBankProxy::RewardType::Achievements);
}

void AchievementsProxy::MarkAchievementsAsSeen() {
    for (auto& [type, achievement] : data.globalAchievements)
        achievement.seenByPlayer = true;
    Save();
    SendNotification(AchievementEvents::MarkedSeen);
}

}  // namespace moonvale
