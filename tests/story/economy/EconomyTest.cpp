/*
 * Checks the rules for what the player owns and spends: diamonds, keys, tickets, bought content
 * and the files behind them. The economy tests share proxies on one facade and a clock that moves
 * only when told to, so waiting times are simulated by shifting the clock and asking for a check.
 * Results are read both from the proxies and from the files under the test's home folder, since a
 * purchase must be on disk as soon as it is made. The book progress tests call the file functions
 * directly.
 */
#include "backend/config/TimeServerProxy.h"
#include "backend/content/LoadedContentProxies.h"
#include "cloudsave/CloudSaveTopics.h"
#include "lobby/books/LobbyBookProxies.h"
#include "platform/device/Files.h"
#include "story/closet/ClosetManifestProxies.h"
#include "story/economy/DiscountsProxy.h"
#include "story/economy/EventTicketProxy.h"
#include "story/economy/KeysCommands.h"
#include "story/economy/KeysRestorationProxy.h"
#include "story/economy/PlayerPlaythroughProgressProxy.h"
#include "story/engine/BookProgressUtility.h"
#include "support/FrameTest.h"

namespace moonvale::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Stands in for the server's time with a public field. Time passes only when a test changes the
// field, which makes limits such as 119.9 against 120 minutes exact.
class StoppedClock final : public TimeServerProxy {
public:
    using TimeServerProxy::TimeServerProxy;
    DateTime GetUtcDateNow() const override { return now; }

    DateTime now{2026, 1, 31, 10, 0, 0, DateTimeKind::Utc};
};

class Economy : public FrameTest {
protected:
    // Member initializers run before this body, in the order of their declaration, so the clock is
    // registered first and all the proxies are in place before the commands.
    Economy() {
        facade.Register<LaunchKeysRestorationProcessCommand>();
        facade.Register<CheckIfKeysRestoredCommand>();
    }

    // Keys come back only through the check sent here; moving the clock alone changes nothing.
    // Negative minutes set the clock back.
    void After(double minutes) {
        clock->now = clock->now + TimeSpan::FromMinutes(minutes);
        facade.SendNotification(CheckIfKeysRestored);
    }

    std::shared_ptr<StoppedClock> clock = facade.Register<StoppedClock>();
    std::shared_ptr<KeysRestorationProxy> restoration = facade.Register<KeysRestorationProxy>();
    std::shared_ptr<PlayerMonetaryDataProxy> wallet = facade.Register<PlayerMonetaryDataProxy>();
    std::shared_ptr<PlayerPlaythroughProgressProxy> player = facade.Register<PlayerPlaythroughProgressProxy>();
    std::shared_ptr<PremiumContentSaveDataProxy> premium = facade.Register<PremiumContentSaveDataProxy>();
};

TEST_F(Economy, SpendsBoughtDiamondsFirstAndSavesAtOnce) {
    wallet->SetDiamonds(20);
    wallet->AddDiamonds(30, true);
    // This goes straight into the list, and the file read below shows it written by the next
    // spending.
    wallet->GetPurchaseHistory().push_back({"shop", "pack", DateTime(5)});

    // The bought 30 go first and the remaining 10 come from the free 20, which leaves 10 free and
    // none bought. The pair names the free part first.
    const auto [free, purchased] = wallet->ConsumeDiamonds(40);
    EXPECT_EQ(std::pair(free, purchased), std::pair(10, 30));
    // A negative amount must not add diamonds: the file still says 10.
    wallet->ConsumeDiamonds(-5);
    EXPECT_EQ(Base64Decode(ReadFile(home / "data/pm")),
              R"({"keys":2,"diamonds":10,"purchasedDiamonds":0,)"
              R"("purchaseHistory":[{"source":"shop","sku":"pack","_utcDateTicks":5}]})");

    // 10 more than the largest int would overflow, so the total stops at the limit.
    wallet->AddDiamonds(std::numeric_limits<int>::max());
    EXPECT_EQ(wallet->totalDiamonds(), std::numeric_limits<int>::max());
}

TEST_F(Economy, PaymentGroupFollowsTheDearestPurchaseOfThirtyDays) {
    // The purchases pile up in one history, so each row gives the group after all rows so far.
    // Exactly 30 days ago is already too old, while 29.9 counts. A purchase dated a day ahead of
    // the clock counts too. The cheap keys at the end do not lower the group from 6, because the
    // dearest decides.
    for (auto [product, daysAgo, group] : {std::tuple{"unknown", 0.0, 0},
                                           {"60_diamonds", 30.0, 0},
                                           {"20_diamonds", 29.9, 1},
                                           {"2_99_dollars", -1.0, 2},
                                           {"1500_diamonds", 1.0, 6},
                                           {"5_keys", 0.0, 6}}) {
        wallet->GetPurchaseHistory().push_back(
            {"shop", std::string("com.quorvell.moonvale.") + product, clock->now - TimeSpan::FromDays(daysAgo)});
        EXPECT_EQ(wallet->CalculateCurrentPaymentGroup(), group) << product;
    }
}

