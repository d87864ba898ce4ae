/*
 * Drives the whole game inside a test and compares what it writes to its analytics log with short
 * expected strings. The fixture sends a notification through the facade, reads the JSON lines that
 * have arrived in logs/analytics.jsonl, deletes that file and condenses the lines into strings.
 * Because reading also empties the log, a test sees just what has happened since its last read.
 * The later tests look at the purchase totals, at the language and version parameters, and at the
 * length of a session as the focus comes and goes.
 */
#include <fmt/format.h>

#include "backend/content/LoadedContentProxies.h"
#include "backend/remote/ABTests.h"
#include "platform/device/Device.h"
#include "platform/scene/Scene.h"
#include "services/analytics/AnalyticsMediator.h"
#include "shop/catalogue/PurchaseExecutor.h"
#include "shop/catalogue/StoreCatalogue.h"
#include "story/economy/PlayerPlaythroughProgressProxy.h"
#include "story/engine/CmdData.h"
#include "story/engine/InkChoiceVO.h"
#include "support/WindowTest.h"

namespace moonvale::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

// Gives each default parameter its own bit, so that a set of them folds into one number in the
// expected strings. For example 252 is 4+8+16+32+64+128, which is language, progress_Level,
// diamonds, keys, purchased_Diamonds and free_Diamonds; 1023 is everything but timestamp, and 2047
// is all eleven. The names have to equal the JSON keys exactly, because a name that is not listed
// here is printed as one of the event's own parameters.
const std::map<std::string, int> DefaultBits{{"version", 1},        {"language", 4},
                                             {"timestamp", 1024},   {"registration_Date", 2},
                                             {"progress_Level", 8}, {"payment_Status", 256},
                                             {"device_id", 512},    {"diamonds", 16},
                                             {"keys", 32},          {"purchased_Diamonds", 64},
                                             {"free_Diamonds", 128}};

struct Analytics : GameTest {
    // A first launch leads on from the consent into the story, as the first-launch test below
    // shows, so it takes a second launch to stand in the lobby. The closing read drops the events
    // of both launches, and a test then starts with an empty log.
    void LaunchIntoLobby() {
        Launch();
        Play("until Consent/Accept\ntap Consent/Accept\ngone UISplashLoadingScreen");
        Launch();
        Play("until UILobby/hs1\ngone UISplashLoadingScreen\nwait 1");
        TakeEvents();
    }

    // Returns the lines in the order in which they were written. Without a log file the stream
    // does not open, the loop does not run and the result is empty, so a caller that takes front()
    // has to be sure that something was sent.
    std::vector<Json> TakeLines() {
        const auto path = home / "logs/analytics.jsonl";
        std::vector<Json> lines;
        std::ifstream file(path);
        for (std::string line; std::getline(file, line);)
            lines.push_back(ParseJson(line));
        std::filesystem::remove(path);
        return lines;
    }

    /// Each as "name services mask own=parameters", the services by their initials.
    std::vector<std::string> TakeEvents() {
        std::vector<std::string> events;
        std::string previous;
        for (const auto& line : TakeLines()) {
            int mask = 0;
            std::string own;
            for (const auto& [name, value] : line["parameters"].items()) {
                // A default name counts as a bit only until the first own parameter. After that it
                // is spelled out like any other, so a default that comes late in the JSON changes
                // the string and fails the comparison.
                if (own.empty() && DefaultBits.contains(name))
                    mask |= DefaultBits.at(name);
                else
                    own += fmt::format(" {}={}", name, value.is_string() ? value.get<std::string>() : value.dump());
            }
            const std::string name = line["event"];
            const char service = line["service"].get<std::string>()[0];
            // One event goes to several services as consecutive lines with the same name, and
            // these fold into one entry. With "lobby_loaded b 252" as the last entry, the search
            // starts just past the name, finds the space after the b, and the insertion gives
            // "lobby_loaded bs 252". A line for b opens a new entry even when the name repeats,
            // which keeps two sends in a row apart. The entry keeps the mask and parameters of its
            // first line; those of the lines joined to it are not compared.
            if (std::exchange(previous, name) == name && service != 'b')
                events.back().insert(events.back().find(' ', name.size() + 1), 1, service);
            else
                events.push_back(fmt::format("{} {} {}{}", name, service, mask, own));
        }
        return events;
    }

