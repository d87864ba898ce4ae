/*
 * Bursts a number of icons out of one point and flies them to a common end. A new burst of either
 * kind first clears both pools, and so cuts short the one before; then it spreads its icons on a
 * spiral from a random angle. Each icon has its own sequence and hides itself when that ends.
 */
#include "story/stage/RandomRewardAnimationWindow.h"

#include <numbers>

#include "frame/windows/AnimationSettings.h"
#include "platform/device/Random.h"
#include "platform/tween/Tweens.h"

namespace moonvale {
namespace {

constexpr float Golden = std::numbers::phi_v<float>;
/// Canvas units to one unit of the burst's radius.
constexpr float BurstScale = 667;
/// From the ninth icon on, the spiral would otherwise grow without bounds.
constexpr float LargestRadius = 0.25f;

}  // namespace

// Both pools copy the same template; here the copies for keys get their own picture.
RandomRewardAnimationWindow::RandomRewardAnimationWindow(Node node) : UIWindow(std::move(node)) {
    keysPool_.ForEachCopy([](const Component& icon) { Image(icon.node).SetSource("key"); });
}

void RandomRewardAnimationWindow::DisableAllTemplates() {
    Tween::KillAll(this);
    diamondsPool_.ReleaseAll();
    keysPool_.ReleaseAll();
}

void RandomRewardAnimationWindow::ShowSomethingReceived(Vec2 startPosition, int quantity, TemplatePool<>& pool) {
    DisableAllTemplates();
    float angle = Random::Range(0.f, 2 * std::numbers::pi_v<float>);
    float radius = animSettings.randomRewardInitialBurstRadius;
    for (int i = 0; i < quantity; ++i) {
        const auto step = static_cast<float>(i);
        angle += step * Golden;
        // 1 - Golden is about -0.618, so the radius first shrinks, then changes sign at each step
        // and grows: r, 0.382r, -0.09r, 0.077r. A negative radius puts the icon on the opposite
        // side.
        radius = std::clamp(radius + radius * (1 - Golden) * step, -LargestRadius, LargestRadius);
        const Vec2 offset = Vec2{std::cos(angle), std::sin(angle)} * (radius * BurstScale);
        const Node icon = pool.GetFirstAvailable().node;
        icon.SetActive(true);
        Fly(icon, node.WorldToLocal(startPosition), offset, i);
    }
}

void RandomRewardAnimationWindow::Fly(const Node& icon, Vec2 start, Vec2 offset, int index) {
    const float fade = animSettings.rewardFadeDuration;
    const float move = animSettings.rewardMoveDuration;
    const auto step = static_cast<float>(index);
    icon.SetAlpha(0);
    icon.SetScale(animSettings.diamondSatrtScale);
    icon.SetPosition(start);
    // The pauses grow with `index`, so the icons leave one by one: index 3 waits 0.15 + 0.15 = 0.3
    // s after the burst and 0.45 s at the middle stop. The spread is kept up to there and dropped
    // for the end.
    Sequence(this)
        .Append(tween::Move(icon, start + offset, 0.2f).SetEase(Ease::OutCubic))
        .Join(tween::Fade(icon, 1, fade))
        .Join(tween::Scale(icon, animSettings.diamondMaxScale, fade).SetEase(Ease::OutBack))
        .AppendInterval(0.15f + 0.05f * step)
        .Append(tween::Move(icon, intermediatePosition_.position() + offset, move).SetEase(Ease::OutBack))
        .AppendInterval(0.15f * step)
        .Append(tween::Move(icon, endPosition_.position(), move).SetEase(Ease::OutBack))
        .Join(tween::Fade(icon, 0, fade).SetDelay(animSettings.rewardFadeOutDelay))
        .Join(tween::Scale(icon, animSettings.diamondSatrtScale, fade))
        .OnComplete([icon] { icon.SetActive(false); });
}

}  // namespace moonvale
