/*
 * Runs the configuration proxies against the test backend: server data, server time, broadcasts,
 * personal messages and remote values. A test starts the backend with chosen data, injects faults
 * by path, then registers proxies in the shared facade and awaits them. What the proxies swallow
 * is checked through the log, which TakeLog empties, so the order of those calls decides which
 * entries a check sees.
 */
#include "backend/config/BroadcastsProxy.h"
#include "backend/config/BundleApiPublicServerHelper.h"
#include "backend/config/TimeServerProxy.h"
#include "backend/remote/ABTests.h"
#include "lobby/books/LobbyBookProxies.h"
#include "lobby/localization/LocalizationProxy.h"
#include "lobby/startup/EnvironmentProxy.h"
#include "platform/device/Device.h"
#include "platform/device/Files.h"
#include "support/BackendTest.h"

namespace moonvale::test {
namespace {

using namespace testing;

class Config : public BackendTest {
protected:
    auto NewConfigProxy() { return facade.Register<ConfigServerDataProxy>("Android", "PROD", "Android|2.5.0"); }

    /// What a start of the game does.
    Task<> StartRemoteConfig() {
        facade.Register<EnvironmentProxy>();
        facade.Register<RemoteConfigProxy>();
        facade.Register<ABTestsProxy>();
        // Removed first, so that a second call within one test works with a new mediator, as after
        // a restart, and not with the one already registered.
        facade.RemoveMediator(RemoteConfigMediator::Name);
        return facade.Register<RemoteConfigMediator>()->InitializeAsync();
    }
};

TEST_F(Config, TheFirstRootToGiveADocumentWins) {
    StartBackend({{"countryCode", "NZ"}});
    const std::string root = services().url();
    // The roots are tried until one gives a document: the first stalls, the second answers with
    // nothing, the third is the working backend.
    BundleApiPublicServerHelper::Configure({root + "/slow", root + "/blank", root});
    Inject("stall /slow");
    Inject("empty /blank");
    // Drops the requests made so far, so that the count at the end covers the two calls below.
    services().TakeRequests();

    const auto config = NewConfigProxy();
    const auto first = config->GetServerData(), second = config->GetServerData();
    EXPECT_EQ(Await(first).countryCode, "NZ");
    EXPECT_FALSE(Await(second).hasUserMessage());
    // Three requests for three roots: the second caller shared the fetch of the first. Two
    // separate fetches would have made six.
    EXPECT_THAT(TakeRequests("/mv/conf/ANDROID/Android|2.5.0/PROD"), SizeIs(3));
}

TEST_F(Config, AFailedFetchIsMadeAgainByTheNextCaller) {
    StartBackend();
    const auto clock = facade.Register<TimeServerProxy>();
    for (const std::string fault : {"404", "html", "null"}) {
        Inject(fault + " /mv/conf");
        NewConfigProxy();
        EXPECT_THAT([&] { Await(clock->Initialize()); },
                    ThrowsMessage<std::runtime_error>(StrEq("Couldn't load config from all available uris")));
    }
    // Clears the errors of the failed fetches, so that the next check sees just the clock's own
    // complaint. Before a successful start the clock falls back to the device's time.
    TakeLog(LogLevel::Error);
    EXPECT_EQ(clock->GetUtcDateNow(), Device::UtcNow());
    EXPECT_THAT(TakeLog(LogLevel::Error), ElementsAre(HasSubstr("before it was initialized")));

    // The time before the last attempt does not put the clock ahead.
    Wait(30);
    // No new config proxy is registered here, so the one that failed on "null" has to fetch again.
    Await(clock->Initialize());
    const DateTime before = clock->GetUtcDateNow();
    EXPECT_NEAR((before - Device::UtcNow()).totalSeconds(), 0, 1);
    // Puts the device's clock years ahead. The game's clock must still advance by just the two
    // seconds waited, so it may not read the device's time after its start.
    Device::Configure({.home = home.path(), .now = DateTime(2040, 1, 1)});
    Wait(2);
    EXPECT_NEAR((clock->GetUtcDateNow() - before).totalSeconds(), 2, 0.001);
    EXPECT_EQ(before.date(), DateTime(2025, 3, 10));
}

TEST_F(Config, ABroadcastTellsAnEmptyPayloadFromABrokenOne) {
    struct Case {
        const char* payload;
        bool isParsed, hasRecord;
    };
    // An empty payload and a JSON null are valid and mean "no record". Broken JSON and JSON of the
    // wrong shape fail and log one error.
    for (const auto& [payload, isParsed, hasRecord] : {Case{"", true, false},
                                                       {"null", true, false},
                                                       {R"({"type": "snow", "value": true})", true, true},
                                                       {"{broken", false, false},
                                                       {"[1]", false, false}}) {
        // Starts out filled, so that an empty optional afterwards proves that the parser cleared
        // it.
        std::optional<FlagsBroadcastVO> flag = FlagsBroadcastVO{};
        EXPECT_EQ(KelDtoBroadcast{.payload = payload}.TryParsePayload(flag), isParsed) << payload;
        EXPECT_EQ(flag.has_value(), hasRecord) << payload;
        EXPECT_THAT(TakeLog(LogLevel::Error), SizeIs(isParsed ? 0 : 1)) << payload;
    }
}

TEST_F(Config, BroadcastsComeByTypeAndTheLastFlagDecides) {
    StartBackend(ParseJson(R"({"broadcasts": [
        {"type": "Sale3x", "id": "a", "payload": {"type": "${today+2}"}, "finishDate": "2001-01-01"},
        {"type": "BroadcastsFlags", "payload": {"type": "snow", "value": false}},
        {"type": "BroadcastsFlags", "payload": "broken"},
        {"type": "BroadcastsFlags", "payload": {"type": "snow", "value": true}},
        {"type": "Sale3x", "id": "b", "payload": "[1]"}]})"));
    const auto broadcasts = facade.Register<BroadcastsProxy>();
    // Asked before Initialize, so this task has to wait for the broadcasts. Once Initialize is
    // done, its result can be read without another await.
    const auto early = broadcasts->GetBroadcastsAsync("Sale3x");
    Await(broadcasts->Initialize());

