/*
 * Plays the ad mediation and the offerwall locally, on placeholder screens in the overlay scene.
 * Requests are mostly answered through `Answer`, a frame or more later, and `behaviour` decides
 * whether they succeed. A video runs as a coroutine that emits its signals around
 * `PlayPlaceholder`, while the offerwall keeps its balance in `Preferences`, which its screen and
 * `SpendCurrency` both change.
 */
#include "platform/sdk/LocalAdSdks.h"

#include <fmt/format.h>
#include <cmath>

#include "platform/async/FrameLoop.h"
#include "platform/device/Preferences.h"
#include "platform/scene/Component.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Widgets.h"

namespace moonvale {
namespace {

constexpr float RewardedVideoSeconds = 5;
constexpr float InterstitialSeconds = 3;
constexpr double LateRewardSeconds = 0.5;
const AdError NoFill{1, "No ad to show"};

class OfferwallScreen final : public Component {
public:
    OfferwallScreen(Node screen, const std::function<void()>& closed) : Component(std::move(screen)) {
        const auto task = Find<Button>("task");
        Text(task).SetText(fmt::format("+{}", LocalOfferwallSdk::TaskReward));
        Listen(task.clicked(), [this] {
            const auto key = LocalOfferwallSdk::BalanceKey;
            // Credits the service's balance, not the game's: the game learns of it through
            // `GetCurrencyBalance` and takes it with `SpendCurrency`.
            Preferences::SetInt(key, Preferences::GetInt(key) + LocalOfferwallSdk::TaskReward);
            node.Set("done", true);
        });
        Listen(Find<Button>("close").clicked(), [this, closed] {
            node.Destroy();
            closed();
        });
    }
};

}  // namespace

Task<> LocalAdService::After(double seconds, std::function<void()> action) {
    co_await DelayRealtime(seconds);
    action();
}

Task<bool> LocalAdMediationSdk::PlayPlaceholder(bool isRewarded, float seconds) {
    const auto screen = Node::Instantiate("AdPlaceholder", Scene::overlay());
    screen.Set("rewarded", isRewarded);
    bool isLeft = false;
    // The subscriptions must outlive the loop, as both buttons do no more than end it; the time
    // watched decides the result.
    const auto skip = screen.Find<Button>("skip").clicked().Connect([&] { isLeft = true; });
    const auto finish = screen.Find<Button>("finish").clicked().Connect([&] { isLeft = true; });

    float watched = 0;
    while (!isLeft) {
        screen.Set("value", std::min(watched / seconds, 1.0F));
        // Rounded up, so that 0 shows just at the end: after 3.2 of 5 seconds the bar stands at
        // 0.64 and the label at 2.
        screen.Set("secondsLeft", static_cast<int>(std::ceil(seconds - std::min(watched, seconds))));
        co_await NextFrame();
        // Checked after the wait, so neither a frame spent paused nor the one in which the player
        // left counts as watched.
        if (!isPaused_ && !isLeft)
            watched += FrameLoop::unscaledDeltaTime();
    }
    screen.Destroy();
    co_return watched >= seconds;
}

void LocalAdMediationSdk::ShowRewardedVideo(const std::string&) {
    // Before `Start` no video is available, so showing one fails too.
    if (behaviour == Behaviour::Failing || !IsRewardedVideoAvailable())
        Answer([this] { rewardedVideo.showFailed.Emit(NoFill); });
    else
        PlayRewardedVideo();
}

Task<> LocalAdMediationSdk::PlayRewardedVideo() {
    rewardedVideo.opened.Emit();
    const bool isWatched = co_await PlayPlaceholder(true, RewardedVideoSeconds);
    if (isWatched && behaviour == Behaviour::Late)
        After(LateRewardSeconds, [this] { rewardedVideo.rewarded.Emit(); });
    else if (isWatched)
        rewardedVideo.rewarded.Emit();
    rewardedVideo.closed.Emit();
}

void LocalAdMediationSdk::LoadInterstitial() {
    Answer([this] {
        // `behaviour` is read when the answer runs, so a change made during the wait counts.
        isInterstitialLoaded_ = behaviour != Behaviour::Unavailable && behaviour != Behaviour::Failing;
        isInterstitialLoaded_ ? interstitial.ready.Emit() : interstitial.loadFailed.Emit(NoFill);
    });
}

void LocalAdMediationSdk::ShowInterstitial() {
    // Showing uses up the loaded ad, so the next show needs another `LoadInterstitial`. A failing
    // service leaves the flag as it was.
    if (behaviour != Behaviour::Failing && std::exchange(isInterstitialLoaded_, false))
        PlayInterstitial();
    else
        Answer([this] { interstitial.showFailed.Emit(NoFill); });
}

Task<> LocalAdMediationSdk::PlayInterstitial() {
    interstitial.opened.Emit();
    // The result is dropped: a skipped interstitial also counts as shown.
    co_await PlayPlaceholder(false, InterstitialSeconds);
    interstitial.showSucceeded.Emit();
    interstitial.closed.Emit();
}

void LocalOfferwallSdk::Connect() {
    Answer([this] {
        isConnected_ = behaviour != Behaviour::Failing;
        (isConnected_ ? connectSuccess : connectFailure).Emit();
    });
}

void LocalOfferwallSdk::GetCurrencyBalance() {
    Answer([this] { currencyBalanceResponse.Emit(Preferences::GetInt(BalanceKey)); });
}

void LocalOfferwallSdk::SpendCurrency(int amount) {
    Answer([this, amount] {
        // The balance is read as the answer runs, so earlier spending is counted. With 14,
        // spending 10 leaves 4 and answers 4; with 7, nothing is written and no response comes.
        if (const int left = Preferences::GetInt(BalanceKey) - amount; left >= 0) {
            Preferences::SetInt(BalanceKey, left);
            spendCurrencyResponse.Emit(left);
        }
    });
}

void LocalOfferwallSdk::RequestContent(std::string_view) {
    Answer([this] {
        isContentReady_ = behaviour != Behaviour::Unavailable;
        // Without content there is no signal at all, and `IsContentReady` stays false.
        if (isContentReady_)
            contentReady.Emit();
    });
}

void LocalOfferwallSdk::ShowContent(std::string_view) {
    // One request serves one showing.
    isContentReady_ = false;
    Component::Attach<OfferwallScreen>(Node::Instantiate("Offerwall", Scene::overlay()), Guard([this] {
                                           contentDismissed.Emit();
                                           Scene::focusChanged().Emit(true);
                                       }));
    // Pairs with the `true` emitted on dismissal, after `contentDismissed`.
    Scene::focusChanged().Emit(false);
}

}  // namespace moonvale
