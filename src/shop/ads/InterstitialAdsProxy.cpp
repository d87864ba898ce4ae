/*
 * Turns the ad SDK's interstitial events into a ready flag, notifications and a paused clock, and
 * picks the players who get such ads. The ready event sets the flag, which keeps
 * `LoadInterstitialIfNeeded` from loading again; a successful show clears it and loads the next
 * ad. The command at the end ties a show to the game state named in its request.
 */
#include "shop/ads/InterstitialAdsProxy.h"

#include "backend/config/BroadcastsProxy.h"
#include "backend/config/ConfigServerDataProxy.h"
#include "backend/remote/ABTests.h"
#include "frame/common/StringExtensions.h"
#include "platform/async/FrameLoop.h"
#include "shop/ads/AdMediationMediator.h"
#include "shop/offers/BroadcastPayload.h"
#include "story/economy/PlayerPlaythroughProgressProxy.h"

namespace moonvale {
namespace {

void LogFailure(std::string_view action, const AdError& error) {
    Tolva::LogWarning(fmt::format("Interstitial ad {} failed. Error {}:{}", action, error.code, error.description),
                      InterstitialAdsProxy::LogChannel);
}

}  // namespace

InterstitialAdsProxy::InterstitialAdsProxy(Facade& facade) : Proxy(facade, Name) {
    auto& events = GetAdMediationMediator(facade)->sdk().interstitial;
    Listen(events.ready, [this] { isReady_ = true; });
    Listen(events.opened, [this] {
        // The SDK's events carry no source, so both notifications report the one that
        // `ShowInterstitial` stored last.
        SendNotification(OnInterstitialShown, source_);
        GetABTestsProxy(this->facade)->Get<InterstitialAbTest>().SendActivationEvent();
        // Paused here and not in `ShowInterstitial`, so a show that never opens leaves the game
        // running. The closed event sets the scale back to 1.
        FrameLoop::SetTimeScale(0);
    });
    Listen(events.showSucceeded, [this] {
        isReady_ = false;
        LoadInterstitial();
        SendNotification(OnInterstitialWatched, source_);
    });
    Listen(events.closed, [] { FrameLoop::SetTimeScale(1); });
    Listen(events.loadFailed, [this](const AdError& error) {
        LogFailure("loading", error);
        isReady_ = false;
    });
    Listen(events.showFailed, [](const AdError& error) { LogFailure("showing", error); });
}

bool InterstitialAdsProxy::HasPaid() const {
    return GetPlayerPlaythroughProgressProxy(facade)->playerData().hasBoughtSomething;
}

void InterstitialAdsProxy::RefreshInterstitialConfig() {
    // The A/B test is asked only for a player who has not paid and whose country no broadcast
    // lists. The result is kept until the next refresh, but `IsActive` checks the payment again,
    // so a purchase stops the ads at once.
    isActive_ = !HasPaid() && (IsCountryListed() || GetABTestsProxy(facade)->Get<InterstitialAbTest>().IsActive());
}

bool InterstitialAdsProxy::IsCountryListed() const {
    const auto& country = GetConfigServerDataProxy(facade)->GetCountryCode();
    for (const auto& broadcast : GetBroadcastsProxy(facade)->GetBroadcasts(BroadcastNames::AdInterstitialConfig)) {
        // The predicate demands a country list because the test below dereferences it.
        const auto config =
            ReadOfferPayload<BroadcastConfig>(broadcast, [](const auto& read) { return read.countries.has_value(); });
        if (config &&
            std::ranges::any_of(*config->countries, [&](const auto& code) { return EqualsIgnoreCase(code, country); }))
            return true;
    }
    return false;
}

void InterstitialAdsProxy::LoadInterstitialIfNeeded() const {
    if (!isReady_ && IsActive())
        LoadInterstitial();
}

void InterstitialAdsProxy::LoadInterstitial() const { GetAdMediationMediator(facade)->sdk().LoadInterstitial(); }

void InterstitialAdsProxy::ShowInterstitial(std::string source) {
    // Stored before the SDK is called, as the opened handler reads it.
    source_ = std::move(source);
    GetAdMediationMediator(facade)->sdk().ShowInterstitial();
}

// The config is taken by value: the coroutine outlives the notification, and a reference into it
// could dangle after the first wait.
Task<> ShowInterstitialAdCommand::ShowWhenReady(ShowInterstitialAdConfig config) {
    const auto ads = GetInterstitialAdsProxy(facade);
    if (!ads->IsActive())
        co_return;
    const auto game = GetCurrentGameStateProxy(facade);
    co_await WaitUntil([&] { return game->state() == config.gameState; });
    // Leaving the state ends this wait too; otherwise a request without an ad would linger and
    // fire when one loads much later. The state is therefore tested again below, and it decides
    // even if an ad is ready.
    co_await WaitUntil([&] { return ads->IsReady() || game->state() != config.gameState; });
    if (game->state() == config.gameState)
        ads->ShowInterstitial(config.source);
    else
        Tolva::LogWarning(
            fmt::format("Cannot show interstitial ad. Current game state is not correct for it: {}", game->state()));
}

}  // namespace moonvale
