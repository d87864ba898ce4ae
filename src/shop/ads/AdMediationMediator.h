#pragma once

#include "frame/hub/AppTopics.h"
#include "frame/hub/Command.h"
#include "frame/hub/Mediator.h"
#include "platform/async/Task.h"
#include "platform/sdk/AdMediationSdk.h"
#include "shop/ads/AdsTopics.h"

namespace moonvale {

enum class RewardedAdResult { ERROR, UNAVAILABLE, REWARDED, SKIPPED };

/// The placement.
inline constexpr Topic<std::string> WatchRewardedAdRequested{"WatchRewardedAd"};
inline constexpr Topic<RewardedAdResult> OnRewardedAdResultRecieved{"OnRewardedAdResultRecieved"};

/// The game's one adapter to the ad-mediation SDK. Videos are asked of `RewardedAdsProxy`, not of this.
class AdMediationMediator final : public Mediator {
public:
    static constexpr std::string_view Name = "AdMediationMediator";
    using ResultCallback = std::function<void(RewardedAdResult)>;

    AdMediationMediator(Facade& facade, std::shared_ptr<AdMediationSdk> sdk);

    AdMediationSdk& sdk() const { return *sdk_; }
    bool isRewardedVideoAvailable() const { return sdk_->IsRewardedVideoAvailable(); }
    void WatchRewardedAd(ResultCallback callback, const std::string& placement);

private:
    void Deliver(RewardedAdResult result);

    std::shared_ptr<AdMediationSdk> sdk_;
    ResultCallback callback_;
};
inline constexpr Accessor<AdMediationMediator> GetAdMediationMediator;

/// Starts the offerwall and the ad mediation. The key is the setting "AD_MEDIATION_APP_KEY".
class InitializeAdMediationCommand final : public Command<InitializeAdMediation> {
public:
    using Command::Command;
    void Execute(const Notification&) override;
};

class OnApplicationPauseStatusChangedCommand final : public Command<OnApplicationPauseStatusChanged> {
public:
    using Command::Command;
    void Execute(const Notification& notification) override;
};

/// Plays a video and turns the SDK's events, in whichever order they come, into one result.
class RewardedAdCommand final : public Command<WatchRewardedAdRequested> {
public:
    /// In milliseconds: how long after its close a video may still report its reward.
    static constexpr int REWARDED_CALLBACK_TIMEOUT = 1000;
    static constexpr int REWARDED_CALLBACK_CHECK_PERIOD = 200;

    using Command::Command;
    void Execute(const Notification& notification) override;

private:
    enum class WatchingState { NONE, OPENED, REWARDED, CLOSED };

    void OnRewarded();
    void OnClosed();
    Task<> AwaitLateReward();
    void SendResult(RewardedAdResult result);

    WatchingState watchingState_ = WatchingState::NONE;
    std::vector<Subscription> handlers_;
};

}  // namespace moonvale
