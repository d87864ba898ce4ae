/*
 * Drives the whole tutorial through the running game: by script as a player would, or by sending
 * OnTutorialStepFinished to hurry through the steps. An observer gathers the type of each
 * TutorialProgress notification, and the tests compare that list with the steps they expect.
 * Several tests launch the game again to see what progress outlives a start, a loading error or
 * the loss of the saved data. The last one feeds seeded random input until the tutorial is over.
 */
#include <fmt/format.h>

#include <random>

#include "driver/Screen.h"
#include "frame/hub/CurrentGameStateProxy.h"
#include "frame/windows/messages/CommonMessagePanel.h"
#include "lobby/LobbyTopics.h"
#include "lobby/books/UILobbyWindow.h"
#include "meta/tutorial/TutorialProxy.h"
#include "meta/tutorial/TutorialStepTopics.h"
#include "meta/tutorial/TutorialUI.h"
#include "services/analytics/AnalyticsTopics.h"
#include "support/WindowTest.h"

namespace moonvale::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Keeps the reported steps of the latest start only. Start() has to come before anything that uses
// the facade or reads the list, and may be called again within a test to launch the game anew.
class Tutorial : public GameTest {
protected:
    Tutorial() { options.live = SourceFolder() / "content/live/default.json"; }

    /// Also starts a new list of the steps that are reported.
    void Start() {
        // The list is emptied after the launch and before the new observer is added, so nothing
        // reported during the launch itself is counted.
        Launch();
        reported.clear();
        facade.view().RegisterObserver(
            TutorialProgress.name, {[this](const Notification& sent) { reported.emplace_back(sent.type()); }, this});
    }
    void StartAsNewcomer() {
        Start();
        Play("until Consent/Accept\ntap Consent/Accept\nuntil UITutorial/message Welcome");
    }
    /// Faster than any player.
    void FinishSteps(int count) {
        // A frame follows each notification, so the steps end one after another and not all within
        // one frame. A count of zero sends nothing.
        while (count-- > 0) {
            facade.SendNotification(OnTutorialStepFinished, nullptr);
            StepFrame();
        }
    }
    void TapAwayMessage() { Play("until UITutorial/next\ntap 5 5"); }

    std::vector<std::string> reported;
};

TEST_F(Tutorial, ReportsAStepOnceAndAlwaysSavesTheEndOfABlock) {
    Start();
    const auto& started = Record(TutorialStarted);
    Play("until Consent/Accept\ntap Consent/Accept");
    TapAwayMessage();
    TapAwayMessage();
    Play("until UITutorial/message bookshelf");
    EXPECT_THAT(started, ElementsAre(true));
    EXPECT_THAT(reported, ElementsAre("lobby-1"));

    // This start comes in the middle of a block, so the messages begin at Welcome again, yet
    // lobby-1 is not reported a second time and TutorialStarted is not sent again.
    Start();
    const auto& startedAgain = Record(TutorialStarted);
    Play("until UITutorial/message Welcome");
    // Names a step of its own choosing, where FinishSteps() names none. Together the three
    // notifications leave a single report, lobby-2.
    facade.SendNotification(OnTutorialStepFinished, TutorialConfig::GetStep(TutorialConfig::Load(true)[0], 5));
    FinishSteps(2);
    EXPECT_THAT(startedAgain, IsEmpty());
    EXPECT_THAT(reported, ElementsAre("lobby-2"));

    while (GetTutorialProxy(facade)->IsStepRunning())
        FinishSteps(1);
    EXPECT_EQ(reported.back(), "lobby-17");
    // The block was finished this time, so the third start goes on with the next block's message
    // instead of Welcome.
    Start();
    Play("until UITutorial/message Tap the quests");
}

TEST_F(Tutorial, BringsItsOwnOverlayWhereTheStartUpMadeNone) {
    Start();
    Play("until Consent/Accept");
    // With the mediator gone before consent is given, the message has to turn up under
    // UIMetaTutorial instead of UITutorial.
    facade.RemoveMediator(TutorialUIMediator::Name);
    Play("tap Consent/Accept\nuntil UIMetaTutorial/message Welcome");
}

TEST_F(Tutorial, GoesOnWithoutAMissingTarget) {
    StartAsNewcomer();
    facade.SendNotification(RemoveHint, std::string(LobbyWindowMediator::Name));
    // Ends at the first visible hint or when no step is running, whichever comes first, so a step
    // that shows no hint cannot hold the loop.
    while (!screen::FindVisible("UITutorial/hint") && GetTutorialProxy(facade)->IsStepRunning())
        Play("wait 0.3\ntap 5 5");
    Play("logged LobbyWindowMediator/hs1\ngone UITutorial\ntap UITopMenu/shopButton\nuntil UIShop");
    EXPECT_EQ(reported.size(), 17);
}

