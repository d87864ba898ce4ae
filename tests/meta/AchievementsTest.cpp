/*
 * Drives the global achievements inside the running lobby game, from the ids that count as
 * progress to the diamonds paid for a level. Tests push ids through the proxy or leave book
 * progress on disk before the lobby first loads, then read the achievement back with its ids,
 * level and claimed level. Topics are recorded before the steps that send them, and the recorded
 * lists keep filling as the game runs. A restart matters to several tests, because loading credits
 * levels by other rules than a single step does. The last test leaves the lobby out and compares
 * rendered medals pixel by pixel.
 */
#include "meta/LobbyGameTest.h"
#include "meta/achievements/AchievementRewardWindow.h"
#include "meta/achievements/AchievementSprites.h"
#include "meta/achievements/AchievementTypes.h"
#include "meta/achievements/AchievementsProxy.h"
#include "meta/quests/QuestTopics.h"
#include "platform/scene/Scene.h"
#include "services/analytics/AnalyticsTopics.h"
#include "story/engine/BookProgressUtility.h"

namespace moonvale::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Types = AchievementTypes;

class Achievements : public LobbyGameTest {
protected:
    // Hands out the proxy's own object, so a test can overwrite ids without going through the
    // counting of a step.
    AchievementVO& Of(const std::string& type) { return GetAchievementsProxy(facade)->GetGlobalAchievement(type); }
    void Step(const std::string& type, std::initializer_list<const char*> ids) {
        for (const char* id : ids)
            GetAchievementsProxy(facade)->TryGlobalAchievementProgress(type, id);
    }

    static void LeaveOldProgress() {
        BookProgressUtility::SetChapterProgressFor("hs1", {{.chapterNumber = 3}});
        BookProgressUtility::SetChapterProgressFor("ll1", {{.hasCompleted = true}});
        BookProgressUtility::SetPremiumContentDataFor(
            "hs1", {{.boughtPremiumChoices = {"kiss"}, .boughtPremiumOutfits = {"gown"}, .boughtCards = {"wisteria"}}});
    }
};

TEST_F(Achievements, EachIdCountsOnceAndAStepGainsOneLevelWhileAStartGainsAll) {
    EnterLobby();
    const auto& levels = Record(AchievementEvents::LevelIncreased);
    const auto& quests = Record(DailyQuestsEventsProgress);
    // Four steps carry two different ids. The repeats are dropped, the order of first arrival
    // stays, and both the level and the daily quest event come once, not once per id.
    Step(Types::EndBook, {"a", "a", "b", "a"});
    EXPECT_THAT(Of(Types::EndBook).ids, ElementsAre("a", "b"));
    EXPECT_THAT(levels, ElementsAre("EndBook"));
    EXPECT_THAT(quests, ElementsAre("GetGlobalAchievement"));

    // Written past the proxy, so the level is still 1 with five ids stored. The sixth id then
    // lifts it by one, to 2, although six ids are enough for level 3, which the restart grants.
    Of(Types::EndBook).ids = {"a", "b", "c", "d", "e"};
    Step(Types::EndBook, {"f"});
    EXPECT_EQ(Of(Types::EndBook).level, 2);
    Restart();
    EXPECT_EQ(Of(Types::EndBook).level, 3);
    // Levels gained at a restart are not marked as claimed, so their rewards are still owed.
    EXPECT_EQ(Of(Types::EndBook).claimedRewardLevel, 0);

    // A type that does not exist stores no progress and reads as level 0. The step and the lookup
    // together leave exactly one error in the log.
    Step("Juggling", {"a"});
    EXPECT_EQ(Of("Juggling").level, 0);
    EXPECT_THAT(TakeLog(LogLevel::Error), ElementsAre(HasSubstr("Couldn't find achievement with type Juggling")));
}

TEST_F(Achievements, OlderProgressIsCreditedOnceAndPaysNothing) {
    EnterLobby(&LeaveOldProgress);
    // A book standing at chapter 3 has ended chapters 1 and 2, so hs1 yields two ids.
    EXPECT_THAT(Of(Types::EndChapter).ids, ElementsAre("hs1_1", "hs1_2", "ll1_1"));
    EXPECT_THAT(Of(Types::EndBook).ids, ElementsAre("ll1"));
    EXPECT_THAT(Of(Types::SelectPremiumChoice).ids, ElementsAre("kiss"));
    // Outfits and cards are stored with the book's id in front, while a choice keeps its bare id.
    EXPECT_THAT(Of(Types::UsePremiumOutfit).ids, ElementsAre("hs1_gown"));
    EXPECT_THAT(Of(Types::UnlockCard).ids, ElementsAre("hs1_wisteria"));
    // The credited level is entered as claimed already, which is why it pays nothing.
    EXPECT_EQ(Of(Types::EndBook).claimedRewardLevel, 1);

    // Were old progress read at each start, "letters" would now join "kiss".
    BookProgressUtility::SetPremiumContentDataFor("ll1", {{.boughtPremiumChoices = {"letters"}}});
    Restart();
    EXPECT_THAT(Of(Types::SelectPremiumChoice).ids, ElementsAre("kiss"));
}