TEST_F(Economy, KeysComeBackEveryTwoHoursUpToTwo) {
    const auto& synchronizations = Count(SynchronizeGameState);
    wallet->ConsumeOneKey();
    After(30);
    wallet->ConsumeOneKey();  // The running period is not restarted.

    // Counted from the first key spent, the checks fall at 119.9, 130, -370, 239.9, 240 and 1240
    // minutes. The first key comes at 120 and the second at 240, not at 250, so the ten minutes by
    // which the check at 130 was late are not lost. Setting the clock back takes no key away, and
    // the count stops at two.
    for (auto [minutes, keys] : {std::pair{89.9, 0}, {10.1, 1}, {-500.0, 1}, {609.9, 1}, {0.1, 2}, {1000.0, 2}}) {
        After(minutes);
        EXPECT_EQ(wallet->keys(), keys) << "after " << minutes;
    }
    // One synchronization for each key that came back; spending keys and checks that give nothing
    // add none.
    EXPECT_EQ(synchronizations, 2);

    wallet->RemoveKeys();
    // Two periods of 120 minutes fit into 310, so a single check returns both keys and ends the
    // restoration.
    After(310);
    EXPECT_EQ(wallet->keys(), 2);
    EXPECT_THAT(ReadFile(home / "data/krd"), testing::StartsWith(R"({"isRestoring":false,"_ticks":)"));
    const KeysRestorationDataVO running{.isRestoring = true, .ticks = DateTime::Parse("2026-03-02T09:05:07Z")->ticks()};
    EXPECT_EQ(running.ToString(), "True 03/02/2026 09:05:07");
}

TEST_F(Economy, ATicketMakesOneItemOfItsKindFree) {
    const auto tickets = facade.Register<EventTicketProxy>();
    const auto discounts = facade.Register<DiscountsProxy>();
    tickets->AddTickets(EventTicketType::OutfitTicket, 1);
    for (auto other : {ContentType::Hairstyle, ContentType::StoryChoice, ContentType::AudioCall})
        EXPECT_EQ(discounts->GetDiscountedPrice(other, 30), 30);

    DiscountsProxy::UseDiscount useDiscount;
    // Asking for the price spends nothing. The ticket goes when the returned function is called,
    // so a caller can show the price first and pay later.
    EXPECT_EQ(discounts->GetDiscountedPrice(ContentType::Outfit, 30, useDiscount), 0);
    EXPECT_TRUE(useDiscount());
    // The only ticket is gone, so a second call reports failure, and the price below is back to
    // 30.
    EXPECT_FALSE(useDiscount());
    EXPECT_EQ(discounts->GetDiscountedPrice(ContentType::Outfit, 30), 30);

    // By the kind of discount: none costs the price and spends nothing; a kind without a ticket costs the price too.
    EXPECT_EQ(tickets->AddTickets(EventTicketType::ChoiceTicket, 2, "quest"), 2);
    // Adding none is allowed and returns the total so far.
    EXPECT_EQ(tickets->AddTickets(EventTicketType::ChoiceTicket, 0, "quest"), 2);
    EXPECT_EQ(discounts->GetDiscountedPrice(std::nullopt, 30, useDiscount), 30);
    EXPECT_TRUE(useDiscount());
    EXPECT_EQ(discounts->GetDiscountedPrice(DiscountsProxy::DiscountType::HaircutTicket, 30, useDiscount), 30);
    EXPECT_EQ(discounts->GetDiscountedPrice(DiscountsProxy::DiscountType::ChoiceTicket, 30, useDiscount), 0);
    EXPECT_TRUE(useDiscount());
    const std::array kinds{EventTicketType::OutfitTicket, EventTicketType::ChoiceTicket};
    // Sums over the kinds given: no outfit tickets are left, and one of the two choice tickets.
    EXPECT_EQ(tickets->GetTicketsAmount(kinds), 1);
}