    // Body is deduced from the topic alone. The type_identity_t keeps the second argument out of
    // the deduction, and without it a braced list such as {"hs1", 2} would not compile here.
    template <class Body, class... Args>
    std::vector<std::string> Send(Topic<Body> topic, const std::type_identity_t<Body>& body, Args... type) {
        facade.SendNotification(topic, body, type...);
        return TakeEvents();
    }
    std::vector<std::string> Send(Topic<> topic) {
        facade.SendNotification(topic);
        return TakeEvents();
    }
};

// Compares the exact list of events for one notification after another, so an extra event fails as
// surely as a lost one, and an empty list on the right means that the notification must send
// nothing.
TEST_F(Analytics, EveryNotificationBecomesItsEvents) {
    LaunchIntoLobby();
    ChapterManifest chapter;
    chapter.bookId = "hs";
    chapter.bookInSeries = 1;
    chapter.chapterNumber = 2;
    const AnalyticsChosen<InkChoiceVO> chosen{chapter, {.priceTier = 3, .id = "x"}};
    PlayerOutfitAsset outfit;
    outfit.id = "x";
    outfit.priceTier = 3;
    const AnalyticsChosen<PlayerOutfitAsset> outfitChosen{chapter, outfit};
    PlayerHaircutAsset haircut;
    haircut.id = "x";
    haircut.priceTier = 3;
    const AnalyticsChosen<PlayerHaircutAsset> haircutChosen{chapter, haircut};
    // The 20 diamonds are made of 15 free and 5 purchased ones. The event names them the other way
    // round, cost_Purchase_Diamonds=5 before cost_Free_Diamonds=15.
    const AnalyticsDiamondsSpentVO spent{20, "t", "x", 15, 5};
    const std::string book = " book_Name=hs1 chapter_Number=2";
    const std::string paid = " cost_Purchase_Diamonds=5 cost_Free_Diamonds=15";
    // 1533 is 2047 without registration_Date (2) and device_id (512). An audio call reports under
    // the same event name but differently: to b alone, with 253 (version added to 252) and with
    // its parameters in another order, hence the separate string.
    const std::string spentOn = "diamonds_spent bs 1533" + book + " cost=20 spent_On_Id=x spent_On_Type=t" + paid;
    const std::string call = "diamonds_spent b 253 spent_On_Type=t spent_On_Id=x cost=20" + paid;
    const auto choice = [&](std::string source, std::string type) {
        return "choice_chosen bs 252" + book + " source=" + source + " price_Tier_Number=3 spent_On_Id=x type=" + type +
               " duration=0";
    };

    // These two sends have to stay above the registration of the chapter proxy. Without a current
    // chapter the breadcrumb carries null for book and chapter, and the audio call leaves both
    // out; the same sends in the rows below then carry hs1 and 2.
    EXPECT_THAT(Send(AnalyticsBreadcrumb, {4}),
                ElementsAre("breadcrumb bs 1023 book_Name=null chapter_Number=null id=4"));
    EXPECT_THAT(Send(AnalyticsSpentDiamondsOnAudioCall, spent), ElementsAre(call));
    facade.Register<CurrentChapterManifestProxy>(chapter);

    // A braced list is evaluated from left to right, so the notifications go out in the order of
    // the rows, and some rows depend on it: the first program outfit also sends
    // social_tutorial_completion, the second one does not. Other neighbours mark a boundary. Five
    // chapters played send an event and six do not; a choice display is reported when one of its
    // choices has a cost, and then lists them all, "a, b".
    const std::vector<std::pair<std::vector<std::string>, std::vector<std::string>>> rows{
        {Send(AnalyticsLobbyLoaded), {"lobby_loaded bs 252"}},
        {Send(AnalyticsBookPreviewWindowOpened, {"hs1", 2}), {"preview_opened bs 2047" + book}},
        {Send(AnalyticsKeysSpentOnChapter, {"hs1", 2}), {"keys_spent bs 1023" + book}},
        {Send(AnalyticsLoadedChapter, chapter), {"chapter_loaded bs 2047" + book}},
        {Send(AnalyticsPlayedThroughChapter, chapter), {"chapter_finished bs 2047" + book}},
        {Send(AnalyticsPlayedToCurrentEndOfBook, chapter), {"book_finished bs 2047" + book}},
        {Send(ChaptersPlayedChanged, 5), {"chapter_finished_5 ba 0"}},
        {Send(ChaptersPlayedChanged, 6), {}},
        {Send(AnalyticsBreadcrumb, {4}), {"breadcrumb bs 1023" + book + " id=4"}},
        {Send(ChoiceShown), {}},
        {Send(AnalyticsStoryChoiceDisplay, {{.id = "a"}, {.id = "b"}}), {}},
        {Send(AnalyticsStoryChoiceDisplay, {{.id = "a"}, {.cost = 9, .id = "b"}}),
         {"choice_displayed bs 252" + book + " choices=a, b"}},
        {Send(AnalyticsStoryChoiceChosen, chosen), {choice("interactive", "dialogue")}},
        {Send(AnalyticsProgramOutfitChosen, outfitChosen),
         {choice("program", "outlook"), "social_tutorial_completion s 0 social_success=1"}},
        {Send(AnalyticsProgramOutfitChosen, outfitChosen), {choice("program", "outlook")}},
        {Send(AnalyticsClosetOutfitChosen, outfitChosen), {choice("closet", "outlook")}},
        {Send(AnalyticsProgramHaircutChosen, haircutChosen), {choice("program", "hair")}},
        {Send(AnalyticsClosetHaircutChosen, haircutChosen), {choice("closet", "hair")}},
        {Send(AnalyticsSpentDiamondsOnChoice, spent), {spentOn}},
        {Send(AnalyticsSpentDiamondsOnOutfit, spent), {spentOn}},
        {Send(AnalyticsSpentDiamondsOnHaircut, spent), {spentOn}},
        {Send(AnalyticsShowCard, {"c", "story", "hs1", 2}), {"card_show bs 252 id=c" + book}},
        {Send(AnalyticsSpentDiamondsOnCard, spent),
         {spentOn, "card_bought bs 1276" + book + " source=story cost=20 spent_On_Id=x" + paid}},
        {Send(AnalyticsSpentDiamondsOnAudioCall, spent), {call + book}},
        {Send(AnalyticsVoiceline, {"Voiceline_buy", "hs1", 2, 9, "x"}),
         {"Voiceline_buy b 252 bookname=hs1 chapter_number=2 price=9 id=x"}},
        {Send(AnalyticsOpenCardCollectionWindow, {"story"}), {"card_collection_open bs 252 source=story"}},
        {Send(AchievementsWindowOpen, "lobby"), {"achievement_window_open bs 252 source=lobby"}},
        {Send(AchievementComplete, {"t", 1, "hs1", 2, "x"}),
         {"achievement_complete bs 252 type=t level=1 id=x" + book}},
        {Send(AchievementComplete, {"t", 1, std::nullopt, std::nullopt, "x"}),
         {"achievement_complete bs 252 type=t level=1 id=x book_Name=null chapter_Number=null"}},
        {Send(AchievementRewardGain, {"t", 1, "x", true, 4}),
         {"achievement_rewards_gain bs 252 type=t level=1 id=x reward=4 adv=True"}},
        {Send(DailyQuestsWindowOpen), {"dailyquest_window_open bs 252"}},
        {Send(DailyQuestsComplete, {"q", 7}), {"dailyquest_complete bs 252 id=q pool_id=7"}},
        {Send(DailyQuestsRewardGain, {{"q", 7}, 4, false}),
         {"dailyquest_rewards_gain bs 252 id=q pool_id=7 adv=False reward=4"}},
        {Send(DailyQuestsRefresh, {"q", 7}), {"dailyquest_refresh bs 252 id=q pool_id=7"}},
        {Send(AnalyticsStoreOpened), {"store_opened bs 252"}},
        {Send(AnalyticsStoreItemClick, {"unlisted", "s"}),
         {"store_item_clicked bs 767 currency=null price=null id=unlisted source=s"}},
        {Send(InstantOfferShown, {"s", "k", "p", "q"}),
         {"instant_offer_shown bs 252 source=s diamonds_Offered_primary=p diamonds_Offered_secondary=q "
          "keys_Offered=k"}},
        {Send(BigPackOfferShown, "s"), {"big_pack_offer_shown bs 252 source=s"}},
        {Send(RewardedAdsSuccess, "s"), {"ads_shown bs 252 source=s reward=3"}},
        {Send(Sale3XBannerShown), {"3xsale_banner_shown bs 60"}},
        {Send(Sale3XIconClicked), {"3xsale_icon_clicked bs 60"}},
        {Send(GlimmerfenPromoWindowShown), {"glimmerfen_promo_shown b 252"}},
        {Send(GlimmerfenPromoLinkOpened), {"glimmerfen_promo_link_opened b 252"}},
        {Send(GlimmerfenPromoWindowDeclined), {"glimmerfen_promo_declined b 252"}},
        {Send(GlimmerfenCrossPromoBannerClick, "s"), {"glimmerfen_promo_banner_click b 252 source=s"}},
        {Send(FirstBookActivationEvent, "hs1"), {"first_book_activation b 12 bookId=hs1"}},
        {Send(TutorialStarted, true), {"tutorial_started b 53"}},
        {Send(TutorialStarted, false), {}},
        {Send(TutorialProgress, true, "2"), {"tutorial_progress b 53 step=2"}},
        {Send(TutorialProgress, false, "2"), {"tutorial_progress_old_players b 53 step=2"}},
        {Send(TutorialFinished, true), {"tutorial_finished b 53"}},
        {Send(FirstLaunchProgress, {1.5f, 2, true}),
         {"first_launch_progress b 517 time=1.5 errorsCount=2 services=True lobby=False reinstall=False"}},
        {Send(AnalyticsGDPRShowData), {"GDPR_show_data bs 783"}},
        {Send(AnalyticsUserGDPRInfoDelete), {"GDPR_delete_data bs 783"}},
    };
    for (const auto& [sent, expected] : rows)
        EXPECT_EQ(sent, expected);

    // TakeEvents folds the defaults into a mask and so hides their order and values. This part
    // reads the raw JSON line to check both.
    facade.SendNotification(AnalyticsLoadedChapter, chapter);
    const auto line = TakeLines().front();
    std::vector<std::string> order;
    for (const auto& [name, value] : line["parameters"].items())
        order.push_back(name);
    // Depends on Json keeping its keys in the order of insertion; a type that sorted them would
    // put book_Name first. The defaults come ahead of the event's own parameters, which is also
    // what the mask in TakeEvents relies on.
    EXPECT_THAT(order, ElementsAre("version", "language", "timestamp", "registration_Date", "progress_Level",
                                   "payment_Status", "device_id", "diamonds", "keys", "purchased_Diamonds",
                                   "free_Diamonds", "book_Name", "chapter_Number"));
    EXPECT_EQ(line["parameters"]["language"], "English");
    EXPECT_EQ(line["user"]["is_developer"], "False");

    // Uses the name of a real topic with a body of another type. The failure has to end as a
    // single logged error that names the topic, and must not escape from SendNotification into the
    // sender.
    facade.SendNotification(Topic<int>{AnalyticsLoadedChapter.name}, 1);
    EXPECT_THAT(TakeLog(LogLevel::Error), ElementsAre(HasSubstr("Troubles logging an event: AnalyticsLoadedChapter")));
}