    const auto sales = early.Result();
    // Neither the finish date in 2001 nor the unusable payload removes a broadcast from the list;
    // a bad payload shows up when it is parsed.
    ASSERT_THAT(sales, ElementsAre(Field(&KelDtoBroadcast::id, "a"), Field(&KelDtoBroadcast::id, "b")));
    std::optional<FlagsBroadcastVO> payload;
    EXPECT_TRUE(sales[0].TryParsePayload(payload));
    // The placeholder has become the date two days after the backend's day, 2025-03-10.
    EXPECT_EQ(payload.value_or(FlagsBroadcastVO{}).type, "2025-03-12T00:00:00Z");
    EXPECT_FALSE(sales[1].TryParsePayload(payload));
    // Types are compared with regard to case.
    EXPECT_THAT(broadcasts->GetBroadcasts("sale3x"), IsEmpty());
    // The flags read false, broken, true. The broken one is skipped and the last one wins, which
    // the default of false could not imitate.
    EXPECT_TRUE(facade.Register<BroadcastsFlagsProxy>()->GetFlag("snow", false));
    EXPECT_THAT(TakeLog(LogLevel::Error),
                ElementsAre(HasSubstr("Cannot parse broadcast payload: [1]"), HasSubstr("Error parsing flag"),
                            HasSubstr("Last one will be used")));
}

TEST_F(Config, WithoutAnAnswerThereAreNoBroadcasts) {
    StartBackend(ParseJson(R"({"broadcasts": [{"type": "Sale3x"}]})"));
    for (const std::string fault : {"500 times 5", "null", "empty", "html"}) {
        Inject(fault + " /getBroadcasts");
        const auto broadcasts = facade.Register<BroadcastsProxy>();
        // The failure does not reach the caller: Initialize ends normally, with an empty list and
        // a warning.
        Await(broadcasts->Initialize());
        EXPECT_THAT(broadcasts->GetBroadcasts("Sale3x"), IsEmpty());
        EXPECT_THAT(TakeLog(LogLevel::Warning),
                    testing::Contains(HasSubstr("Acting like no broadcasts were recieved")));
    }
}

TEST_F(Config, AConsumedMessageIsNotSentToThatPlayerAgain) {
    StartBackend(ParseJson(R"({"personalizedMessages": [{"id": "hello"}]})"));
    const auto config = GetConfigServerDataProxy(facade);
    // Consumption is kept per player: "one" no longer gets the message, while "two" still does.
    Await(BundleApiPublicServerHelper::ConsumeMessageOrBroadcastId(config, "one", {"hello"}));
    EXPECT_THAT(Await(BundleApiPublicServerHelper::GetPersonalizedMessages(config, "one")).broadcasts, IsEmpty());
    EXPECT_THAT(Await(BundleApiPublicServerHelper::GetPersonalizedMessages(config, "two")).broadcasts, SizeIs(1));
}

TEST_F(Config, RemoteValuesAreTypedAndFallBack) {
    StartBackend(ParseJson(R"({"remoteConfig": {"tutorial_enabled": "TRUE", "sale_3x_enabled": "yes", "number": 7,
        "lobby_books_order": {"books": []}, "piggy_bank": "{broken"}})"));
    Await(StartRemoteConfig());
    const auto remote = GetRemoteConfigMediator(facade);
    auto& tests = *GetABTestsProxy(facade);