TEST_F(Economy, PurchasesGoToTheBookInUseAndFollowRenamedItems) {
    const auto& requests = Record(SynchronizeGameState);
    // No book has been chosen yet, so there is no file the card could belong to. It is logged and
    // nothing is written.
    premium->AddBoughtCard("lost");
    EXPECT_THAT(TakeLog(LogLevel::Error), ElementsAre(HasSubstr("no book")));
    EXPECT_FALSE(std::filesystem::exists(home / "data/books_progress"));

    facade.Register<CurrentlyPreviewingBookProxy>(ChapterManifest{.bookId = "ll", .bookInSeries = 1});
    facade.Register<CurrentChapterManifestProxy>(ChapterManifest{.bookId = "hs", .bookInSeries = 2});
    // A book's full id is its bookId followed by its number in the series, here hs and 2. The
    // previewed book, ll1, is registered as well, so the request below proves that the purchase
    // follows the book named here.
    premium->InitializeForBook("hs2");
    premium->AddBoughtPremiumOutfits("dress");
    premium->AddBoughtAudioCall(3, "call");
    EXPECT_EQ(requests.back(), SynchronizationRequestConfig::Important("hs2"));

    facade.Register<CurrentChapterOutfitsManifestProxy>(
        PlayerOutfitsManifest{.replaceIdMappings = {{"Dress", "Gown"}}});
    facade.Register<CurrentChapterHaircutsManifestProxy>(PlayerHaircutsManifest{});
    // Both manifests are registered before this call, which renames what was bought. Without it
    // the player would lose the dress when its id changes to gown.
    premium->InitializeForCurrentChapter();
    EXPECT_THAT(premium->premiumData().boughtPremiumOutfits, ElementsAre("gown"));
    EXPECT_THAT(premium->premiumData().boughtAudioCalls, ElementsAre("ch3_call"));

    premium->InitializeForBook("ll1");
    premium->AddBoughtCard("lantern");
    // Read from disk: the purchases for hs2 were kept when the proxy moved on to ll1.
    EXPECT_EQ(BookProgressUtility::GetPremiumContentDataFor("hs2")->boughtAudioCalls.size(), 1);
}

using BookProgress = FrameTest;

TEST_F(BookProgress, WritesNoneByDeletingAndReadsADamagedFileAsMissing) {
    const StoryStateJsonDataVO state{"{}", {1, 2, 3}, "en", {.outfit = "ch1_velvet"}};
    BookProgressUtility::SetStoryStateFor("hs1", state, CurrentChapterCustomStateVO{});
    // The first call wrote a custom state, and passing none has to delete it, not leave the old
    // one to be read with the new story state.
    BookProgressUtility::SetStoryStateFor("hs1", state, std::nullopt);
    const auto file = home / "data/books_progress/hs1_strst";
    EXPECT_EQ(Base64Decode(ReadFile(file)), R"({"stateJson":"{}","lastSavedVersion":{"major":1,"minor":2,"patch":3},)"
                                            R"("lastOpenedLanguageCode":"en","look":{"phenotype":"","haircut":"",)"
                                            R"("outfit":"ch1_velvet","somePreviousOutfit":""}})");
    EXPECT_FALSE(BookProgressUtility::GetCustomStateFor("hs1"));

    WriteFileAtomically(file, "???");
    EXPECT_FALSE(BookProgressUtility::GetStoryStateFor("hs1"));
    // The unreadable content is set aside under another name, so a later save cannot overwrite it.
    EXPECT_EQ(ReadFile(file.string() + ".damaged"), "???");

    // A missing file gives the caller's default; a file that is there gives what it holds.
    EXPECT_EQ(BookProgressUtility::GetChapterProgressFor("hs1", BookProgressCurrentChapterVO{.chapterNumber = 4})
                  .value()
                  .chapterNumber,
              4);
    BookProgressUtility::SetChapterProgressFor("hs1", BookProgressCurrentChapterVO{.chapterNumber = 2});
    EXPECT_EQ(BookProgressUtility::GetChapterProgressFor("hs1", BookProgressCurrentChapterVO{.chapterNumber = 4})
                  .value()
                  .chapterNumber,
              2);
}

TEST_F(BookProgress, RefusesAnIdThatIsNoPlainFileName) {
    // An id becomes part of a file name inside data/books_progress, so one with a separator, a
    // parent folder or nothing in it could lead elsewhere.
    for (const auto& id : std::vector<std::string>{"../pm", "..", "a/b", "a\\b", "", home / "x"}) {
        BookProgressUtility::SetChapterProgressFor(id, BookProgressCurrentChapterVO{});
        EXPECT_THAT(TakeLog(LogLevel::Error), ElementsAre(HasSubstr("not a plain file name"))) << id;
    }
    // Counts the entries of the data folder: not even books_progress has been created by the
    // refused calls.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(home / "data"), {}), 1) << "only the folder's marker";
}

}  // namespace
}  // namespace moonvale::test
