#pragma once

#include "frame/hub/Command.h"
#include "frame/hub/Proxy.h"
#include "platform/async/Task.h"
#include "platform/json/Record.h"
#include "shop/ads/AdsTopics.h"

namespace moonvale {

/// Both with the source of the request.
inline constexpr Topic<std::string> OnInterstitialShown{"OnInterstitialShown"};
inline constexpr Topic<std::string> OnInterstitialWatched{"OnInterstitialWatched"};

/// Full-screen ads for players who have never paid: decides who gets them, keeps one loaded, and pauses the game while
/// one shows.
class InterstitialAdsProxy final : public Proxy {
public:
    static constexpr std::string_view Name = "InterstitialAdsProxy";
    static constexpr std::string_view LogChannel = "AdMediation.Interstitial";
    static constexpr std::string_view SourceBookPreview = "lobby";

    /// The payload of an "ad_interstitial_config" broadcast.
    struct BroadcastConfig {
        std::optional<std::vector<std::string>> countries;

        BOOST_DESCRIBE_CLASS(BroadcastConfig, (), (countries), (), ())
    };

    explicit InterstitialAdsProxy(Facade& facade);

    /// Once for every lobby load.
    void RefreshInterstitialConfig();
    bool IsActive() const { return isActive_ && !HasPaid(); }
    bool IsReady() const { return isReady_; }
    void LoadInterstitialIfNeeded() const;
    void LoadInterstitial() const;
    void ShowInterstitial(std::string source);

private:
    bool HasPaid() const;
    bool IsCountryListed() const;

    bool isActive_ = false;
    bool isReady_ = false;
    std::string source_;
};
inline constexpr Accessor<InterstitialAdsProxy> GetInterstitialAdsProxy;

/// Shows an interstitial if one is ready before the game has left the state that the request names.
class ShowInterstitialAdCommand final : public Command<ShowInterstitialAd> {
public:
    using Command::Command;
    void Execute(const Notification& notification) override { ShowWhenReady(Body(notification)); }

private:
    Task<> ShowWhenReady(ShowInterstitialAdConfig config);
};

}  // namespace moonvale
