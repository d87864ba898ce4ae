/*
 * Plays the closet window end to end through scripted taps: choosing, paying, refusing, reopening
 * and leaving. A test starts a scene of the story, drives the window with Play, then compares
 * three places that must agree: the window's controls and preview, the story's variables and
 * messages, and the player's diamonds or tickets. The player starts with 100 diamonds and the
 * velvet dress costs 17, which is where the balances 83 and 16 come from. The later tests cover
 * when the closet may open at all and what a tap on the story does around that moment.
 */
#include "driver/Screen.h"
#include "frame/hub/StoryBlocking.h"
#include "services/analytics/AnalyticsTopics.h"
#include "story/closet/LookClosetWindow.h"
#include "story/closet/PlayerOverallDataProxy.h"
#include "story/economy/EventTicketProxy.h"
#include "story/engine/ChapterTest.h"
#include "story/stage/StageTopics.h"

namespace moonvale::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Closet : public ChapterTest {
protected:
    /// The story names the velvet dress, for 17 diamonds, and the closet selects the travelling clothes, which are
    /// free.
    void Open() {
        Begin("dressing");
        Play("until UILookCloset/confirm\nwait 1");
    }
    // Leaves the window settled with the unpaid dress selected. Waiting for the buy control, not
    // just for the tap, proves that the selection has reached the controls.
    void OpenAtTheDress() {
        Open();
        Play("tap UILookCloset/ch1_velvet\nuntil UILookCloset/buy\nwait 1");
    }
};

TEST_F(Closet, ChargesOnceHoweverOftenThePlayerTaps) {
    Open();
    // Recording starts before the purchase and is held by reference, so the size read at the end
    // counts what was sent in between.
    const auto& chosen = Record(AnalyticsProgramOutfitChosen);
    // The preview's slide ends, and gives the input back, while the choice is being handled.
    Play("tap UILookCloset/ch1_knit\ntap UILookCloset/ch1_velvet\nwait 1.3\ntap UILookCloset/buy");
    // These pokes land while the purchase is being handled. One that got through could change the
    // chosen outfit or confirm a second time, which would show as another analytics entry or a
    // balance below 83.
    for (int i = 0; i < 8; ++i)
        Play("poke UILookCloset/ch1_knit\npoke UILookCloset/blocked\nwait 0.02");
    Play("until UIStory/message ch1_velvet, ch1_velvet, 1.");
    EXPECT_EQ(chosen.size(), 1u);
    EXPECT_EQ(diamonds(), 83);

    KillAndResume();
    // The game was ended without a save, so the story comes back to the closet from before the
    // choice. The purchase itself must have survived: the dress now offers paid instead of buy,
    // and the balance stays at 83.
    Play("read\nuntil UILookCloset\nwait 1\ntap UILookCloset/paid\ngone UILookCloset");
    EXPECT_EQ(diamonds(), 83);
}

TEST_F(Closet, ShowsOneControlForWhatTheItemCostsAndWhetherItIsWorn) {
    Open();
    const auto& controls = GetLookClosetWindowMediator(facade)->window->controls;
    struct Case {
        bool isPremium, isBought, isWorn;
        std::string shown;
    };
    // The cases run on one open window, so each also checks that the control of the case before it
    // goes away. A premium item that is worn but not bought still shows buy; blocked is for a worn
    // item with nothing left to pay.
    for (const auto& [isPremium, isBought, isWorn, shown] : {Case{false, false, false, "confirm"},
                                                             {true, false, false, "buy"},
                                                             {true, true, false, "paid"},
                                                             {false, false, true, "blocked"},
                                                             {true, false, true, "buy"},
                                                             {true, true, true, "blocked"}}) {
        EXPECT_EQ(controls.ShowFor(isPremium, isBought, isWorn), shown == "buy");
        Play("wait 0.5");
        for (const std::string control : {"confirm", "buy", "paid", "blocked"})
            Play((control == shown ? "expect UILookCloset/" : "absent UILookCloset/") + control);
    }
}

TEST_F(Closet, OpensWithWhatIsWornOrFreeAndNeverWithWhatIsForSale) {
    Open();
    // The same reference is read again after the second closet opens, so the window object has to
    // outlive the closing of the first.
    const auto& preview = GetLookClosetWindowMediator(facade)->window->fullbodyTemplate;
    EXPECT_EQ(preview.currentOutfitAsset->id, "ch1_travel");
    Play("absent UILookCloset/buy\ntap UILookCloset/ch1_knit\nwait 1\ntap UILookCloset/confirm");
    Play("until UIStory/message ch1_knit\nread Next.\nread\nuntil UILookCloset/confirm\nwait 1");
    EXPECT_EQ(preview.currentOutfitAsset->id, "ch1_knit");
    EXPECT_EQ(diamonds(), 100);
}

TEST_F(Closet, TheStoryLearnsOfTheOutfitThatIsPutOnNotOfOneThatWasRefused) {
    OpenAtTheDress();
    // 100 - 84 leaves 16, one less than the dress costs, so the tap on buy leads to the purchase
    // offer instead of a sale.
    GetPlayerMonetaryDataProxy(facade)->ConsumeDiamonds(84);
    Play("tap UILookCloset/buy\nuntil UIInstantPurchaseOffer\nwait 1\nback\ngone UIInstantPurchaseOffer");
    // Backing out of the offer must leave the story's variable as it was, since nothing was put
    // on.
    EXPECT_EQ(GetInkStoryProxy(facade)->GetVariableText("gown"), "none");
    Play("tap UILookCloset/ch1_knit\ntap UILookCloset/confirm\nuntil UIStory/message ch1_knit, ch1_knit, 0.");
    EXPECT_EQ(diamonds(), 16);
}