// Four items are pressed but paidTimes ends at 2, so a pack that is unknown or outside the price
// table must add neither money nor a count.
TEST_F(Analytics, EveryPaidPackCountsWithItsListPriceInTheRecordAndTheUserProperties) {
    LaunchIntoLobby();
    // An offer's own grant of a product outside the price table.
    const PurchaseExecutor offer{
        .product = PurchasedProductType::Diamonds, .diamonds = 5, .originalSku = Sku("9_99_dollars")};
    for (const ShopItemPressedVO& item : {ShopItemPressedVO{Sku("250_diamonds"), "shop"},
                                          {Sku("5_keys"), "instant_Offer"},
                                          {Sku("unknown_pack"), "shop"},
                                          {Sku("9_99_dollars"), "starter_pack_purchase", offer}}) {
        facade.SendNotification(OnShopItemPressed, item);
        Play("wait 0.5");
    }
    // The totals are read after another launch, so they have to have reached the disk and not just
    // the memory of the running game.
    Launch();
    Play("until UILobby/hs1\nwait 1");
    const auto& player = GetPlayerPlaythroughProgressProxy(facade)->playerData();
    // The sum is written in float arithmetic, like the total itself, and compared with a tolerance
    // of a few units in the last place, since 19.99 and 1.99 have no exact binary form.
    EXPECT_FLOAT_EQ(player.totalMoneySpent, 19.99F + 1.99F);
    EXPECT_EQ(player.paidTimes, 2);

    // Empties the log of the launch, so that front() below is the store event and not a line from
    // the start.
    TakeLines();
    facade.SendNotification(AnalyticsStoreOpened);
    const auto line = TakeLines().front();
    // The user properties are strings: 19.99 + 1.99 arrives as "21.98" with two decimals, and the
    // count as "2".
    EXPECT_EQ(line["user"]["paid_amount"], "21.98");
    EXPECT_EQ(line["user"]["paid_times"], "2");
}

