/*
 * Pins down the form in which a player's progress travels and what a device makes of it: the keys
 * with their order and text forms, the reading of values, the applying of a received state, the
 * rollout roll and the move to the server's clock. Tests that need the whole game begin with Start
 * and read the upload through TakeCalls and LastUpload; the others call the converter or the
 * migration directly. Start launches the game anew, so proxies have to be fetched again after it.
 */
#include "cloudsave/CloudSaveTest.h"
#include "cloudsave/MigrateToServerTimeCommand.h"
#include "cloudsave/PartialDistributionProxy.h"
#include "cloudsave/SaveStateDataConverter.h"
#include "services/support/PromoCodesProxy.h"
#include "story/economy/KeysRestorationProxy.h"

namespace moonvale::test {
namespace {

using namespace testing;
using SaveState = CloudSaveTest;

TEST_F(SaveState, TravelsUnderItsKeysInTheirOrderAndForms) {
    Start("phone");
    // Called for what it stores: the last uploaded state, which LastUpload reads. The upload of a
    // first start holds the full state.
    TakeCalls();
    const OrvPublicPlayerState state = LastUpload();
    // The matcher compares the order too, so a field that is added, renamed or moved fails here.
    // States already stored are read by these keys, so a renamed one would lose its value.
    EXPECT_THAT(KeysOf(state), ElementsAreArray({"keys",
                                                 "diamonds",
                                                 "purchasedDiamonds",
                                                 "purchaseHistory",
                                                 "isFirstLaunch",
                                                 "hasSeenRateUsWindow",
                                                 "hasSeenLanguageWindow",
                                                 "hasBoughtSomething",
                                                 "hasChosenProgramOutfit",
                                                 "totalChaptersPlayed",
                                                 "firstOpenDate",
                                                 "lastPlayedBookId",
                                                 "totalMoneySpent",
                                                 "lastAdsEcpm",
                                                 "adsWatchedSuccesfully",
                                                 "diamondsSpent",
                                                 "purchasedDiamondsSpent",
                                                 "paidTimes",
                                                 "viewedPromoWindows",
                                                 "isRestoring",
                                                 "kr_ticks",
                                                 "lastAdsShowCount",
                                                 "_lastDate",
                                                 "cachedGuidsMap",
                                                 "globalAchievements",
                                                 "achievementsRewardsPurgePerformed",
                                                 "dailyQuests",
                                                 "cycleQuestTypes",
                                                 "dailyQuestsCycleId",
                                                 "_dailyQuestsCycleStartTicks",
                                                 "tutorialDailyQuestsUses",
                                                 "fullTutorial",
                                                 "currentBlock",
                                                 "finishedStep",
                                                 "partialDistributionData",
                                                 "piggyBankIsActive",
                                                 "piggyBankPurchased",
                                                 "piggyBankId",
                                                 "currentPiggyBankDiamonds",
                                                 "checkpointRewardsReceived",
                                                 "completedPiggyBankTutorial",
                                                 "piggyBankNewBookIds",
                                                 "piggyBankBroadcastIds",
                                                 "_piggyBankStartDateTicks",
                                                 "multi_offer_starter_pack_data",
                                                 "__version",
                                                 "last_saved",
                                                 "isUsedServerTime",
                                                 "isDeveloper"}));
    // Values are text, whatever their type: an amount keeps its decimal as 0.0, a flag is the word
    // true, and lists and records are JSON inside the text. An unset date is written as the first
    // day of year 1, without a zone.
    EXPECT_THAT(state, IsSupersetOf({Pair("purchaseHistory", "[]"), Pair("totalMoneySpent", "0.0"),
                                     Pair("lastPlayedBookId", "hs1"), Pair("partialDistributionData", "{}"),
                                     Pair("__version", "1.0.1"), Pair("isUsedServerTime", "true"),
                                     Pair("multi_offer_starter_pack_data",
                                          R"({"config":null,"status":0,"startDate":"0001-01-01T00:00:00.0000000"})")}));
    // Seven digits of fraction and a signed offset such as +00:00; the closing Z of the UTC date
    // further down would not match.
    EXPECT_THAT(state.at("last_saved"), MatchesRegex(R"(2026-03-0.T..:..:..\.[0-9]{7}[+-]..:..)"));

    // A part of a book that was never saved gives no keys. These two, at their defaults, complete
    // the parts that ReadTo writes, so the whole list can be compared.
    BookProgressUtility::SetPlayerOverallDataFor("hs1", PlayerOverallDataVO());
    BookProgressUtility::SetPremiumContentDataFor("hs1", PremiumContentSaveDataVO());
    GetPromoCodesProxy(facade)->data.cachedGuidsMap["CODE"] = {"id", DateTime(2026, 3, 2, 0, 0, 0, DateTimeKind::Utc)};
    ReadAndUpload("{}");
    TakeCalls();
    EXPECT_EQ(LastUpload().at("cachedGuidsMap"), R"({"CODE":{"guid":"id","created":"2026-03-02T00:00:00.0000000Z"}})");
    // The book is one entry of the state and itself JSON text, which GetBook unpacks. Its parts
    // lie side by side without nesting, so no two of them may use the same key.
    EXPECT_THAT(KeysOf(*LastUpload().GetBook("hs1")), ElementsAreArray({"chapterNumber",
                                                                        "chapterVersion",
                                                                        "hasAlreadyStarted",
                                                                        "hasCompleted",
                                                                        "name",
                                                                        "haircut",
                                                                        "somePreviousOutfit",
                                                                        "outfit",
                                                                        "phenotype",
                                                                        "seenOutfits",
                                                                        "customVariablesMapping",
                                                                        "chapterResetVariablesMapping",
                                                                        "hasChapterResetVariables",
                                                                        "isClosetVisible",
                                                                        "isClosetLocked",
                                                                        "boughtPremiumChoices",
                                                                        "boughtPremiumHaircuts",
                                                                        "boughtPremiumOutfits",
                                                                        "receivedRandomRewards",
                                                                        "boughtCards",
                                                                        "seenCards",
                                                                        "boughtChapters",
                                                                        "boughtAudioCalls",
                                                                        "currentMusicTrack",
                                                                        "currentBackground",
                                                                        "shouldForceContinue",
                                                                        "isChoiceTimerActive",
                                                                        "choiceTimerDuration",
                                                                        "choiceTimerDefaultIndex",
                                                                        "feedbackPopupText",
                                                                        "stateJson",
                                                                        "lastSavedVersion",
                                                                        "lastOpenedLanguageCode"}));
}

TEST_F(SaveState, AValueThatDoesNotFitIsSkipped) {
    PlayerMonetaryDataVO wallet{.keys = 2};
    // Three cases in one call: abc is no number, so keys stays 2 and an error is logged; other
    // belongs to no field and passes silently; diamonds is written in spite of the bad value.
    SaveStateDataConverter::ConvertDictionaryAndWriteToDataObjects({{"keys", "abc"}, {"other", "?"}, {"diamonds", "9"}},
                                                                   {wallet});
    EXPECT_EQ(wallet.keys, 2);
    EXPECT_EQ(wallet.diamonds, 9);
    EXPECT_THAT(TakeLog(LogLevel::Error), ElementsAre(HasSubstr("Cannot parse [keys:abc] - int")));
}

TEST_F(SaveState, ApplyingReplacesTheListedBooksAndLeavesOthers) {
    Start("phone");
    ReadTo("far");
    BookProgressUtility::SetChapterProgressFor("unlisted1", {{.chapterNumber = 4}});
    // A reference, since the counter goes on counting; a copy would keep its present value.
    const int& changes = Count(OnSaveStateChanged);
    // The state has ll1 and hs2 but not hs1. A book of the game's list is cleared when the state
    // lacks it, hence the empty hs1, while unlisted1, outside that list, keeps its progress. The
    // chapter number comes as the text "3" and is read as a number.
    GetGameStateProxy(facade)->ApplyState(
        {"u", {{"ll1", R"({"name": "Ann"})"}, {"hs2", R"({"chapterNumber": "3"})"}}, 5});

    EXPECT_THAT(GameStateProxy::BuildBookState("hs1"), IsEmpty());
    EXPECT_EQ(BookProgressUtility::GetPlayerOverallDataFor("ll1").value().name, "Ann");
    // Only a part with a key in the state is created: ll1 brings a name and gets no chapter
    // progress.
    EXPECT_FALSE(BookProgressUtility::GetChapterProgressFor("ll1"));
    EXPECT_EQ(BookProgressUtility::GetChapterProgressFor("hs2").value().chapterNumber, 3);
    EXPECT_TRUE(BookProgressUtility::GetChapterProgressFor("unlisted1"));
    // One notification for the whole state, not one for each book.
    EXPECT_EQ(changes, 1);
}

TEST_F(SaveState, ARolloutRollIsMadeOnceAndFollowsThePlayer) {
    Start("phone");
    auto rollouts = GetPartialDistributionProxy(facade);
    EXPECT_TRUE(rollouts->IsActiveWithDistribution("all", 1));
    // Shares of 1 and 0 are decided without storing a roll, so only "half" is found below.
    EXPECT_FALSE(rollouts->IsActiveWithDistribution("none", 0));
    rollouts->IsActiveWithDistribution("half", 0.5F);
    ASSERT_THAT(rollouts->data.partialDistributionData, ElementsAre(Key("half")));
    const float roll = rollouts->data.partialDistributionData["half"];
    // Time for the roll to reach the service, from which the tablet takes it.
    Wait(1);

    // With another seed the tablet would get another roll if it made its own.
    options.device.seed = 2;
    Start("tablet");
    rollouts = GetPartialDistributionProxy(facade);
    // A rollout is active when the roll is not above the share: the roll itself passes as the
    // share, the next smaller float does not.
    EXPECT_TRUE(rollouts->IsActiveWithDistribution("half", roll));
    EXPECT_FALSE(rollouts->IsActiveWithDistribution("half", std::nextafter(roll, 0.F)));
}

TEST_F(SaveState, DatesFromTheDevicesClockMoveToTheServers) {
    const auto hour = [](int hour) { return DateTime(2026, 1, 1, hour); };
    // The server stands at 12. A device at 14 runs 2 hours ahead, so 13 becomes 11. A date beyond
    // the device's own clock, 15 at 14 or 11 at 10, becomes the server's present, 12. A device
    // that runs behind keeps its past dates, so 9 at 10 stays 9.
    for (auto [device, old, migrated] : {std::tuple{14, 13, 11}, {14, 15, 12}, {10, 9, 9}, {10, 11, 12}})
        EXPECT_EQ(MigrateToServerTimeCommand::GetTimeAfterMigration(hour(old), hour(12), hour(device)), hour(migrated));
    // An unset date stays unset instead of turning into a shifted one.
    EXPECT_EQ(MigrateToServerTimeCommand::GetTimeAfterMigration({}, hour(12), hour(10)), DateTime());

    Start("phone");
    ReadTo("far");
    // Lies years after the clock of the test, so the migration has to bring it back to the
    // present.
    GetKeysRestorationProxy(facade)->data.SetStartedRestoringTime(DateTime(2030, 1, 1));
    GetKeysRestorationProxy(facade)->Save();
    // Makes the next start treat the stored dates as the device's own; that start sets the flag
    // again.
    GetGameStateMetadataProxy(facade)->data.isUsedServerTime = false;
    GetGameStateMetadataProxy(facade)->UpdateLastSavedDate();
    Start("phone");
    EXPECT_EQ(GetKeysRestorationProxy(facade)->data.startedRestoringTime().year(), 2026);
    EXPECT_TRUE(GetGameStateMetadataProxy(facade)->data.isUsedServerTime);
}

}  // namespace
}  // namespace moonvale::test