TEST_F(Closet, ATicketPaysInPlaceOfDiamonds) {
    Open();
    // The tickets arrive while the closet is already open. Moving the selection to the knit and
    // back to the dress has the price worked out with them in hand.
    GetEventTicketProxy(facade)->AddTickets(EventTicketType::OutfitTicket, 2);
    Play(R"(tap UILookCloset/ch1_knit
            tap UILookCloset/ch1_velvet
            wait 0.5
            expect UILookCloset/buy/cost =0
            expect UILookCloset/tickets =2
            absent UILookCloset/diamonds
            tap UILookCloset/tickets
            until UILookCloset/ticketsTooltip/outfitTickets Outfit tickets
            expect UILookCloset/ticketsTooltip/outfitTickets 2
            expect UILookCloset/ticketsTooltip/hairstyleTickets 0
            wait 0.5
            legible
            tap UILookCloset/ticketsTooltip/background
            gone UILookCloset/ticketsTooltip/outfitTickets)");
    const Node buy = GetLookClosetWindowMediator(facade)->window->node.Find("buy");
    EXPECT_EQ(buy.Find("currencyIcon").GetText("source"), "ticket-outfit");
    Play(R"(tap UILookCloset/buy
            until UIStory/message ch1_velvet)");
    EXPECT_EQ(diamonds(), 100);
    // One of the two tickets is spent and the balance stays at 100, so the ticket replaces the
    // whole price.
    EXPECT_EQ(GetEventTicketProxy(facade)->GetTotalTickets(), 1);
}

TEST_F(Closet, OfSeveralQuickTapsThePreviewShowsTheFirstAndTheLast) {
    OpenAtTheDress();
    const auto& preview = GetLookClosetWindowMediator(facade)->window->fullbodyTemplate;
    // The first tap starts a change to the knit. The travelling clothes are tapped during it and
    // replaced by the dress before their turn comes, so they must not appear in the preview.
    Play("tap UILookCloset/ch1_knit\ntap UILookCloset/ch1_travel\ntap UILookCloset/ch1_velvet");
    std::vector<std::string> shown{preview.currentOutfitAsset->id};
    // An id is added only when it differs from the last one, so the list holds the changes and not
    // the 150 frames.
    for (int frame = 0; frame < 150; ++frame, StepFrame())
        if (shown.back() != preview.currentOutfitAsset->id)
            shown.push_back(preview.currentOutfitAsset->id);
    EXPECT_THAT(shown, ElementsAre("ch1_velvet", "ch1_knit", "ch1_velvet"));
}

TEST_F(Closet, ThePlayerCanGoHomeFromAClosetAndFindsItAgain) {
    Open();
    Play(
        "until UIStoryTopMenu/button\nwait 0.5\ntap UIStoryTopMenu/button\nuntil UIBookPreviewWindow\ngone "
        "UISplashLoadingScreen");
    Resume();
    Play("until UILookCloset/confirm");
}

TEST_F(Closet, EmptyClosetsAreSkippedAndTheButtonWaitsForTheLockAndTheLine) {
    Begin("forced_changes");
    // Presses the closet button and tells at once whether the closet counts as open, without
    // waiting for its window.
    const auto opens = [this] {
        facade.SendNotification(ClosetButtonPressed);
        return facade.HasProxy(UserClosetIsOpenedMetaProxy::Name);
    };
    Play("read ch1_knit.");
    // A closet and a hair closet with nothing to offer log one error apiece, and the story runs on
    // to its next line instead of stopping at an empty window.
    EXPECT_THAT(TakeLog(LogLevel::Error),
                ElementsAre(HasSubstr("outfit set nowhere"), HasSubstr("haircut set nowhere")));
    EXPECT_FALSE(opens());
    Play("tap 375 567\nuntil UIStory/message Open.");
    // Reaching the line is not enough. The button is refused here and accepted only after the read
    // step below.
    EXPECT_FALSE(opens());
    Play("read Open.");
    EXPECT_TRUE(opens());
    // The tap on the stage with the closet open must not move the story: after back, the message
    // is still the one from before.
    Play("until UILookCloset/prompt\ntap 375 567\nback\ngone UILookCloset\nuntil UIStory/message Open.\nread Next.");
}

TEST_F(Closet, AStoryTapInTheFrameOfTheClosetButtonLeavesTheStoryWhereItIs) {
    Begin("forced_changes");
    // Left alone, the menus come back to stay.
    Play("read Open.\nwait 12\nexpect UICallAndClosetButtonsPanel/closet\nwait 0.5");
    const Vec2 closet = screen::FindVisible("UICallAndClosetButtonsPanel/closet").worldPosition();
    // Two fingers, one on the stage and one on the button, within a single frame.
    for (const Vec2 point : {Vec2{0, 100}, closet}) {
        // The stage is touched first, so the story's tap is already under way when the button's
        // arrives.
        window.Press(point);
        window.Release(point);
    }
    Play("until UILookCloset\nwait 1");
    // Asks the ink story itself, because the message on screen could lag behind a story that had
    // moved on.
    EXPECT_THAT(GetInkStoryProxy(facade)->story().currentText(), HasSubstr("Open."));
    Play("back\ngone UILookCloset\nread Next.");
}

}  // namespace
}  // namespace moonvale::test
