#pragma once

#include "frame/windows/UIWindow.h"
#include "platform/tween/Tweens.h"

namespace moonvale {

/// The timings that all closable windows share, in seconds.
struct SettingsWindowSettings {
    float startScaleY = 0.6f;
    float shadingAlpha = 0.72f;
    float shadingDuration = 0.2f;
    float fadeDuration = 0.3f;
    float fadeButtonDoneDelay = 1;
    float fadeButtonDoneDuration = 0.4f;
    float fadeInButtonPositionY = -145;
    /// The travel of an on/off switch's knob.
    float swichDuration = 0.2f;
};

/// Fades or slides a window in and out, on unscaled time. The part of the window named "canvasGroup" (or else the
/// whole window) fades and grows; the part named "shading", if any, darkens the screen behind it.
/// Starting an animation stops the running one, and an interrupted fade's callback runs at once.
/// Of the shaded windows that show, only the last to fade in shows its part named "badge", the medallion that stands
/// out of a dialog's top edge: those beneath would otherwise stand in a column under it.
class CommonClosableWindow : public Component {
public:
    static constexpr SettingsWindowSettings settings;
    static constexpr float SlideDuration = 0.45f;
    static constexpr Vec2 Left{-1, 0};
    static constexpr Vec2 Right{1, 0};
    static constexpr Vec2 Up{0, 1};
    static constexpr Vec2 Down{0, -1};

    explicit CommonClosableWindow(Node node);
    ~CommonClosableWindow() override;

    bool ShowingNow() const { return canvasGroup.activeInHierarchy() && canvasGroup.alpha() > 0.1f; }

    virtual void SetPositionsToPreFadeIn();
    virtual void SetPositionsToPostFadeIn();
    virtual void FadeIn(Callback onComplete = {});
    void FadeInWithoutAnimation(const Callback& onComplete = {});
    void FadeOut(bool isInstant = false, Callback onComplete = {});

    void SlideIn(Callback onComplete = {}, Vec2 direction = Left);
    void SlideInWithoutAnimation();
    void SlideOut(Callback onComplete = {}, Vec2 direction = Right, bool withAnimation = true);

    const Node canvasGroup;
    const Node shading;
    const Node badge;
    /// When set, a slide out goes by this node's size instead of the window's.
    Node customSlidingSizeSource;
    Callback onSlideOutCustom;

protected:
    /// A window hidden from above, such as under a full screen, leaves its place among the shaded ones.
    void OnEnable() override;
    void OnDisable() override { Uncover(); }

private:
    void Cover();
    void Uncover();
    static void ShowTopBadge();

    void StopCurrentAnimation();
    void FinishFade();
    void Deactivate() const;

    Callback onComplete_;
};

}  // namespace moonvale
