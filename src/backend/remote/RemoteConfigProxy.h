/*
 * Names the remote keys and puts an interface between the game and the configuration service.
 * RemoteConfigMediator holds the interface, while RemoteConfigProxy implements it by forwarding to
 * one service object that it owns. The proxy adds the built-in defaults and the settings used for
 * each fetch. Defaults are set first, then values are fetched and activated, and lookups follow.
 */
#pragma once

#include "frame/hub/Proxy.h"
#include "platform/sdk/RemoteConfigService.h"

namespace moonvale {

// These strings are the lookup keys themselves. The defaults table and the readers share them, so
// a changed string moves both at once, and a value published under the old key is no longer found.
struct RemoteConfigNames {
    static constexpr const char* TestAB = "test_ab";
    static constexpr const char* Sale3xEnabled = "sale_3x_enabled";
    static constexpr const char* LobbyBooksOrder = "lobby_books_order";
    static constexpr const char* FirstBooksConfig = "first_books_config";
    static constexpr const char* AdsPlacement = "ads_placement";
    static constexpr const char* TutorialEnabled = "tutorial_enabled";
    static constexpr const char* InterstitialAds = "interstitial_ads";
    static constexpr const char* PiggyBank = "piggy_bank";
    static constexpr const char* StarterPackIsEnabled = "starter_pack";
    static constexpr const char* AdSegmentsConfig = "ad_segments_config";
    static constexpr const char* DailyAdsConfig = "daily_ads_config";
};

/// What the game needs of a remote-configuration service.
class IRemoteConfig {
public:
    using Values = RemoteConfigService::Values;

    virtual ~IRemoteConfig() = default;

    virtual const Values& defaultValues() const = 0;
    virtual DateTime fetchTime() const = 0;
    virtual LastFetchStatus lastStatus() const = 0;
    virtual std::string failureReason() const = 0;
    // Returns a mutable reference, so a caller can adjust the settings in place before a fetch.
    virtual ConfigSettings& settings() = 0;
    virtual std::vector<std::string> keys() const = 0;
    // The result carries its source along with its text, which lets the mediator tell a remote
    // value from a default or a missing one.
    virtual ConfigValue GetValue(const std::string& key) const = 0;

    // Separate from fetching: the mediator awaits this after the fetch step, even when that step
    // was skipped.
    virtual Task<bool> ActivateFetchedAsync() = 0;
    virtual Task<> SetDefaultsAsync(Values defaultValues) = 0;
    /// Fetches unless the values are younger than `cacheLifetime`.
    virtual Task<> FetchAsync(TimeSpan cacheLifetime) = 0;
};

/// The built-in defaults, and the way to the service. Read values through `RemoteConfigMediator`.
class RemoteConfigProxy final : public Proxy, public IRemoteConfig {
public:
    static constexpr std::string_view Name = "RemoteConfigProxy";

    explicit RemoteConfigProxy(Facade& facade) : Proxy(facade, Name) {}

    const Values& defaultValues() const override;
    DateTime fetchTime() const override { return service_.fetchTime(); }
    LastFetchStatus lastStatus() const override { return service_.lastStatus(); }
    std::string failureReason() const override { return service_.failureReason(); }
    ConfigSettings& settings() override { return settings_; }
    std::vector<std::string> keys() const override { return service_.keys(); }
    ConfigValue GetValue(const std::string& key) const override { return service_.GetValue(key); }

    Task<bool> ActivateFetchedAsync() override;
    Task<> SetDefaultsAsync(Values defaultValues) override;
    // Passes the proxy's own settings_, so changes made through settings() reach fetches started
    // afterwards.
    Task<> FetchAsync(TimeSpan cacheLifetime) override { return service_.FetchAsync(cacheLifetime, settings_); }

private:
    RemoteConfigService service_;
    ConfigSettings settings_;
};

inline constexpr Accessor<RemoteConfigProxy> GetRemoteConfigProxy;

}  // namespace moonvale
