/*
 * Plays sample chapters by short scripts, breaks them off by a kill or a trip home, and checks
 * what the next start finds. Play drives the screen, while BookProgressUtility and the player's
 * record show what was written, so that what is seen can be compared with what is stored. A
 * chapter has to be begun before it can be resumed, and a topic has to be recorded before the step
 * that sends it.
 */
#include "shop/ads/RewardedAdsProxy.h"
#include "story/audio/AudioMediators.h"
#include "story/closet/PlayerOverallDataProxy.h"
#include "story/engine/BookProgressUtility.h"
#include "story/engine/ChapterTest.h"
#include "story/stage/ShowItemPanel.h"
#include "story/stage/UIStoryMediator.h"

namespace moonvale::test {
namespace {

using Progress = ChapterTest;

TEST_F(Progress, ResumingReplaysLinesWithoutCountingThemTwice) {
    Begin("counting");
    Play("read\ntap UIStory/choice1\nread Trust 1, key, true.");
    KillAndResume();
    // The first kill goes back to the line after the choice, where trust still reads 1; counting
    // the choice again would make it 2. Losing the focus stores the newer line, so the second kill
    // resumes at Think.
    Play("read Trust 1, key, true.\nread Think.\nfocus off");
    KillAndResume();
    Play("read Think.");
    EXPECT_TRUE(GetMusicPlayerMediator(facade)->player->currentClip());
    Play("read\nuntil UIStory/timer\nuntil UIStory/message Ran.\nnoerrors");
}

TEST_F(Progress, AKillAfterAForcedChangeOfOutfitKeepsTheOutfitItTookOff) {
    Begin("disguise");
    Play("read Ready?");
    GetPlayerOverallDataProxy(facade)->SetOutfit("ch1_velvet");
    // The record of the look is written at once, the story only at the next choice.
    Play("tap UIStory/choice1\nread Hide.");
    KillAndResume();
    // If the resumed story took the outfit to restore from a record that already shows the
    // disguise, it would name the disguise here instead of ch1_velvet.
    Play("read Hidden.\nread ch1_velvet.");
    EXPECT_EQ(GetPlayerOverallDataProxy(facade)->playerData().outfit, "ch1_velvet");
}

TEST_F(Progress, ASavedStateIsUsedOnlyWhenItFitsAndLoads) {
    using Saved = StoryStateJsonDataVO;
    const std::pair<std::function<void(Saved&)>, bool> cases[] = {
        {[](Saved& saved) { saved.lastSavedVersion.patch += 5; }, true},
        {[](Saved& saved) { saved.lastOpenedLanguageCode = ""; }, true},
        {[](Saved& saved) { ++saved.lastSavedVersion.minor; }, false},
        {[](Saved& saved) { saved.lastOpenedLanguageCode = "de"; }, false},
        {[](Saved& saved) { saved.stateJson.resize(40); }, false},
    };
    Begin("counting");
    Play("read\ntap UIStory/choice1\nread Think.");
    GoHome();
    const Saved original = BookProgressUtility::GetStoryStateFor(Book).value();
    const auto stage = BookProgressUtility::GetCustomStateFor(Book);

    for (const auto& [change, isUsed] : cases) {
        // Each case changes a fresh copy, so that one change does not carry over into the next.
        Saved saved = original;
        change(saved);
        BookProgressUtility::SetStoryStateFor(Book, saved, stage);
        Resume();
        // A state that fits resumes at Think., while a refused one starts the chapter over and
        // drops the choice timer stored beside it.
        Play(isUsed ? "until UIStory/message Think." : "until UIStory/message Start.");
        EXPECT_EQ(BookProgressUtility::GetCustomStateFor(Book)->isChoiceTimerActive, isUsed);
        GoHome();
    }
}

TEST_F(Progress, AFinishedChapterMovesTheBookOnAndHandsItsVariablesOver) {
    Begin("counting");
    Play("read\ntap UIStory/choice1\nread\ntap UIStory/choice1\nuntil UIGiftBoxPanel/box");
    EXPECT_EQ(diamonds(), 101);
    facade.SendNotification(SaveChapterProgress);
    EXPECT_FALSE(BookProgressUtility::GetStoryStateFor(Book));
    // Home during the gift box leaves a finished chapter.
    const auto& left = Record(UnloadStoryAndGoToLobby);
    Play("tap UIStoryTopMenu/button\nuntil UIBookPreviewWindow/progressText Chapter 2\ngone UISplashLoadingScreen");
    EXPECT_THAT(left, testing::ElementsAre(true));
    EXPECT_FALSE(facade.HasMediator(UIStoryMediator::Name)) << "the chapter's windows go with it";
    EXPECT_TRUE(facade.HasMediator(ShowItemPanelMediator::Name)) << "the item panel waits, hidden, for the next one";
    Play("absent UIShowItemPanel");

    const auto player = BookProgressUtility::GetPlayerOverallDataFor(Book).value();
    EXPECT_EQ(player.lastChapterOutfit, "ch1_travel");
    // Trust ends chapter 1 at 1 and is handed over as text. Chapter 2 goes on from there and its
    // first choice adds one, hence the Trust 2 read below.
    EXPECT_EQ(player.chapterResetVariablesMapping.at("trust"), "1");

    Play("tap UIBookPreviewWindow/playAnewButton\nread\ntap UIStory/choice1\nread Trust 2, key, true.\nnoerrors");
}

TEST_F(Progress, AVideoWhoseRewardHadNotFadedInWhenTheChapterWasLeftLeavesTheNextOneFree) {
    Begin("counting");
    Play("read");
    const auto ads = GetRewardedAdsProxy(facade);
    int granted = 0;
    ads->Show(4, "DailyAds", [&] { ++granted; });
    facade.SendNotification(UnloadStoryAndGoToLobby, false);
    Play("until UIBookPreviewWindow\ngone UISplashLoadingScreen");
    EXPECT_FALSE(ads->adInProgress());
    ads->Show(4, "DailyAds", [&] { ++granted; });
    Play("until AdPlaceholder/finish\ntap AdPlaceholder/finish\ngone UIRewardAnimation\nnoerrors");
    // The callback of the abandoned video must not run, not even while the second one plays; both
    // together would make this 2.
    EXPECT_EQ(granted, 1);
}

}  // namespace
}  // namespace moonvale::test