TEST_F(Analytics, AnEventThatNamesAParameterTwiceIsNotSent) {
    LaunchIntoLobby();
    using Mediator = AnalyticsMediator;
    const auto analytics = GetAnalyticsMediator(facade);
    // The AppVersion default already writes "version", so the own parameter of that name collides
    // with it. The event is dropped whole and the exception is logged instead of reaching the
    // caller.
    analytics->SendEvent("twice_default", Mediator::Analytics::Backend, Mediator::DefaultParameter::AppVersion,
                         {{"version", "own"}});
    // The same call with a free name shows that the mediator still sends after the dropped event.
    // Its mask is 1, for version alone.
    analytics->SendEvent("once", Mediator::Analytics::Backend, Mediator::DefaultParameter::AppVersion, {{"id", "own"}});
    Wait(0.1);
    EXPECT_THAT(TakeEvents(), ElementsAre("once b 1 id=own"));
    EXPECT_THAT(TakeLog(LogLevel::Exception), ElementsAre(HasSubstr("same name was already added: version")));

    Json joined = {{"book_Name", "hs1"}};
    // Called directly, AppendParameters lets the exception through; a name that is already in the
    // target counts as a duplicate just like one given twice.
    EXPECT_THROW(Mediator::AppendParameters(joined, {{"id", 1}, {"book_Name", "hs2"}}), std::invalid_argument);
}

