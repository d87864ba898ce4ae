#pragma once

#include <string>

#include "platform/Signal.h"

namespace moonvale {

struct AdError {
    int code = 0;
    std::string description;
};

struct AdNetworkPrivacy {
    bool userConsent = false;
    bool ageRestrictedUser = false;
    bool doNotSell = false;
};

/// The service behind rewarded videos and interstitials. Its events arrive on the main thread.
class AdMediationSdk {
public:
    virtual ~AdMediationSdk() = default;

    /// Empty when the device gives none.
    virtual std::string advertiserId() const = 0;
    /// These three reach the networks behind the mediation, and come before `Start`.
    virtual void SetNetworkPrivacy(const AdNetworkPrivacy& privacy) = 0;
    virtual void SetAdvertiserTrackingEnabled(bool isEnabled) = 0;
    virtual void SetMetaData(const std::string& key, const std::string& value) = 0;
    virtual void Start(const std::string& applicationKey) = 0;
    virtual void OnApplicationPause(bool isPaused) = 0;

    virtual bool IsRewardedVideoAvailable() const = 0;
    /// An empty placement is the default one.
    virtual void ShowRewardedVideo(const std::string& placement) = 0;
    virtual void LoadInterstitial() = 0;
    virtual void ShowInterstitial() = 0;

    /// `rewarded` may come before or after `closed`.
    struct {
        Signal<> opened;
        Signal<> rewarded;
        Signal<> closed;
        Signal<const AdError&> showFailed;
    } rewardedVideo;

    struct {
        Signal<> ready;
        Signal<> opened;
        Signal<> showSucceeded;
        Signal<> closed;
        Signal<const AdError&> loadFailed;
        Signal<const AdError&> showFailed;
    } interstitial;
};

}  // namespace moonvale
