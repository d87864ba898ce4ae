/*
 * Feeds piggy banks, starter packs, sales and ad settings to the game as live broadcasts and
 * remote config, then checks which of them start, what they pay and that unusable ones do not stop
 * the game. Banks builds a payload, Broadcast wraps it with a type and an id, and Live joins
 * broadcasts and remote config into the text that OpenLobby writes before it launches. The text
 * must therefore be complete before OpenLobby. The bounds of the amounts are checked separately,
 * on the records alone and without a game.
 */
#include "services/analytics/AnalyticsTopics.h"
#include "services/support/SupportCodeHelper.h"
#include "shop/ShopTest.h"
#include "shop/ads/AdsWindow.h"
#include "shop/ads/InterstitialAdsProxy.h"
#include "shop/offers/GlimmerfenPromo.h"
#include "shop/offers/MultiOfferProxy.h"
#include "shop/offers/SaleHelperProxy.h"
#include "shop/offers/SaleWindows.h"
#include "shop/piggybank/PiggyBankProxy.h"

namespace moonvale::test {

using namespace testing;
using Offers = ShopTest;
using RewardType = PiggyBankProxy::RewardType;

namespace {

// The default id "one" is the one that the tests later pass to PiggyBankWasActivated.
Json Broadcast(const std::string& type, const Json& payload, const std::string& id = "one") {
    return {{"type", type}, {"id", id}, {"payload", payload}};
}

// Takes the remote config by value because it switches on the starter pack and the sale in it,
// whatever the caller set for those two keys.
std::string Live(const std::vector<Json>& broadcasts, Json remoteConfig = Json::object()) {
    remoteConfig["starter_pack"] = remoteConfig["sale_3x_enabled"] = true;
    return DumpJson({{"remoteConfig", remoteConfig}, {"broadcasts", broadcasts}});
}

Json Banks(int totalSize, std::vector<int> rewards = {1, 2}) {
    // The first group is a decoy: its size of 7 would show up if the game chose a bank for the
    // wrong payment group. The 4.2 days test the rounding, since the game must show 5 days left.
    return ToJson(PiggyBankPaymentGroups{{{.paymentGroups = {3}, .totalSize = 7},
                                          {.paymentGroups = {0},
                                           .totalSize = totalSize,
                                           .totalDays = 4.2,
                                           .checkpoints = {100, 200},
                                           .checkpointRewards = std::move(rewards),
                                           .rewardNewBookOpened = 10}}});
}

/// Reads every number of a record that comes from outside with each kind of value, in an otherwise sound record.
template <class T>
void ExpectEveryAmountBounded() {
    const Json sound = ToJson(T{});
    // The member pointer is unnamed because only its type matters. Innermost looks through lists
    // and optionals, so a list of whole numbers is tested by its elements.
    ForEachField<T>([&]<class Field, class Owner>(std::string_view key, Field Owner::*, const FieldMarks& marks) {
        using Number = typename json_detail::Innermost<Field>::type;
        if constexpr (std::is_arithmetic_v<Number> && !std::same_as<Number, bool>) {
            const std::string where = boost::core::demangle(typeid(T).name()) + "." + std::string(key);
            // A number without a declared bound fails here. The assertion leaves just this lambda,
            // so the record's remaining fields are still checked.
            ASSERT_GE(marks.most, 0) << where << " has no bound";
            // What is neither a plain number nor an optional one is taken for a list, and its test
            // value is wrapped in an array below.
            constexpr bool isList = !std::is_arithmetic_v<Field> && !json_detail::Optional<Field>;
            const bool isWhole = std::is_integral_v<Number>;
            const auto most = static_cast<std::int64_t>(marks.most);
            // Zero and the cap itself are read, one below and one above are refused. The huge
            // value exceeds the range of a signed 64-bit integer and could turn negative in a
            // careless conversion. With a cap of 100 the fraction is 25.25: within bounds, so its
            // refusal by a whole-number field is due to the fraction alone.
            for (const auto& [value, isRead] : {std::pair{Json(-1), false},
                                                {Json(0), true},
                                                {Json(most), true},
                                                {Json(most + 1), false},
                                                {Json(9'900'000'000'000'000'000U), false},
                                                {Json(marks.most / 4 + 0.25), !isWhole},
                                                {Json("5"), false},
                                                {Json::object(), false}}) {
                // A fresh copy for each value keeps the rest of the record sound, so a refusal can
                // be blamed on this one field.
                Json read = sound;
                read[std::string(key)] = isList ? Json::array({value}) : value;
                bool isAccepted = true;
                try {
                    FromJson<T>(read);
                } catch (const JsonShapeError&) {
                    // Other exception types are not caught and fail the test: a bad amount must be
                    // reported as a shape error.
                    isAccepted = false;
                }
                EXPECT_EQ(isAccepted, isRead) << where << " = " << DumpJson(read[std::string(key)]);
            }
        }
    });
}

}  // namespace

TEST(OutsideAmounts, AreWholeNotNegativeAndWithinTheirCapOrTheRecordIsRefused) {
    ExpectEveryAmountBounded<PiggyBankConfigVO>();
    ExpectEveryAmountBounded<DailyAdsConfig>();
    ExpectEveryAmountBounded<StarterPackConfig>();
    ExpectEveryAmountBounded<GlimmerfenPromoConfigVO>();
    ExpectEveryAmountBounded<SupportCodePayloadVO>();
}

TEST_F(Offers, UnusableBroadcastsAreLoggedAndSkippedAndTheGameStarts) {
    // Well-formed JSON that makes no sense as an offer: a bank with two checkpoints and no
    // rewards, a sale that ends the day it starts, a null list of countries.
    const std::map<std::string, Json> absurd{
        {"piggy_bank", Banks(300, {})},
        {"starter_pack", {{"duration", 0}, {"sku", "x"}, {"maxDiamonds", 999}, {"maxHoursAfterRegistration", 999}}},
        {"Sale3x", {{"startTime", "2026-03-05"}, {"endTime", "2026-03-05"}}},
        {"ad_interstitial_config", {{"countries", nullptr}}},
        {"glimmerfen_promo", {{"distribution", 1}}},
        {"glimmerfen_promo_banners", {{"lobbyBannerEnabled", true}}},
    };
    // The first four payloads are sent alike for each type. The last, a null, is a marker that the
    // loop below replaces with the absurd payload of that type.
    for (const Json& payload : {Json(""), Json("{broken"), Json::array({1}), Json::object(), Json()}) {
        SCOPED_TRACE(DumpJson(payload));
        std::vector<Json> broadcasts;
        for (const auto& [type, absurdPayload] : absurd)
            broadcasts.push_back(Broadcast(type, payload.is_null() ? absurdPayload : payload));
        OpenLobby(Live(broadcasts));

        Play("expect UILobby/lobbyBanner\nabsent UITopMenu/backButton");
        EXPECT_FALSE(GetPiggyBankProxy(facade)->IsActive());
        EXPECT_FALSE(GetMultiOfferProxy(facade)->GetStarterPack().WasActivated());
        EXPECT_FALSE(GetSaleHelperProxy(facade)->IsSaleActive());
        EXPECT_FALSE(GetInterstitialAdsProxy(facade)->IsActive());
        auto log = TakeLog(LogLevel::Warning);
        // Warnings and errors are put together because the check is that each offer's failure is
        // logged, not at which of the two levels.
        std::ranges::copy(TakeLog(LogLevel::Error), std::back_inserter(log));
        for (const auto* offer : {"piggy", "starter_pack", "Sale3x", "ad_interstitial", "glimmerfen promo", "banners"})
            EXPECT_THAT(log, Contains(HasSubstr(offer)));
    }
}

TEST_F(Offers, ThePiggyBankFillsToItsBrimAndPaysItsCheckpointsInOrder) {
    // The broadcast and the remote config disagree on the size, 9999 against 300. The assertion on
    // 300 shows that the remote config wins.
    OpenLobby(Live({Broadcast("piggy_bank", Banks(9999))}, {{"piggy_bank", Banks(300)}}));
    const auto bank = GetPiggyBankProxy(facade);
    ASSERT_EQ(bank->GetTotalPiggyBankSize(), 300) << "the test's bank for the player's payment group";
    EXPECT_EQ(bank->GetDaysLeft(), 5);
    const auto& milestones = Record(AnalyticsPiggyBankMilestone);
    const auto& added = Record(PiggyBankDiamondsAddedNotification);

    // The second "hs1" adds nothing, as a book counts once: two books at 10 give 20. The Daily
    // reward has no value in this bank, so it leaves a warning and no diamonds.
    for (const auto* book : {"hs1", "hs1", "ll1"})
        bank->AddRewardFor(RewardType::NewBookOpened, book);
    bank->AddRewardFor(RewardType::Daily);
    EXPECT_THAT(TakeLog(LogLevel::Warning), Contains(HasSubstr("Unknown reward value or type ( Daily)")));
    bank->AddDiamonds(230);
    EXPECT_TRUE(bank->CheckpointAvailable(0));
    // The bank holds 20 + 230 = 250, past the second checkpoint at 200, yet that one stays closed
    // until the first is claimed.
    EXPECT_FALSE(bank->CheckpointAvailable(1));
    // With 250 of 300 the bank is not full, and buying it out early is refused with an exception.
    EXPECT_THROW(bank->StartPiggyBankPurchase(), std::logic_error);
    EXPECT_FALSE(player().hasBoughtSomething) << "a refused buy-out touches nothing";

    // One call claims one checkpoint, so two calls pay 1 + 2 and the wallet goes from 100 to 103.
    bank->ClaimAvailableCheckpointReward();
    bank->ClaimAvailableCheckpointReward();
    EXPECT_EQ(wallet().freeDiamonds(), 103);
    // Added to the 250 already there, this would overflow an int; the bank must stop at 300
    // instead.
    bank->AddDiamonds(std::numeric_limits<int>::max());
    EXPECT_EQ(bank->GetCollectedDiamondsCount(), 300);
    EXPECT_THAT(added, ElementsAre(10, 10, 230, _));
    EXPECT_THAT(milestones, ElementsAre(FieldsAre(1, 0), FieldsAre(3, 0)));

    // Its days run out while the game is closed.
    options.device.now = *options.device.now + TimeSpan::FromDays(5);
    Launch();
    Play("until UILobby/hs1\nwait 1\nabsent UITopMenu/backButton\nabsent UISidebarIcons/piggyBankButton");
    EXPECT_FALSE(GetPiggyBankProxy(facade)->IsActive());
}

TEST_F(Offers, NoRewardFromOutsideLowersTheWallet) {
    // Four ways to be wrong: negative, fractional, text, and beyond the signed 64-bit range.
    for (const Json& reward : {Json(-70), Json(2.5), Json("3"), Json(9'900'000'000'000'000'000U)}) {
        SCOPED_TRACE(DumpJson(reward));
        Json banks = Banks(300);
        // Index 1 is the bank for the player's own payment group; the decoy at index 0 stays as it
        // was. One bad reward is enough for the whole payload to be refused.
        banks["paymentGroups"][1]["checkpointRewards"] = {reward, 3};
        OpenLobby(Live({Broadcast("piggy_bank", banks)}, {{"daily_ads_config", {{"rewardDiamonds", reward}}}}));
        const auto bank = GetPiggyBankProxy(facade);
        EXPECT_FALSE(bank->PiggyBankWasActivated("one"));
        const int diamonds = wallet().totalDiamonds();
        // Without an active bank, filling it and claiming from it must leave the wallet alone.
        bank->AddDiamonds(150);
        bank->ClaimAvailableCheckpointReward();
        EXPECT_EQ(wallet().totalDiamonds(), diamonds);

        // The daily video keeps its default reward.
        Play(R"(tap UIAdsButtonPanel/button
                until UIAds/rewardText +4
                tap UIAds/watchVideoButton
                until AdPlaceholder/finish
                tap AdPlaceholder/finish
                gone UIRewardAnimation)");
        EXPECT_EQ(wallet().totalDiamonds() - diamonds, AdsWindowMediator::DefaultAdsConfig.rewardDiamonds);
        EXPECT_THAT(TakeLog(LogLevel::Error), AllOf(Contains(HasSubstr("Cannot parse broadcast payload")),
                                                    Contains(HasSubstr("for key 'daily_ads_config'"))));
    }
}

TEST_F(Offers, ThePiggyBanksDaysAreLowerCasedExceptWhereNounsKeepTheirCapital) {
    // The 4.2 days are rounded up to 5. English shows the unit in lower case, German keeps "Tage"
    // because it is a noun.
    for (const auto& [language, days] : {std::pair{"en", "5 days"}, {"de", "5 Tage"}}) {
        options.device.language = language;
        OpenLobby(Live({Broadcast("piggy_bank", Banks(300))}, {{"piggy_bank", Banks(300)}}));
        Play("tap UIPiggyBankPromoWindow/button\nback\ngone UIPiggyBankInfoWindow");
        Play(std::string("expect UISidebarIcons/piggyBankButton/timerRoot =") + days);
    }
}

TEST_F(Offers, ABankWithUnevenCheckpointsAndAStarterPackForAnOldHandNeverStart) {
    // One reward for two checkpoints makes the bank invalid. The starter pack is refused for
    // another reason: this player first opened the game ten days ago.
    OpenLobby(Live({Broadcast("piggy_bank", Banks(300, {1})), Broadcast("starter_pack", {{"sku", "x"}})}));
    Play("logged Invalid piggy bank config loaded one");
    EXPECT_FALSE(GetPiggyBankProxy(facade)->PiggyBankWasActivated("one"));
    EXPECT_EQ(GetMultiOfferProxy(facade)->GetStarterPack().GetStatus(), StarterPackStatus::Finished);
}

TEST_F(Offers, ABankWithoutRoomIsOverAsItStartsAndThatIsNoError) {
    // A size of zero is full from the start: the bank counts as activated, is not active, and must
    // leave no error about it in the log.
    OpenLobby(Live({Broadcast("piggy_bank", Banks(0))}));
    Play("wait 1");
    EXPECT_TRUE(GetPiggyBankProxy(facade)->PiggyBankWasActivated("one"));
    EXPECT_FALSE(GetPiggyBankProxy(facade)->IsActive());
    EXPECT_THAT(TakeLog(LogLevel::Error), Not(Contains(HasSubstr("piggy bank"))));
}

TEST_F(Offers, TheSaleButtonOpensThePanelAndLeavesWithTheSale) {
    // The end is 14:01 at two hours ahead of UTC, which is 12:01 UTC. The script waits until the
    // timer shows less than a minute, so the sale runs out while the test is watching.
    OpenLobby(Live({Broadcast("Sale3x", {{"startTime", "2026-03-02"}, {"endTime", "2026-03-02T14:01:00+02:00"}})}));
    Play("back\ngone UISaleWelcomeOfferPanel");
    GetSaleButtonPanelMediator(facade)->ActivateLobbyIfSaleIsActive();
    // The tap has to come while the button still exists; the last step then waits for the sale's
    // end to remove it.
    Play(
        "until UISaleButtonPanel/timerText 00:00:\ntap UISaleButtonPanel/button\nuntil UISaleWelcomeOfferPanel\n"
        "gone UISaleButtonPanel");
}

TEST_F(Offers, TheSalePanelCountsItsPacksInThePlayersLanguage) {
    // The language is a device option and the game is launched anew for each one, with the sale
    // still running.
    for (const auto& [language, sold] : {std::pair{"en", "sold so far"}, {"de", "schon verkauft"}}) {
        options.device.language = language;
        OpenLobby(Live({Broadcast("Sale3x", {{"startTime", "2026-03-02"}, {"endTime", "2026-03-03"}})}));
        Play(std::string("until UISaleWelcomeOfferPanel/smallPack/packsSoldText ") + sold);
    }
}

}  // namespace moonvale::test