TEST_F(Analytics, AFirstLaunchReportsUntilTheFirstChapterHasLoaded) {
    Launch();
    // The 45 seconds before the consent are part of the measured first launch, and the count of
    // six progress events below belongs to exactly these waits. Changing the script may change
    // that count.
    Play("until Consent/Accept\nwait 45\ntap Consent/Accept\nuntil UIStory\nwait 2");
    const auto events = TakeEvents();
    // These are prefixes, so "first_launch_started b" would also match an entry for bs, whereas
    // "chapter_loaded bs" demands both services.
    for (const auto* expected :
         {"started_loading", "initial_event", "first_launch_started b", "social_activate_app", "chapter_loaded bs"})
        EXPECT_THAT(events, Contains(StartsWith(expected)));
    EXPECT_THAT(events, Contains(StartsWith("first_launch_progress")).Times(6));
    EXPECT_THAT(events, Contains(HasSubstr("errorsCount=0 services=True lobby=True reinstall=False")));
    // The read above has emptied the log, so these 30 seconds stand alone. The prefix first_launch
    // covers the started event as well as the progress events.
    Play("wait 30");
    EXPECT_THAT(TakeEvents(), Not(Contains(StartsWith("first_launch"))));
}

TEST_F(Analytics, NameTheSystemsLanguageAndTheVersionThatTheGameShows) {
    for (const auto& [system, name] : {std::pair{"C", "English"}, {"de-AT", "German"}, {"ar", "Arabic"}}) {
        SCOPED_TRACE(system);
        // The option has to be set before the launch. The consent is not accepted in any round,
        // which is why the next launch shows it again and the script can wait for it.
        options.device.language = system;
        Launch();
        Play("until Consent/Accept\nwait 1");
        int languages = 0;
        bool initial = false;
        for (const auto& line : TakeLines()) {
            const Json& parameters = line["parameters"];
            if (parameters.contains("language")) {
                EXPECT_EQ(parameters["language"], name) << line["event"];
                ++languages;
            }
            if (parameters.contains("version"))
                EXPECT_EQ(parameters["version"], Device::applicationVersion()) << line["event"];
            initial |= line["event"] == "initial_event";
        }
        // The checks in the loop apply to lines that have the parameter, and would pass on an
        // empty log. The count and the flag make sure that there was something to check.
        EXPECT_GT(languages, 0);
        EXPECT_TRUE(initial);
    }
}

