/*
 * Carries a request for a rewarded video to the ad SDK and brings one result back. The mediator
 * keeps the caller's callback and publishes the placement; RewardedAdCommand shows the video,
 * reduces the SDK's events to a result and publishes that; the mediator then counts a reward and
 * calls the callback. The other commands start the SDK and pass on pauses of the app.
 */
#include "shop/ads/AdMediationMediator.h"

#include "lobby/startup/TrelkControllerMediator.h"
#include "platform/async/FrameLoop.h"
#include "platform/device/Device.h"
#include "shop/ads/OfferwallMediator.h"
#include "story/economy/PlayerPlaythroughProgressProxy.h"

namespace moonvale {

AdMediationMediator::AdMediationMediator(Facade& facade, std::shared_ptr<AdMediationSdk> sdk)
    : Mediator(facade, Name), sdk_(std::move(sdk)) {
    Observe(OnRewardedAdResultRecieved, [this](RewardedAdResult result) { Deliver(result); });
}

void AdMediationMediator::WatchRewardedAd(ResultCallback callback, const std::string& placement) {
    // Stored before anything is sent, because the result can come back within this very call.
    // There is room for one waiting callback.
    callback_ = std::move(callback);
    if (isRewardedVideoAvailable())
        SendNotification(WatchRewardedAdRequested, placement);
    else
        Deliver(RewardedAdResult::UNAVAILABLE);
}

void AdMediationMediator::Deliver(RewardedAdResult result) {
    // Only a video watched to its reward is counted. The count goes out as the player's "ads_watched" and travels
    // with their progress; failures, skips and a missing video counted too would show a player whose device never
    // gets a video as one who watches many.
    if (result == RewardedAdResult::REWARDED)
        GetPlayerPlaythroughProgressProxy(facade)->IncreaseSuccessfulAdsCount();
    // The callback is taken out before it runs, so it may ask for the next video itself, and a
    // second result finds nothing to call.
    if (const auto callback = std::exchange(callback_, {}))
        callback(result);
}

void InitializeAdMediationCommand::Execute(const Notification&) {
    GetOfferwallMediator(facade)->Initialize();

    auto& sdk = GetAdMediationMediator(facade)->sdk();
    const bool doNotSell = GetTrelkControllerMediator(facade)->sdk().ccpaPreference() == 1;
    // The privacy settings and metadata are set before Start, so that they are in place when the
    // SDK begins its work.
    sdk.SetNetworkPrivacy({.userConsent = true, .ageRestrictedUser = false, .doNotSell = doNotSell});
    sdk.SetAdvertiserTrackingEnabled(true);
    sdk.SetMetaData("Chartboost_Coppa", "false");
    sdk.SetMetaData("InMobi_AgeRestricted", "false");
    sdk.Start(Device::Setting("AD_MEDIATION_APP_KEY"));
}

void OnApplicationPauseStatusChangedCommand::Execute(const Notification& notification) {
    GetAdMediationMediator(facade)->sdk().OnApplicationPause(Body(notification));
}

void RewardedAdCommand::Execute(const Notification& notification) {
    auto& sdk = GetAdMediationMediator(facade)->sdk();
    watchingState_ = WatchingState::NONE;
    // Connected before the video is shown, so that no event is missed. The handlers use this
    // command's members, so it must live until the result is sent.
    handlers_ = {
        sdk.rewardedVideo.opened.Connect([this] { watchingState_ = WatchingState::OPENED; }),
        sdk.rewardedVideo.rewarded.Connect([this] { OnRewarded(); }),
        sdk.rewardedVideo.closed.Connect([this] { OnClosed(); }),
        sdk.rewardedVideo.showFailed.Connect([this](const AdError&) { SendResult(RewardedAdResult::ERROR); }),
    };
    if (sdk.IsRewardedVideoAvailable())
        sdk.ShowRewardedVideo(Body(notification));
    else
        SendResult(RewardedAdResult::UNAVAILABLE);
}

void RewardedAdCommand::OnRewarded() {
    // The exchange yields the state before this event. After a close the reward completes the pair
    // and is sent; before one it is only noted, and OnClosed sends it.
    if (std::exchange(watchingState_, WatchingState::REWARDED) == WatchingState::CLOSED)
        SendResult(RewardedAdResult::REWARDED);
}

void RewardedAdCommand::OnClosed() {
    if (std::exchange(watchingState_, WatchingState::CLOSED) == WatchingState::REWARDED)
        SendResult(RewardedAdResult::REWARDED);
    else
        AwaitLateReward();
}

Task<> RewardedAdCommand::AwaitLateReward() {
    // Checks at 0, 200, 400, 600, 800 and 1000 ms and gives up at the last. A late reward is sent
    // by OnRewarded, which also resets the state, so the loop ends without a second result.
    for (int waited = 0; watchingState_ == WatchingState::CLOSED; waited += REWARDED_CALLBACK_CHECK_PERIOD) {
        if (waited >= REWARDED_CALLBACK_TIMEOUT)
            co_return SendResult(RewardedAdResult::SKIPPED);
        co_await DelayRealtime(REWARDED_CALLBACK_CHECK_PERIOD / 1000.0);
    }
}

// Everything is reset before the result goes out, as a listener may start the next video at once,
// and clearing afterwards would remove that video's handlers.
void RewardedAdCommand::SendResult(RewardedAdResult result) {
    watchingState_ = WatchingState::NONE;
    handlers_.clear();
    SendNotification(OnRewardedAdResultRecieved, result);
}

}  // namespace moonvale
