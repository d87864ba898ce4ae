/*
 * Shows and hides a window by fading or sliding it. Both first call StopCurrentAnimation, and each
 * tween carries the window as its id, so that a new animation can take over from a running one. A
 * fade's callback waits in onComplete_ and runs once, whether the fade ends or is interrupted.
 * Shaded windows also share one list, in which only the last shows its badge.
 */
#include "frame/windows/CommonClosableWindow.h"

namespace moonvale {
namespace {

constexpr float FadeOutScale = 1.3f;

// A window without a canvasGroup child is animated as a whole.
Node GroupOf(const Node& window) {
    const auto group = window.TryFind("canvasGroup");
    return group ? group : window;
}

/// The shaded windows that show, in the order they faded in.
std::vector<CommonClosableWindow*>& Covering() {
    static std::vector<CommonClosableWindow*> windows;
    return windows;
}

}  // namespace

CommonClosableWindow::CommonClosableWindow(Node node)
    : Component(node), canvasGroup(GroupOf(node)), shading(node.TryFind("shading")), badge(node.TryFind("badge")) {}

// The shared list holds bare pointers, so a window must leave it before it dies.
CommonClosableWindow::~CommonClosableWindow() { Uncover(); }

void CommonClosableWindow::Cover() {
    if (!shading)
        return;
    // Erased first, so that covering again moves a window to the top: A, B becomes B, A when A
    // covers.
    std::erase(Covering(), this);
    Covering().push_back(this);
    ShowTopBadge();
}

void CommonClosableWindow::OnEnable() {
    if (shading && shading.active() && node.blocksTaps())
        Cover();
}

void CommonClosableWindow::Uncover() {
    if (std::erase(Covering(), this) > 0)
        ShowTopBadge();
}

void CommonClosableWindow::ShowTopBadge() {
    for (const auto* window : Covering())
        if (window->badge)
            window->badge.SetActive(window == Covering().back());
}

void CommonClosableWindow::SetPositionsToPreFadeIn() {
    canvasGroup.SetAlpha(0);
    if (shading) {
        shading.SetAlpha(0);
        shading.SetActive(true);
    }
    canvasGroup.SetScale({1, settings.startScaleY});
    node.SetActive(true);
    canvasGroup.SetActive(true);
}

void CommonClosableWindow::SetPositionsToPostFadeIn() {
    canvasGroup.SetAlpha(1);
    if (shading) {
        shading.SetAlpha(1);
        shading.SetActive(true);
    }
    canvasGroup.SetScale(1);
    node.SetActive(true);
    Cover();
}

void CommonClosableWindow::FadeIn(Callback onComplete) {
    StopCurrentAnimation();
    // Stored only after the stop, which would otherwise run the new callback at once.
    onComplete_ = std::move(onComplete);
    SetPositionsToPreFadeIn();
    Cover();
    node.SetBlocksTaps(true);
    if (shading)
        tween::Fade(shading, settings.shadingAlpha, settings.shadingDuration).Unscaled().SetId(this);
    tween::ScaleY(canvasGroup, 1, settings.fadeDuration).SetEase(Ease::OutBack).Unscaled().SetId(this);
    // Only this tween reports the end; the shading has a duration of its own.
    tween::Fade(canvasGroup, 1, settings.fadeDuration).Unscaled().SetId(this).OnComplete([this] { FinishFade(); });
}

void CommonClosableWindow::FadeInWithoutAnimation(const Callback& onComplete) {
    StopCurrentAnimation();
    SetPositionsToPreFadeIn();
    Cover();
    node.SetBlocksTaps(true);
    canvasGroup.SetAlpha(1);
    canvasGroup.SetScale(1);
    if (shading)
        shading.SetAlpha(settings.shadingAlpha);
    Invoke(onComplete);
}

void CommonClosableWindow::FadeOut(bool isInstant, Callback onComplete) {
    StopCurrentAnimation();
    onComplete_ = std::move(onComplete);
    node.SetBlocksTaps(false);
    Uncover();
    const auto finish = [this] {
        if (shading)
            shading.SetActive(false);
        // Hidden before the callback runs, so that a callback which shows the window again is not
        // undone.
        Deactivate();
        FinishFade();
    };
    if (isInstant)
        return finish();
    if (shading)
        tween::Fade(shading, 0, settings.fadeDuration).Unscaled().SetId(this);
    tween::Scale(canvasGroup, FadeOutScale, settings.fadeDuration).Unscaled().SetId(this);
    tween::Fade(canvasGroup, 0, settings.fadeDuration).Unscaled().SetId(this).OnComplete(finish);
}

void CommonClosableWindow::SlideIn(Callback onComplete, Vec2 direction) {
    SlideInWithoutAnimation();
    // With direction (1, 0) and a width of 800, the window starts at -800 and moves to 0.
    node.SetOffset(-direction * node.size());
    tween::Offset(node, {}, SlideDuration)
        .SetEase(Ease::InOutQuart)
        .Unscaled()
        .SetId(this)
        .OnComplete(std::move(onComplete));
}

void CommonClosableWindow::SlideInWithoutAnimation() {
    StopCurrentAnimation();
    node.SetActive(true);
    canvasGroup.SetActive(true);
    canvasGroup.SetAlpha(1);
    node.SetBlocksTaps(true);
    node.SetOffset({});
}

void CommonClosableWindow::SlideOut(Callback onComplete, Vec2 direction, bool withAnimation) {
    StopCurrentAnimation();
    Invoke(onSlideOutCustom);
    // Measured after onSlideOutCustom, so that a size changed there counts.
    const auto target = direction * (customSlidingSizeSource ? customSlidingSizeSource : node).size();
    const auto finish = [this, onComplete = std::move(onComplete)] {
        Deactivate();
        Invoke(onComplete);
    };
    if (withAnimation) {
        tween::Offset(node, target, SlideDuration).SetEase(Ease::InOutQuart).Unscaled().SetId(this).OnComplete(finish);
    } else {
        node.SetOffset(target);
        finish();
    }
}

void CommonClosableWindow::StopCurrentAnimation() {
    // The interrupted fade's callback may itself start an animation, which has to give way too.
    do {
        // If the callback starts a fade with a callback of its own, onComplete_ is set again and a
        // second round ends that fade too.
        Tween::KillAll(this);
        FinishFade();
    } while (onComplete_);
    // Ends a slide, or a fade without a callback, that the last callback started: onComplete_ does
    // not show these.
    Tween::KillAll(this);
}

// Emptied before the call, so that the callback can store a new one by starting another fade.
void CommonClosableWindow::FinishFade() { Invoke(std::exchange(onComplete_, {})); }

void CommonClosableWindow::Deactivate() const {
    canvasGroup.SetActive(false);
    node.SetActive(false);
}

}  // namespace moonvale