TEST_F(Analytics, ASessionEndsAfterMoreThanFiveMinutesAway) {
    LaunchIntoLobby();
    const auto& sessions = Record(SessionDuration);
    // Plays 600 seconds, stays away for 180, which is under the limit of five minutes, plays
    // another 120 and leaves. The short absence must not end the session, so nothing has been
    // reported yet.
    Play("skip 600\nfocus off\nskip 180\nfocus on\nskip 120\nfocus off");
    EXPECT_THAT(sessions, IsEmpty());
    // Now 360 seconds away exceed the limit. The one session lasts 600 + 120 = 720 seconds; the
    // 180 seconds of the short absence are not part of it.
    Play("skip 360\nfocus on\nwait 6");
    ASSERT_EQ(sessions.size(), 1u);
    EXPECT_NEAR(sessions[0].totalSeconds(), 720, 10);
    const auto events = TakeEvents();
    // The text stops at duration=72 so that any value from 720 up to just under 730 matches, since
    // the frames of the script add a little to the played time.
    for (const auto* expected :
         {"session_duration bs 253 platform=Android duration=72", "social_deactivate_app", "social_activate_app"})
        EXPECT_THAT(events, Contains(StartsWith(expected)));
}

TEST_F(Analytics, LeavingTheGameFromAnOverlayCountsThePlayOnce) {
    LaunchIntoLobby();
    const auto& sessions = Record(SessionDuration);
    Play("skip 60");
    // The offerwall takes the focus as it opens, and the player then leaves the game from it.
    Scene::focusChanged().Emit(false);
    // The focus is lost a second time without having come back. The session still has to end at 60
    // seconds: counting the 70 seconds in the overlay would give 130, and adding the first stretch
    // again would give 190, both far outside the tolerance of 10.
    Play("skip 70\nfocus off\nskip 360\nfocus on\nwait 6");
    ASSERT_EQ(sessions.size(), 1u);
    EXPECT_NEAR(sessions[0].totalSeconds(), 60, 10);
}

}  // namespace
}  // namespace moonvale::test
