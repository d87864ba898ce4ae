/*
 * Covers the panel that asks for a rating, first on its own and then at the end of a third
 * chapter. The stars tapped decide which layout follows, feedback for few and a store review for
 * many, and each layout reports its own topic when closed. Whatever the way out, the panel must
 * hand control back once per showing. In the story it stands before the gift box, and a saved flag
 * keeps it from coming back.
 */
#include "meta/quests/QuestTopics.h"
#include "meta/rateus/UIRateUsPanel.h"
#include "story/economy/PlayerPlaythroughProgressProxy.h"
#include "story/engine/BookProgressUtility.h"
#include "story/engine/ChapterTest.h"

namespace moonvale::test {
namespace {

using testing::ElementsAre;
using Panel = UIRateUsPanelMediator;

class RateUs : public WindowTest {
protected:
    void Show() {
        LoadAndRegisterWindowIfNotPresent<Panel>(facade)->Show([this] { ++completions; });
        Play("wait 0.5\nexpect UIRateUsPanel/initialLabel");
    }

    // Counts the hand-backs, so a second call for one showing would be seen.
    int completions = 0;
};

TEST_F(RateUs, ClosingReportsTheLayoutAndHandsBackOnceWithoutThanks) {
    // Zero means that no star is tapped and the panel closes from its first layout; 3 leads to the
    // feedback layout and 4 to the review layout.
    const std::array cases{std::pair{0, Panel::AnalyticsUserSkippedInitialEvent},
                           std::pair{3, Panel::AnalyticsUserSkippedCustomReviewEvent},
                           std::pair{4, Panel::AnalyticsUserSkippedRatingEvent}};
    for (const auto& [stars, topic] : cases) {
        const int& sent = Count(topic);
        Show();
        if (stars > 0)
            Play("tap UIRateUsPanel/star" + std::to_string(stars));
        // The button is hit a second time while the panel is closing. That must add neither a
        // report nor a hand-back.
        Play("tap UIRateUsPanel/closeButton\npoke UIRateUsPanel/closeButton\nwait 0.4\nabsent UIRateUsPanel");
        EXPECT_EQ(sent, 1) << stars;
        // Sets the count back to zero for the next round while checking it.
        EXPECT_EQ(std::exchange(completions, 0), 1) << stars;
    }
}

TEST_F(RateUs, FeedbackAndAReviewAreThankedFor) {
    const auto& comments = Record(Panel::AnalyticsUserSentCustomReviewEvent);
    Show();
    // The later tap wins: two stars replace five, so the review button goes away and the report
    // carries 2. The thanks are shown before the panel closes by itself.
    Play(R"(tap UIRateUsPanel/star5
            tap UIRateUsPanel/star2
            wait 1
            absent UIRateUsPanel/reviewButton
            tap UIRateUsPanel/feedbackPanel
            type More ghosts
            tap UIRateUsPanel/feedbackButton
            wait 4.5
            expect UIRateUsPanel/thankYouLabel
            wait 1.2
            absent UIRateUsPanel)");
    ASSERT_EQ(comments.size(), 1U);
    EXPECT_EQ(std::tie(comments[0].stars, comments[0].message), std::tuple(2, "More ghosts"));

    std::vector<std::string> opened;
    // The handler keeps a reference to the list, which is declared first and so outlives the
    // connection.
    const auto watch = Device::urlOpened().Connect([&](const std::string& url) { opened.push_back(url); });
    const auto& ratings = Record(Panel::AnalyticsUserWentToRatingEvent);
    Show();
    Play(
        "tap UIRateUsPanel/star4\nwait 1\ntap UIRateUsPanel/reviewButton\nuntil UIRateUsPanel/envelope\ngone "
        "UIRateUsPanel");
    EXPECT_THAT(ratings, ElementsAre(4));
    EXPECT_THAT(opened, ElementsAre(testing::StartsWith("market://details?id=")));
    // One for each of the two showings, as nothing resets the count in between.
    EXPECT_EQ(completions, 2);
}

class RateUsAfterChapterThree : public ChapterTest {
protected:
    /// The third chapter of a book already begun, played to its end after a restart.
    void FinishChapterThree() {
        BookProgressUtility::SetChapterProgressFor(Book, {{.chapterNumber = 3, .hasAlreadyStarted = true}});
        // Clears the stored place in the story, so the resumed game does not take up an earlier
        // position.
        BookProgressUtility::SetStoryStateFor(Book, std::nullopt, std::nullopt);
        KillAndResume();
        const auto& quests = Record(DailyQuestsEventsProgress);
        // The end is announced directly instead of reading through the chapter. Recording starts
        // after the restart, and other quests may report as well, so only these two are required.
        facade.SendNotification(StoryEnded, true);
        EXPECT_THAT(quests, testing::IsSupersetOf({"FinishChapter", "FinishBook"}));
    }
    PlayerPlaythroughProgressVO& player() const { return GetPlayerPlaythroughProgressProxy(facade)->data; }
};

TEST_F(RateUsAfterChapterThree, IsNotAskedTwice) {
    Begin("prices");
    FinishChapterThree();
    // The gift box must wait until the panel is closed. The second ending goes to it directly,
    // which shows that the flag has survived the restart.
    Play("until UIRateUsPanel/initialLabel\ntap UIRateUsPanel/closeButton\nuntil UIGiftBoxPanel\nabsent UIRateUsPanel");
    EXPECT_TRUE(player().hasSeenRateUsWindow);
    FinishChapterThree();
    Play("until UIGiftBoxPanel\nabsent UIRateUsPanel");
}

TEST_F(RateUsAfterChapterThree, IsNotAskedOnOtherPlatforms) {
    // Has to be set before the game begins. The flag stays false afterwards, because the panel was
    // never shown.
    options.device.platform = RuntimePlatform::IOS;
    Begin("prices");
    FinishChapterThree();
    Play("until UIGiftBoxPanel\nabsent UIRateUsPanel");
    EXPECT_FALSE(player().hasSeenRateUsWindow);
}

}  // namespace
}  // namespace moonvale::test
