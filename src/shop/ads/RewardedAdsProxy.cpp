/*
 * Carries one rewarded video from request to payout. `Show` stores the request and fades in the
 * reward animation, then pauses the game, mutes the music and starts the video. `OnResult` grants
 * the reward or closes the animation, and then undoes the pause and the mute. The fields hold a
 * single request, which `adInProgress_` protects from being overwritten.
 */
#include "shop/ads/RewardedAdsProxy.h"

#include "backend/remote/RemoteConfigMediator.h"
#include "backend/remote/RemoteConfigProxy.h"
#include "cloudsave/CloudSaveTopics.h"
#include "frame/common/Tolva.h"
#include "frame/windows/messages/CommonMessagePanel.h"
#include "platform/Log.h"
#include "platform/async/FrameLoop.h"
#include "services/analytics/AnalyticsTopics.h"
#include "shop/ads/AdMediationMediator.h"
#include "story/audio/AudioMediators.h"
#include "story/economy/PlayerMonetaryDataProxy.h"
#include "story/stage/RewardAnimation.h"

namespace moonvale {

void RewardedAdsProxy::Show(int reward, std::string_view placement, Callback successCallback,
                            Callback successAnimationCompletedCallback) {
    // A refused request is dropped, not queued, and its callbacks never run.
    if (adInProgress_)
        return Tolva::LogError("You're trying to show an ad while another ad is playing");

    const auto suffix =
        GetRemoteConfigMediator(facade)->GetValueFromRemoteConfig(RemoteConfigNames::AdsPlacement).value_or("");
    reward_ = reward;
    placement_ = placement;
    // A remote suffix "b" turns "DailyAds" into "DailyAds_b". The joined name goes to the ad SDK
    // and to the success notification alike.
    if (!placement_.empty() && !suffix.empty())
        placement_ += "_" + suffix;
    successCallback_ = std::move(successCallback);
    successAnimationCompletedCallback_ = std::move(successAnimationCompletedCallback);
    adInProgress_ = true;

    // Without a video the outcome goes straight to `OnResult`, which also frees the request, so
    // this test must follow the assignment of `adInProgress_`.
    if (!GetAdMediationMediator(facade)->isRewardedVideoAvailable())
        return OnResult(RewardedAdResult::UNAVAILABLE);
    isFadingIn_ = true;
    GetRewardAnimationMediator(facade)->FadeIn(Guard([this] {
        // From here on the request can no longer be abandoned; only `OnResult` ends it.
        isFadingIn_ = false;
        GetMusicMixerGroupMediator(facade)->Mute();
        FrameLoop::SetTimeScale(0);
        GetAdMediationMediator(facade)->WatchRewardedAd(Guard([this](RewardedAdResult result) { OnResult(result); }),
                                                        placement_);
    }));
}

void RewardedAdsProxy::AbandonIfTheVideoHasNotStarted() {
    // True only during the fade-in, before music or time scale were touched, so resetting the
    // request is enough.
    if (!std::exchange(isFadingIn_, false))
        return;
    successCallback_ = {};
    successAnimationCompletedCallback_ = {};
    adInProgress_ = false;
}

void RewardedAdsProxy::OnResult(RewardedAdResult result) {
    // Whatever a caller's callback throws, the game must not stay paused.
    RunGuarded([&] {
        if (result == RewardedAdResult::REWARDED)
            return Grant();
        GetRewardAnimationMediator(facade)->FadeOutAndClose();
        // A player who skipped the video gets no message.
        if (result != RewardedAdResult::SKIPPED)
            GetCommonMessagePanelMediator(facade)->SetMessageFromKey("#no_ads", true, {}, true);
    });
    GetMusicMixerGroupMediator(facade)->Unmute();
    FrameLoop::SetTimeScale(1);
    // Cleared after the callbacks, so a `Show` called directly from a success callback is still
    // refused.
    adInProgress_ = false;
}

void RewardedAdsProxy::Grant() {
    const auto animation = GetRewardAnimationMediator(facade);
    if (reward_ == 0) {
        animation->FadeOutAndClose();
    } else {
        const auto wallet = GetPlayerMonetaryDataProxy(facade);
        // Read before the diamonds are added, as the animation needs both the old and the new
        // total.
        const int before = wallet->totalDiamonds();
        wallet->AddDiamonds(reward_, false);
        SendNotification(SynchronizeGameState, SynchronizationRequestConfig::Important());
        animation->ShowReward(before, wallet->totalDiamonds(), std::exchange(successAnimationCompletedCallback_, {}));
    }
    SendNotification(RewardedAdsSuccess, placement_);
    Invoke(std::exchange(successCallback_, {}));
}

}  // namespace moonvale