TEST_F(Tutorial, MakesWayForOtherWindowsAndStartsAfreshAfterALoadingError) {
    StartAsNewcomer();
    TapAwayMessage();
    // While this panel is open the tutorial's message must stay away, and closing it with back
    // brings the tutorial on again.
    GetCommonMessagePanelMediator(facade)->SetMessageFromKey("#lobby_restart_book_info", true, {}, true);
    Play("wait 1\nabsent UITutorial/message\nback\nuntil UITutorial/message the heroine");

    facade.SendNotification(OnErrorLoadingLobby, std::exception_ptr());
    TapAwayMessage();
    Play("gone UITutorial\nlogged error popup\ntap UIConnectionErrorWindow/reload\nuntil UITutorial/message Welcome");
}

TEST_F(Tutorial, AReinstallAfterItsEndLeavesTheShopUnlocked) {
    StartAsNewcomer();
    GetTutorialProxy(facade)->data.currentBlock = 3;
    while (GetTutorialProxy(facade)->IsStepRunning())
        FinishSteps(1);
    Wait(2);
    // The game is taken down before its data folder is deleted, so the old run cannot write its
    // files again before the next start.
    application.reset();
    remove_all(home / "data");
    Start();
    Play("until UILobby/hs1\nwait 2\nabsent UITutorial\ntap UITopMenu/shopButton\nuntil UIShop");
}

TEST_F(Tutorial, FollowsTheKindThatTheSavedProgressAsksFor) {
    StartAsNewcomer();
    const auto tutorial = GetTutorialProxy(facade);
    const Button shop = TutorialHint::SelectableOf(tutorial->GetTutorialHint("TopMenuPanelMediator/ShopButton"));
    // Checked first because the last expectation, that the shop can be used, would otherwise hold
    // even if it had never been locked.
    ASSERT_FALSE(shop.interactable()) << "the full tutorial locks the shop until its first block is over";

    // What the save service writes at the lobby: the record is reset, then filled in.
    tutorial->Reset();
    tutorial->data.currentBlock = 1;
    tutorial->Save();
    Play("gone UITutorial/message");
    EXPECT_TRUE(shop.interactable()) << "the lite tutorial locks nothing";
    EXPECT_FALSE(tutorial->IsStepRunning());
}

TEST_F(Tutorial, StartsNoBlockBehindALoadingChapter) {
    StartAsNewcomer();
    while (GetTutorialProxy(facade)->IsStepRunning())
        FinishSteps(1);
    Play(R"(poke UILobby/hs1
            tap UIBookPreviewWindow/playAnewButton
            until UIChapterLoadingScreen
            back)");
    EXPECT_FALSE(GetTutorialProxy(facade)->IsStepRunning());
}

// The parameter is the seed of the random input, so a failing run can be named by its number.
struct StrayInput : Tutorial, testing::WithParamInterface<int> {};

TEST_P(StrayInput, NeverKeepsThePlayerFromTheEnd) {
    StartAsNewcomer();
    // The standard fixes this generator's sequence, and plain remainders are used in place of
    // distributions, whose results differ between libraries.
    std::minstd_rand random(GetParam());
    const auto anywhere = [&] { return fmt::format("{} {}", random() % 750, random() % 1334); };
    // The cap of 1500 inputs ends a run that is stuck, and the assertion after the loop then fails
    // and prints the scene.
    for (int input = 0; input < 1500 && !GetTutorialProxy(facade)->IsTutorialFinished(); ++input) {
        // Once a chapter is entered the game is launched again, which also empties the list, so
        // the 26 reports expected at the end are those since the latest start.
        if (GetCurrentGameStateProxy(facade)->state() == GameState::Chapter) {
            Play("until UIStory\ngone UIChapterLoadingScreen");
            Start();
            Play("until UITutorial");
        } else if (!screen::FindVisible("UITutorial")) {
            // With no tutorial in sight, back is pressed to leave whatever window covers it.
            Play("back");
        } else if (const auto hole = screen::FindVisible("UITutorial/cutoutRoot"); hole && random() % 4 == 0) {
            // One time in four the tap goes into the highlighted hole, since random points alone
            // would seldom hit the target that a step waits for.
            driver.Tap(hole.worldPosition());
        } else {
            Play(std::array<std::string, 4>{"back", "tap " + anywhere(), "tap " + anywhere(),
                                            "drag " + anywhere() + " " + anywhere()}[random() % 4]);
        }
        // Waits between 0 and 0.29 seconds, so that input also falls into the middle of
        // animations.
        Wait(random() % 30 / 100.0);
    }
    ASSERT_TRUE(GetTutorialProxy(facade)->IsTutorialFinished()) << screen::Tree();
    EXPECT_EQ(reported.size(), 4 + 3 + 19);
    Play("absent UITutorial\nexpect UIShop\nexpect UITopMenu/diamonds =160\nnoerrors");
}
// The end of the range is left out, so the seeds are 1, 2 and 3.
INSTANTIATE_TEST_SUITE_P(Seeds, StrayInput, testing::Range(1, 4));

}  // namespace
}  // namespace moonvale::test