    // The text "TRUE" counts as a boolean, and a test whose value is an object counts as enabled.
    EXPECT_TRUE(tests.Get<TutorialABTest>().IsEnabled());
    EXPECT_TRUE(tests.Get<LobbyBooksOrderABTest>().IsEnabled());
    EXPECT_FALSE(tests.Get<InterstitialAbTest>().IsActive());
    EXPECT_EQ(remote->GetIntFromRemoteConfig("number"), 7);
    EXPECT_EQ(remote->GetAbIntegrationValue(), "defaultValue");
    // Up to here nothing was logged, so a test or integration value that the configuration leaves
    // out falls back silently.
    EXPECT_THAT(TakeLog(LogLevel::Error), IsEmpty());

    // Values that are present but unusable, such as "yes" for a boolean, also fall back, but with
    // an error. So does asking directly for an unknown key.
    EXPECT_FALSE(tests.Get<Sale3xABTest>().IsEnabled());
    EXPECT_FALSE(tests.Get<PiggyBankAbTest>().IsActive());
    EXPECT_EQ(remote->GetBoolFromRemoteConfig("unknown"), std::nullopt);
    EXPECT_THAT(TakeLog(LogLevel::Error),
                ElementsAre(HasSubstr("Can't extract value 'yes'"), HasSubstr("Can't parse value"),
                            HasSubstr(R"(Key "unknown" not found)")));
}

TEST_F(Config, RemoteValuesLastTwoHoursAndOutliveAFailedFetch) {
    StartBackend({{"remoteConfig", {{"test_ab", "old"}}}});
    // Looks the mediator up at each call, because StartRemoteConfig replaces it.
    const auto value = [&] { return GetRemoteConfigMediator(facade)->GetAbIntegrationValue(); };
    Await(StartRemoteConfig());
    WriteFileAtomically(home / "live.json", R"({"remoteConfig": {"test_ab": "new"}})");

    // 119 minutes are 7140 s, still within the two hours, so the new value on the server is not
    // fetched. The 60 s further down make it 7200 s.
    FrameLoop::Step(119 * 60);
    Await(StartRemoteConfig());
    EXPECT_EQ(value(), "old");

    FrameLoop::Step(60);
    Inject("503 /remoteConfig");
    EXPECT_THROW(Await(StartRemoteConfig()), CirraneException);
    // The failed fetch leaves the old value in place and does not renew its two hours, so the next
    // start fetches again.
    EXPECT_EQ(value(), "old");
    Await(StartRemoteConfig());
    EXPECT_EQ(value(), "new");
}

TEST_F(Config, TheFirstBookMustBeInTheLobbyAndIsReportedOnce) {
    StartBackend(ParseJson(R"({"remoteConfig": {"first_books_config":
        {"config": [{"language": "en", "bookId": "xy2", "isInTest": true}]}}})"));
    Await(StartRemoteConfig());
    facade.Register<LocalizationProxy>("English");
    const auto books = facade.Register<BooksListProxy>();
    const auto& activations = Record(FirstBookActivationEvent);
    auto& test = GetABTestsProxy(facade)->Get<FirstBookABTest>();

    // The configured "xy2" is not in the lobby yet, so the default book is given, and no
    // activation is reported for it.
    EXPECT_EQ(test.GetFirstBook(), "hs1");
    // Series "xy" and number 2 together make the id "xy2".
    books->SetBooksList({.books = {{.bookId = "xy", .bookInSeries = 2}}});
    EXPECT_EQ(test.GetFirstBook(), "xy2");
    EXPECT_EQ(test.GetFirstBook(), "xy2");
    EXPECT_THAT(activations, ElementsAre("xy2"));
}

}  // namespace
}  // namespace moonvale::test
