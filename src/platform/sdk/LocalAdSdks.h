#pragma once

#include "platform/async/Owner.h"
#include "platform/async/Task.h"
#include "platform/sdk/AdMediationSdk.h"
#include "platform/sdk/OfferwallSdk.h"

namespace moonvale {

/// Base of the advertising stand-ins, which can be made to misbehave as the real services do.
class LocalAdService : public Owner {
public:
    enum class Behaviour {
        Normal,
        /// There is nothing to show.
        Unavailable,
        /// Connecting, loading and showing fail.
        Failing,
        /// Answers take `Lateness` seconds; a video's reward comes half a second after its close.
        Late,
    };
    static constexpr double Lateness = 10;

    Behaviour behaviour = Behaviour::Normal;

protected:
    /// Runs `answer` in the next frame, or late.
    void Answer(std::function<void()> answer) { After(behaviour == Behaviour::Late ? Lateness : 0, std::move(answer)); }
    Task<> After(double seconds, std::function<void()> action);
};

/// Stands in for the ad mediation with a labelled placeholder that can be watched to its end or skipped.
class LocalAdMediationSdk final : public AdMediationSdk, public LocalAdService {
public:
    std::string advertiserId() const override { return {}; }
    void SetNetworkPrivacy(const AdNetworkPrivacy& privacy) override { privacy_ = privacy; }
    const AdNetworkPrivacy& privacy() const { return privacy_; }
    void SetAdvertiserTrackingEnabled(bool) override {}
    void SetMetaData(const std::string&, const std::string&) override {}
    void Start(const std::string&) override { isStarted_ = true; }
    void OnApplicationPause(bool isPaused) override { isPaused_ = isPaused; }

    bool IsRewardedVideoAvailable() const override { return isStarted_ && behaviour != Behaviour::Unavailable; }
    void ShowRewardedVideo(const std::string& placement) override;
    void LoadInterstitial() override;
    void ShowInterstitial() override;

private:
    /// True when the player has watched it to the end.
    Task<bool> PlayPlaceholder(bool isRewarded, float seconds);
    Task<> PlayRewardedVideo();
    Task<> PlayInterstitial();

    AdNetworkPrivacy privacy_;
    bool isStarted_ = false;
    bool isPaused_ = false;
    bool isInterstitialLoaded_ = false;
};

/// Stands in for the offerwall with a wall of one task. As on a phone, the game loses the focus while the wall is open.
class LocalOfferwallSdk final : public OfferwallSdk, public LocalAdService {
public:
    /// The preference that holds the currency on the service's side.
    static constexpr std::string_view BalanceKey = "OfferwallBalance";
    static constexpr int TaskReward = 7;

    void SetUserConsent(bool) override {}
    void Connect(const std::string&) override { Connect(); }
    void Connect() override;
    bool isConnected() const override { return isConnected_; }
    void GetCurrencyBalance() override;
    void SpendCurrency(int amount) override;
    void RequestContent(std::string_view) override;
    bool IsContentReady(std::string_view) const override { return isContentReady_; }
    void ShowContent(std::string_view) override;

private:
    bool isConnected_ = false;
    bool isContentReady_ = false;
};

}  // namespace moonvale
