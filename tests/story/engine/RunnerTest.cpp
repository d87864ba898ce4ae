/*
 * Runs small scripts through the story engine and checks when the story moves on, what a choice
 * costs and what is left after a fault. Most cases start a scene with Begin, act on it by Play or
 * by a notification, and then read the proxies and the stored progress. The balance starts at 100
 * diamonds, which the expected sums build on. The last case needs no running story and checks only
 * the list of packages a chapter asks for.
 */
#include "backend/content/ChapterAssetsLoader.h"
#include "cloudsave/ServerProfileHelperProxy.h"
#include "frame/hub/StoryBlocking.h"
#include "services/analytics/AnalyticsTopics.h"
#include "story/economy/EventTicketProxy.h"
#include "story/economy/SimpleExclusivesStorageProxy.h"
#include "story/engine/BookProgressUtility.h"
#include "story/engine/ChapterTest.h"
#include "story/engine/CurrentChapterCustomStateProxy.h"
#include "story/engine/InkStoryStateProxy.h"

namespace moonvale::test {
namespace {

using testing::ElementsAre;

using Runner = ChapterTest;

TEST_F(Runner, RunsEachLineOnceAndKeepsChoicesUntilOneIsTaken) {
    Begin("commands_before_choices");
    // Count answers a live reference, so it is taken before the first Play and the 1 expected
    // further down covers everything up to the choices.
    const int& breadcrumbs = Count(AnalyticsBreadcrumb);
    Play("read One.\nlogged Unknown command in line: CMD Dance\nlogged No display name was found for Stranger");

    facade.Register<ShopOpenedMetaProxy>();
    // While the shop is registered the tap is swallowed and the story stays at One.
    Play("tap 375 500\nwait 1\nexpect UIStory/message One.");
    facade.RemoveProxy(ShopOpenedMetaProxy::Name);
    // Two requests in a row must take one step only: Two. has to be on the screen afterwards, not
    // the line behind it.
    facade.SendNotification(TryToContinueStory);
    facade.SendNotification(TryToContinueStory);
    Play("wait 2\nexpect UIStory/message Two.\nread\nwait 2\ntap 375 500\nwait 1\nexpect UIStory/choice1 First");
    EXPECT_EQ(breadcrumbs, 1);
    EXPECT_EQ(GetStoryBlockedReasonOrNull(facade), "Choices");

    // The fade after a choice keeps the choice's mark, so that a chapter left during it does not fade again.
    Play("tap UIStory/choice1\nwait 0.1");
    EXPECT_TRUE(GetCurrentChapterCustomStateProxy(facade)->customData().shouldForceContinue);
    // The fade is still running when its choices are answered; its end must not skip the next line.
    Play("until UIStory/choice1 Second\nwait 0.2\ntap UIStory/choice1\nwait 5");
    Play("expect UIStory/message Three.");
}

TEST_F(Runner, ClosingTheCardGoesOnWithTheStoryWhateverElseHoldsIt) {
    Begin("card");
    Play("read\nuntil UICardWindow/skip\nwait 0.5");
    // Any hold at that moment, such as the shop, would swallow a step taken through the usual test.
    facade.Register<ShopOpenedMetaProxy>();
    Play("tap UICardWindow/skip\ngone UICardWindow");
    facade.RemoveProxy(ShopOpenedMetaProxy::Name);
    // Nothing after the removal of the shop asks for a step, so the one that leads here was taken
    // by the closing card itself.
    Play("until UIStory/message Kept it.");
}

TEST_F(Runner, AChoiceIsPaidOnceByTicketOrDiamondsOrStaysOnOffer) {
    Begin("prices");
    const auto& requested = Record(AnalyticsDiamondsRequestedOnChoice);
    const auto& chosen = Record(AnalyticsStoryChoiceChosen);
    GetEventTicketProxy(facade)->AddTickets(EventTicketType::ChoiceTicket, 1);
    Play("read");
    // This is a copy, because the choices are sent again below after the state that held them has
    // moved on.
    const auto offered = GetInkStoryStateProxy(facade)->state().choices()->choices;

    // No offered choice has index 3, so the engine logs its state and leaves the offer standing.
    facade.SendNotification(ChoiceSelected, {.choiceIndex = 3});
    Play("logged Something went wrong selecting a choice. State data: Choices:");
    facade.SendNotification(ChoiceSelected, offered[1]);
    ASSERT_EQ(requested.size(), 1u) << "no ticket pays for an exclusive choice";
    EXPECT_EQ(diamonds(), 100);
    EXPECT_TRUE(chosen.empty());

    // The choice costs 299 and the balance is 100, so the offer is for the missing 199. With 600
    // more the balance is 700, and paying once leaves 401.
    Play("until UIInstantPurchaseOffer/caption 199\nback\ngone UIInstantPurchaseOffer");
    GetPlayerMonetaryDataProxy(facade)->AddDiamonds(600);
    // The repeated choice and the other one arrive after the first was accepted. Taking either
    // would lower the balance again or add a second entry to chosen.
    for (const int index : {1, 1, 0})
        facade.SendNotification(ChoiceSelected, offered[index]);
    EXPECT_EQ(diamonds(), 401);
    EXPECT_TRUE(GetServerProfileHelperProxy(facade)->isSyncRequestImportant);
    EXPECT_EQ(chosen.size(), 1u);
    EXPECT_THAT(GetSimpleExclusivesStorageProxy(facade)->data.simpleExclusivesPurchasedBookIds, ElementsAre(Book));

    // The first choice now uses up the ticket, and the second was bought with diamonds before, so
    // neither touches the 401. A choice paid by ticket is kept as bought just like one paid in
    // diamonds.
    Play("read Again.\nread\ntap UIStory/choice1\nread Again.\nread\ntap UIStory/choice2\nread Again.");
    EXPECT_EQ(diamonds(), 401);
    EXPECT_EQ(GetEventTicketProxy(facade)->GetTicketsAmount(EventTicketType::ChoiceTicket), 0);
    EXPECT_THAT(BookProgressUtility::GetPremiumContentDataFor(Book)->boughtPremiumChoices,
                ElementsAre("elope", "kiss"));
}

TEST_F(Runner, AChoiceOfTierZeroShowsNoPriceAndCostsNothingEachTime) {
    Begin("free_price");
    // The second round comes back to the same choice and shows that taking it once neither gives
    // it a price nor records it as a purchase.
    for (int time = 0; time < 2; ++time)
        Play(R"(read
                expect UIStory/choice1
                absent UIStory/choice1/price
                absent UIStory/diamonds
                tap UIStory/choice1
                read Again.)");
    EXPECT_EQ(diamonds(), 100);
    EXPECT_FALSE(BookProgressUtility::GetPremiumContentDataFor(Book));
}

TEST_F(Runner, AFaultyScriptStopsTheStoryButLosesNothing) {
    Begin("broken_script");
    struct Case {
        const char *scene, *reach, *error;
    };
    // The tap that reaches a fault does not also dismiss the word of it.
    for (const auto& [scene, reach, error] : {Case{"broken_script", "wait 3\ntap 375 500\nwait 1", "Division by zero"},
                                              {"broken_price", "wait 3", "Cannot parse choice PRICE_TIER three"}}) {
        // Begin has already started the first scene, so the exchange finds no difference and the
        // case runs as it stands. The second scene needs the stored state cleared first, or Resume
        // would find the state of the other script.
        if (std::exchange(scene_, scene) != scene) {
            BookProgressUtility::SetStoryStateFor(Book, std::nullopt, std::nullopt);
            Resume();
        }
        Play(std::string(reach) + "\nlogged " + error + "\nexpect UICommonMessagePanel/message cannot go on\nlegible");
        // Even a forced step must not get past the fault: the message has to be there still, and
        // its button leads home.
        facade.SendNotification(ParseNextCmdAndContinue, true);
        Play(
            "until UICommonMessagePanel/closeButton\ntap UICommonMessagePanel/closeButton\nuntil UIBookPreviewWindow\n"
            "gone UISplashLoadingScreen");
        // The last good state survives the fault, and the book stays at chapter 1 instead of
        // counting it as finished.
        EXPECT_THAT(BookProgressUtility::GetStoryStateFor(Book)->stateJson, testing::HasSubstr("Fine so far")) << scene;
        EXPECT_EQ(BookProgressUtility::GetChapterProgressFor(Book)->chapterNumber, 1) << scene;
        EXPECT_EQ(diamonds(), 100) << scene;
    }
}

TEST_F(Runner, ShowsItemsAndPictureChoicesAndGrantsARewardOnce) {
    Begin("things");
    // The scene comes round twice, but the reward of 5 is added once: 105 after the first round
    // and 105 after the second.
    for (int round = 0; round < 2; ++round) {
        Play(R"(until UIShowItemPanel/continue
                wait 0.5
                tap UIShowItemPanel/continue
                until UIChoseItemWindow/choice2
                expect UIChoseItemWindow/caption =Which one?
                wait 0.5
                tap UIChoseItemWindow/choice2
                until UIStory/message Lucky.)");
        EXPECT_EQ(diamonds(), 105);
        Play("read");
    }
    Play("noerrors");
}

TEST_F(Runner, ANameIsShownAsTypedAndKept) {
    Begin("names");
    const auto& entered = Record(InputCompleted);
    // The field opens with Anna, 4 of 13 characters. The typed text is cut when the field is full:
    // 4 for Anna and 9 for [b]<i>CMD make 13. The second enter must not report the name again.
    Play(
        "until UINameInput/inputField Anna\nwait 0.5\nexpect UINameInput/length =4/13\ntype [b]<i>CMD and more\n"
        "expect UINameInput/length =13/13\nlegible\nenter\nenter\nuntil UIStory/message I am");
    // The brackets typed by the player are shown as text and not read as markup, also in the name
    // box, which puts the name in capitals.
    Play("expect UIStory/message I am Anna[b]<i>CMD.\nexpect UIStory/name =ANNA[B]<I>CMD");

    // Enter on the empty field leaves the window open. The leading spaces and the invisible
    // direction mark are then dropped from what is typed, so the field holds 007 and counts 3.
    Play(
        "read\nuntil UINameInput/caption rival\nwait 0.5\nenter\nwait 1\ntype    0\u202E07\nexpect "
        "UINameInput/inputField "
        "=007\n"
        "expect UINameInput/length =3/13\ntap UINameInput/confirm\nuntil UIStory/message Beware");
    EXPECT_THAT(entered, ElementsAre("Anna[b]<i>CMD", "007"));

    // Starting over takes the names from the player's record alone.
    GoHome();
    BookProgressUtility::SetStoryStateFor(Book, std::nullopt, std::nullopt);
    Resume();
    Play("until UINameInput/inputField Anna[b]<i>CMD\nnoerrors");
    EXPECT_EQ(GetInkStoryProxy(facade)->GetVariableText("rival_name"), "007");
}

TEST(ChapterPackages, ComeInTheOrderTheyAreAskedFor) {
    // The audio languages differ in case from the one asked for below: EN has to match en, while
    // the call in de has to be left out.
    const ChapterManifest chapter{.bookId = "hs",
                                  .bookInSeries = 1,
                                  .chapterNumber = 2,
                                  .characterStoryIdNames = {"Wren"},
                                  .backgrounds = {"Lake"},
                                  .showItems = {"key"},
                                  .cards = {"kiss"},
                                  .audioCalls = {{"mum", {"EN"}}, {"oma", {"de"}}}};
    // ElementsAre compares the order as well, so moving a package in the list fails here even when
    // the set stays the same.
    EXPECT_THAT(
        ListChapterPackages(chapter, "en"),
        ElementsAre("hs/items/key.hd", "hs/book1/chapter2/en/mum", "hs/book1/cards/kiss.sd", "hs/backgrounds/Lake",
                    "hs/characters/Wren.hd", "hs/book1/localized/en/chapters/2", "hs/book1/localized/en/names/2",
                    "hs/book1/haircuts/manifest", "hs/book1/outfits/manifest"));
}

}  // namespace
}  // namespace moonvale::test
