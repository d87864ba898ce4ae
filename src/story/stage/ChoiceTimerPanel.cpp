/*
 * Runs two kinds of countdown. The panel adds up frame times itself, which lets it pause, and
 * counts only while it holds a callback; both running out and being interrupted end in
 * InterruptAnimation, which clears that callback and hides the panel. The plainer one leaves its
 * timing to tweens registered under its own pointer, so that one call kills them together.
 */
#include "story/stage/ChoiceTimerPanel.h"

#include "frame/windows/AnimationSettings.h"
#include "platform/async/FrameLoop.h"
#include "platform/tween/Tweens.h"

namespace moonvale {
namespace {

Color Gradient(float elapsed) {
    constexpr Color Calm = Color::Rgb(0x7be6c0);
    constexpr Color Urgent = Color::Rgb(0xffdc94);
    constexpr Color Last = Color::Rgb(0xff5a6e);
    // Each half of the time gets its own blend: 0.25 is halfway from Calm to Urgent, 0.75 halfway
    // from Urgent to Last. Both halves give Urgent at 0.5, so the colour does not jump.
    return elapsed < 0.5f ? Lerp(Calm, Urgent, 2 * elapsed) : Lerp(Urgent, Last, 2 * elapsed - 1);
}

}  // namespace

void ChoiceTimerPanel::OnEnable() {
    node.SetAlpha(0);
    tween::Fade(node, 1, 0.15f);
}

void ChoiceTimerPanel::ShowElapsed(float share) const {
    progressImage_.Set("value", 1 - share);
    progressImage_.Set("color", Gradient(share));
}

void ChoiceTimerPanel::PrepareAnimation() const {
    ShowElapsed(0);
    progressImage_.SetAlpha(1);
    node.SetScale(0);
}

void ChoiceTimerPanel::StartAnimation(float duration, Callback callback) {
    tween::Scale(node, 1, 0.75f).SetEase(Ease::OutElastic).SetId(this);
    duration_ = duration;
    elapsed_ = 0;
    callback_ = std::move(callback);
    stills_ = StillLayers(node);
    // Draws the first state without waiting for the next frame, unless paused. It already adds
    // this frame's time, so a zero duration ends within this call.
    Update();
}

void ChoiceTimerPanel::Update() {
    if (!callback_ || isPaused_)
        return;
    elapsed_ += FrameLoop::deltaTime();
    // The floor keeps a zero duration from dividing by zero, and the cap holds a late last frame
    // at 1.
    ShowElapsed(std::min(1.f, elapsed_ / std::max(duration_, 1e-6f)));
    // A countdown of 10 seconds flashes after 6. One shorter than 4 flashes from its start.
    Flash(duration_ - elapsed_ < FlashingDuration);
    if (elapsed_ >= duration_) {
        // Taken out before InterruptAnimation clears the member, and run last, so that a callback
        // that starts another countdown does not have it wiped.
        const Callback callback = *std::exchange(callback_, std::nullopt);
        InterruptAnimation();
        Invoke(callback);
    }
}

void ChoiceTimerPanel::SetPaused(bool isPaused) {
    isPaused_ = isPaused;
    if (isPaused)
        Flash(false);
}

void ChoiceTimerPanel::Flash(bool isFlashing) {
    // Update calls this every frame, and without the early return the blink would start over each
    // time.
    if (std::exchange(isFlashing_, isFlashing) == isFlashing)
        return;
    Tween::KillAll(progressImage_);
    // A killed blink can leave the ring partly transparent.
    progressImage_.SetAlpha(1);
    if (isFlashing)
        tween::Fade(progressImage_, 0, SingleFlashDuration / 2)
            .SetLoops(Tween::Forever, LoopType::Yoyo)
            .SetEase(Ease::InOutQuad);
}

void ChoiceTimerPanel::InterruptAnimation() {
    callback_.reset();
    stills_ = {};
    Flash(false);
    Tween::KillAll(this);
    Hide();
}

TimerAnimation::TimerAnimation(Node node) : Component(node) {
    node.SetScale(animSettings.timerStartScale);
    node.SetAlpha(0);
}

void TimerAnimation::Start(float time) {
    Tween::KillAll(this);
    timer_.Set("value", 1.f);
    node.SetActive(true);
    Sequence(this)
        .Append(tween::Fade(node, 1, animSettings.timerFadeDuration))
        .Join(tween::Scale(node, 1, animSettings.timerFadeDuration).SetEase(Ease::OutBack))
        .Append(tween::Property(timer_, "value", 0.f, time).SetEase(Ease::Linear))
        .OnComplete([this] { Stop(); });
    tween::Scale(node, animSettings.timerWarningScale, animSettings.timerWarningPulseDuration)
        .SetDelay(time / 2)
        .SetLoops(Tween::Forever)
        .SetEase(animSettings.timerWarningPulseCurve)
        .SetId(this);
}

void TimerAnimation::Stop() {
    // The pulse loops forever, so it must be killed or it would pull against the closing scale.
    Tween::KillAll(this);
    Sequence(this)
        .Append(tween::Fade(node, 0, animSettings.timerFadeDuration))
        .Join(tween::Scale(node, animSettings.timerStartScale, animSettings.timerFadeDuration).SetEase(Ease::InBack))
        .OnComplete([this] { node.SetActive(false); });
}

}  // namespace moonvale
