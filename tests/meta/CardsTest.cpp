/*
 * Checks how card packages are fetched from the backend and then read as assets. EnsureCardsLoaded
 * does the fetching and has to finish first; LoadCard only reads what is there and returns null
 * otherwise, without sending a request. The fixture maps three cards to a book before it registers
 * the loading proxy, and the tests judge caching by the number of requests made.
 */
#include "backend/content/RuntimeAssetManagementHelperProxy.h"
#include "meta/cards/CardProxies.h"
#include "support/BackendTest.h"

namespace moonvale::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

class Cards : public BackendTest {
protected:
    Cards() {
        StartBackend();
        const auto mapping = facade.Register<CardsMappingProxy>();
        for (const char* card : {"wisteria", "first_night", "masquerade"})
            mapping->AddCardToBook("hs1", "hs", 1, card);
        facade.Register<LoadedCardsProxy>();
    }

    Checked<LoadedCardsProxy> cards() const { return GetLoadedCardsProxy(facade); }
    // Taking the requests also empties the record, so each call counts only those made since the
    // last one.
    std::size_t Downloads() const { return TakeRequests("/cards/").size(); }
};

TEST_F(Cards, OverlappingRequestsShareOneFetchAndAnIdWithoutAPackageIsSkipped) {
    EXPECT_FALSE(cards()->LoadCard("wisteria")) << "never fetched";
    EXPECT_EQ(Downloads(), 0U);

    const Task<> first = cards()->EnsureCardsLoaded({"wisteria", "lost_card", "first_night"});
    // Started before the first is awaited, so "wisteria" is asked for twice while its fetch is
    // under way. Two downloads remain, one each for "wisteria" and "first_night"; "lost_card" has
    // no mapping and adds neither a request nor a warning.
    const Task<> second = cards()->EnsureCardsLoaded({"lost_card", "wisteria"});
    Await(second);
    EXPECT_TRUE(first.done()) << "the second waits for the first's fetch";
    EXPECT_EQ(Downloads(), 2U);
    EXPECT_THAT(TakeLog(LogLevel::Warning), Not(Contains(HasSubstr("Couldn't ensure"))));

    const CardAssetPtr card = cards()->LoadCard("wisteria");
    ASSERT_TRUE(card);
    EXPECT_EQ(card->id, "wisteria");
    EXPECT_EQ(cards()->LoadCard("wisteria"), card) << "read once";
    EXPECT_FALSE(cards()->LoadCard("lost_card"));

    Await(cards()->EnsureCardsLoaded({"wisteria", "first_night"}));
    EXPECT_EQ(Downloads(), 0U) << "all cached or up to date";
}

TEST_F(Cards, AFailedFetchIsForgottenSoThatTheNextRequestFetchesAgain) {
    Inject("404 /cards/ always");
    Await(cards()->EnsureCardsLoaded({"masquerade"}));
    EXPECT_THAT(TakeLog(LogLevel::Warning),
                ElementsAre(HasSubstr("Couldn't ensure latest version for cards bundles.")));
    EXPECT_FALSE(cards()->LoadCard("masquerade"));

    services().faults().Clear();
    // Discards the requests of the failed attempt, so that the count below covers the new fetch
    // alone.
    Downloads();
    Await(cards()->EnsureCardsLoaded({"masquerade"}));
    EXPECT_EQ(Downloads(), 1U);
    ASSERT_TRUE(cards()->LoadCard("masquerade"));
    EXPECT_EQ(cards()->LoadCard("masquerade")->id, "masquerade");
}

}  // namespace
}  // namespace moonvale::test
