/*
 * Plays the entrance and the exit of a notice as tween sequences; `visible_` flips as each one
 * starts, not as it ends. `Show` goes through `Hide` first, and the exit's last callback switches
 * the node off. `animation_` holds the running sequence and is killed before the opposite one
 * starts, so the two do not pull at the same nodes. `timer_` holds the one step that is due later:
 * a notice waiting its turn, or the automatic exit.
 */
#include "story/stage/RingPopup.h"

#include "lobby/localization/RTLTextExtension.h"
#include "platform/tween/Tweens.h"

namespace moonvale {

RingPopup::RingPopup(Node node) : Component(node) { node.SetActive(false); }

void RingPopup::Show(std::string icon, std::string text, bool hideAutomatically) {
    // Read before `Hide` clears the flag. A call during the wait finds it false already, so it
    // drops the waiting notice and starts at once.
    const bool wasVisible = visible_;
    Hide();
    if (wasVisible)
        timer_ = tween::DelayedCall(this, animationsDuration,
                                    [=, this] { SetTextAndStartAnimations(icon, text, hideAutomatically); });
    else
        SetTextAndStartAnimations(icon, text, hideAutomatically);
}

void RingPopup::SetTextAndStartAnimations(std::string_view icon, std::string_view text, bool hideAutomatically) {
    Find<Image>("icon").SetSource(icon);
    SetText(text_, text);
    StartShowAnimation();
    if (hideAutomatically)
        timer_ = tween::DelayedCall(this, visibilityDuration, [this] { Hide(); });
}

void RingPopup::StartShowAnimation() {
    visible_ = true;
    node.SetActive(true);
    const float size = medallion_.size().x;
    // With a medallion 200 wide, the ring is 2 * 0.5 * 200 = 200 across and 0.05 * 200 = 10 thick.
    ring_.SetSize({2 * ringRadius * size, 2 * ringRadius * size});
    ring_.Set("thickness", ringThickness * size);
    medallion_.SetScale(0);
    ring_.Set("value", 0.f);
    ripple_.SetScale(1);
    ripple_.SetAlpha(1);
    banner_.SetScale({0, 1});
    text_.SetAlpha(0);
    animation_.Kill();
    animation_ = Sequence(this)
                     .Insert(0, tween::Scale(medallion_, 1, 0.35f).SetEase(Ease::OutBack))
                     .Insert(0.1f, tween::Property(ring_, "value", 1.f, 0.6f))
                     .Insert(0.2f, tween::Scale(banner_, 1, 0.35f).SetEase(Ease::OutCubic))
                     .Insert(0.45f, tween::Fade(text_, 1, 0.25f))
                     .Insert(0.25f, tween::Scale(ripple_, 1.8f, animationsDuration - 0.25f))
                     .Insert(0.25f, tween::Fade(ripple_, 0, animationsDuration - 0.25f));
}

void RingPopup::Hide() {
    // Comes before the early return because a waiting notice has a timer but is not visible yet.
    timer_.Kill();
    if (!std::exchange(visible_, false))
        return;
    animation_.Kill();
    ripple_.SetAlpha(0);
    // The medallion shrinks from 0.65 s to 1.05 s, so the exit lasts `animationsDuration`, the
    // same time that `Show` waits.
    animation_ = Sequence(this)
                     .Insert(0, tween::Fade(text_, 0, 0.25f))
                     .Insert(0.2f, tween::Scale(banner_, {0, 1}, 0.35f).SetEase(Ease::InCubic))
                     .Insert(0.2f, tween::Property(ring_, "value", 0.f, 0.5f))
                     .Insert(animationsDuration - 0.4f, tween::Scale(medallion_, 0, 0.4f).SetEase(Ease::InBack))
                     .OnComplete([this] { node.SetActive(false); });
}

}  // namespace moonvale
