/*
 * Drives rewarded videos, interstitials, the offerwall, the tracking popup and the ad segments,
 * and checks what reaches the wallet. Most cases launch the game through the ShopTest fixture, set
 * how a local ad service behaves with a script line such as "ads late" or "offerwall failing",
 * then play the player's taps and compare wallet, time scale or log. The balance held by the
 * offerwall service lives in Preferences, so a test writes it there before the step that makes the
 * game ask for it. The segment case runs without a game.
 */
#include "frame/common/Amounts.h"
#include "platform/sdk/LocalAdSdks.h"
#include "services/analytics/AnalyticsTopics.h"
#include "shop/ShopTest.h"
#include "shop/ads/AdSegmentsConfig.h"
#include "shop/ads/InterstitialAdsProxy.h"
#include "shop/ads/OfferwallMediator.h"
#include "shop/ads/RewardedAdsProxy.h"
#include "shop/ads/UIAdsTrackingPopup.h"
#include "story/audio/AudioMediators.h"

namespace moonvale::test {

using namespace testing;
using Ads = ShopTest;

TEST_F(Ads, OnlyAWatchedVideoPaysAndTheGameGoesOnAfterEveryOutcome) {
    OpenLobby(R"({"remoteConfig": {"ads_placement": "b"}})");
    const std::string finish = "until AdPlaceholder/finish\ntap AdPlaceholder/finish";
    const std::string message = "until UICommonMessagePanel/message no video\nback";
    const auto& placements = Record(RewardedAdsSuccess);
    const auto music = GetMusicPlayerMediator(facade)->player->audioSource().group();

    // "normal" and "late" pay once the video is finished. A skipped video opens but pays nothing,
    // while "failing" and "unavailable" end in the message panel without the placeholder.
    for (const auto& [behaviour, script, isPaid] : {std::tuple{"normal", finish, true},
                                                    {"late", finish, true},
                                                    {"normal", "tap AdPlaceholder/skip", false},
                                                    {"failing", message, false},
                                                    {"unavailable", message, false}}) {
        SCOPED_TRACE(behaviour + (": " + script));
        // One game plays all five rounds, so amounts are compared with the start of the round: the
        // second round already begins 6 diamonds richer.
        const int diamonds = wallet().freeDiamonds();
        const int watched = player().adsWatchedSuccesfully;
        int callbacks = 0;
        Play(std::string("ads ") + behaviour);
        // Both callbacks raise the same counter, so a paid round must end at 2 and an unpaid one
        // at 0.
        GetRewardedAdsProxy(facade)->Show(6, "Achievement", [&] { ++callbacks; }, [&] { ++callbacks; });
        if (script != message) {
            Play("until AdPlaceholder");
            EXPECT_EQ(FrameLoop::timeScale(), 0);
            EXPECT_EQ(music->decibels(), MusicMixerGroupMediator::DisabledVolume);
            // A second request during a running video must be refused. If it paid, the difference
            // below would be 106 instead of 6, and a "DailyAds" entry would join the recorded
            // placements.
            GetRewardedAdsProxy(facade)->Show(100, "DailyAds");
            Play("logged while another ad is playing");
        }
        Play(script + "\nwait 1.2\ngone UIRewardAnimation\nabsent UICommonMessagePanel");

        EXPECT_EQ(wallet().freeDiamonds() - diamonds, isPaid ? 6 : 0);
        EXPECT_EQ(player().adsWatchedSuccesfully - watched, isPaid ? 1 : 0);
        EXPECT_EQ(callbacks, isPaid ? 2 : 0);
        EXPECT_EQ(FrameLoop::timeScale(), 1);
        EXPECT_EQ(music->decibels(), MusicMixerGroupMediator::EnabledVolume);
    }
    // Five rounds, but two paid videos, hence two records. The suffix comes from the
    // "ads_placement" value in the remote config.
    EXPECT_THAT(placements, ElementsAre("Achievement_b", "Achievement_b"));
}

TEST_F(Ads, AnInterstitialThatIsLateOrFailsIsNotShownAndPausesNothing) {
    Prepare(R"({"remoteConfig": {"interstitial_ads": true}})");
    Launch();
    Play(
        "wait 0.02\nads late\nuntil UILobby/ll1\ntap UILobby/ll1\ntap UIBookPreviewWindow/playAnewButton\n"
        "until UIStory/message\nwait 11\nabsent AdPlaceholder");
    EXPECT_THAT(TakeLog(LogLevel::Warning), Contains(EndsWith("not correct for it: Chapter")));
    // The late ad has arrived by now. This must hold for the second half, which is about an ad
    // that is ready and fails while it is being shown.
    ASSERT_TRUE(GetInterstitialAdsProxy(facade)->IsReady());

    Play("ads failing");
    facade.SendNotification(ShowInterstitialAd, {"lobby", std::string(GameState::Chapter)});
    Play("wait 0.5\nabsent AdPlaceholder");
    EXPECT_THAT(TakeLog(LogLevel::Warning), Contains(HasSubstr("Interstitial ad showing failed. Error 1:")));
    EXPECT_EQ(FrameLoop::timeScale(), 1);
}

TEST_F(Ads, TheOfferwallReconnectsAndPaysEachUnitOnce) {
    Prepare("{}");
    // Written before the launch, so the 5 diamonds are already waiting at the first connection.
    // They arrive once the wall recovers: 100 + 5 = 105.
    Preferences::SetInt(LocalOfferwallSdk::BalanceKey, 5);
    Launch();
    Play(
        "wait 0.02\nofferwall failing\nuntil UILobby/hs1\ntap UITopMenu/shopButton\nwait 11\n"
        "poke UIShop/offerwallButton\nabsent Offerwall\nofferwall normal\nuntil UITopMenu/diamonds =105\n"
        "wait 0.5\nabsent UIRewardAnimation");
    EXPECT_TRUE(GetOfferwallMediator(facade)->isOfferwallAvailable());

    Preferences::SetInt(LocalOfferwallSdk::BalanceKey, 7);
    // Two returns to the game ask twice for the same balance while the answers are slow. Paid
    // once, 105 becomes 112; paid for both answers it would be 119.
    Play("offerwall late\nfocus on\nfocus on\nuntil UIRewardAnimation/rewardAmount +7\nwait 30");
    EXPECT_EQ(wallet().freeDiamonds(), 112);

    // A balance larger than the wall can earn is left on the service.
    Preferences::SetInt(LocalOfferwallSdk::BalanceKey, Amounts::MostDiamonds + 1);
    Play("focus on\nwait 30\nlogged more than it can earn");
    EXPECT_EQ(wallet().freeDiamonds(), 112);
    // The untouched balance shows that the refusal came before anything was spent on the service.
    EXPECT_EQ(Preferences::GetInt(LocalOfferwallSdk::BalanceKey), Amounts::MostDiamonds + 1);
}

TEST_F(Ads, TheOfferwallCreditsWhatWasSpentWhileItsAnswersCross) {
    OpenLobby();
    Play("offerwall late\nwait 30");
    const int before = wallet().freeDiamonds();
    Preferences::SetInt(LocalOfferwallSdk::BalanceKey, 7);
    // The first balance is spent while the wall grows and a second balance, already larger, is on its way.
    Play("focus on\nwait 5\nfocus on\nwait 6");
    // This replaces the balance rather than adding to it, so 14 is all there is to earn. Crediting
    // the answers of 7 and 14 in full would give 21.
    Preferences::SetInt(LocalOfferwallSdk::BalanceKey, 14);
    Play("wait 60\nfocus on\nwait 60");
    EXPECT_EQ(wallet().freeDiamonds(), before + 14);
    EXPECT_EQ(Preferences::GetInt(LocalOfferwallSdk::BalanceKey), 0);
}

TEST_F(Ads, TheTrackingPopupIsAwaitedUntilItIsConfirmed) {
    OpenLobby();
    const auto confirmed = GetUIAdsTrackingPopupMediator(facade)->ShowAndWait();
    Play("wait 1\nlegible\nback");
    // The back key must neither close the popup nor complete the wait; the confirm button does
    // both.
    EXPECT_FALSE(confirmed.done());
    Play("tap UIAdsTrackingPopup/confirmButton\ngone UIAdsTrackingPopup");
    EXPECT_TRUE(confirmed.done());
}

TEST(AdSegments, AValueBelongsToTheLowestSegmentThatHoldsIt) {
    auto config = FromJsonText<AdSegmentsConfig>(ToJsonText(AdSegmentsConfig::GetDefault()));
    // Reversed, the list no longer runs from low to high, so a lookup that took the first match in
    // list order could pass for the wrong reason no longer.
    std::ranges::reverse(config.segments);
    // 2.99 and 3.0 sit on either side of a border: the border value itself belongs to the upper
    // segment, Low2.
    for (const auto& [value, name] : {std::pair{2.99F, "Low1"}, {3.0F, "Low2"}, {100.0F, "Huge"}})
        EXPECT_EQ(config.GetSegment(value), name);
}

}  // namespace moonvale::test