TEST_F(Achievements, APlayerWhoHasSeenThemKeepsTheRewardsOfOlderProgress) {
    EnterLobby([] {
        LeaveOldProgress();
        // The old progress is the same as in the test above. One achievement already saved as seen
        // is what keeps the reward claimable.
        FileHandling::SaveObjectToFile(Device::persistentDataPath() / "ach",
                                       AchievementsProxyVO{{{"DailyAds", {.seenByPlayer = true}}}});
    });
    EXPECT_TRUE(Of(Types::EndBook).hasReward());
}

TEST_F(Achievements, EachLevelIsPaidOnceHoweverOftenItIsClaimed) {
    EnterLobby();
    const auto& gains = Record(AchievementRewardGain);
    Step(Types::EndBook, {"a", "b", "c"});
    // The text 3/1 sets three ids against the first level's goal of one, since level 1 is still
    // unclaimed.
    Play(R"(tap UIAchievementsButtonPanel/AchievementsButton
            wait 0.5
            expect UIAchievementsWindow/EndBook/progressText 3/1
            tap UIAchievementsWindow/EndBook/claim
            wait 0.5)");
    // Three claims in a row, before the reward animation has ended, must pay level 1 only; the
    // window then moves on to level 2.
    const auto claim = GetAchievementRewardWindowMediator(facade);
    claim->ClaimNoAds();
    claim->ClaimNoAds();
    claim->ClaimAds();
    Play("gone UIRewardAnimation\nexpect UIAchievementRewardWindow/levelText =Level 2");
    EXPECT_EQ(diamonds(), 113);

    // A skipped advertisement pays nothing and leaves the button usable. During the second one the
    // back key must not lose the reward: finishing it pays 50, taking the balance from 113 to 163,
    // and the window closes as no level is left to claim.
    Play(R"(tap UIAchievementRewardWindow/claimAds
            until AdPlaceholder/skip
            tap AdPlaceholder/skip
            gone UIRewardAnimation
            tap UIAchievementRewardWindow/claimAds
            back
            until AdPlaceholder/finish
            tap AdPlaceholder/finish
            gone UIRewardAnimation
            absent UIAchievementRewardWindow
            expect UIAchievementsWindow/EndBook/levelText =2/3
            absent UIAchievementsWindow/EndBook/claim)");
    // The mediator is still held after its window has gone. The wait gives a wrongly started
    // payment time to reach the balance.
    claim->ClaimNoAds();
    Wait(1);
    EXPECT_EQ(diamonds(), 163);
    ASSERT_EQ(gains.size(), 2U);
    EXPECT_EQ(std::tie(gains[1].level, gains[1].advertisement, gains[1].reward), std::tuple(2, true, 50));
}

using AchievementMedals = WindowTest;

TEST_F(AchievementMedals, AHaircutIsNotShownAsAnOutfit) {
    const Node medal = Node::Instantiate("AchievementMedal", Scene::interface());
    medal.SetSize({200, 200});
    medal.SetPosition({});
    // Samples a grid from -90 to 90 in steps of 12, so 16 by 16 or 256 cells. The weights keep
    // colours apart that are equally bright: pure red gives 1, green 2 and blue 3. Position, size
    // and level are the same for each type, so a difference can only come from what the type
    // draws.
    const auto ink = [&](const char* type) {
        AchievementSprites::Show(medal, *Types::Find(type), 1);
        Wait(0.1);
        std::vector<float> cells;
        for (float y = -90; y <= 90; y += 12)
            for (float x = -90; x <= 90; x += 12) {
                const Color pixel = window.PixelAt({x, y});
                cells.push_back(pixel.r + 2 * pixel.g + 3 * pixel.b);
            }
        return cells;
    };
    EXPECT_EQ(ink(Types::GetOutfit), ink(Types::UsePremiumOutfit)) << "one category, one emblem";
    EXPECT_NE(ink(Types::GetHaircut), ink(Types::GetOutfit));
}

}  // namespace
}  // namespace moonvale::test
