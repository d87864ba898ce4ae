/*
 * Animates a card in two ways: a one-time reveal after purchase and an endless wobble while it is
 * closed.
 */
#include "meta/cards/UnboxCard.h"

#include "platform/async/FrameLoop.h"
#include "platform/tween/Tweens.h"

namespace moonvale {
namespace {

constexpr float MaskOff = 1;
constexpr float ParticleTail = 5;

}  // namespace

// SetClosed stops a reveal still running and resets the mask, so the starting cutoff and zero
// alpha must be set after it.
void UnboxCard::StartUnbox() {
    SetClosed();
    SetMask(startCutOff);
    cardImage_.SetAlpha(0);
    routine_ = StartRoutine(Unbox());
}

Routine UnboxCard::Unbox() {
    particle_.ShowAndPlay();
    co_await Delay(showPhotoDelay);
    cardImage_.SetActive(true);
    co_await NextFrame();
    co_await Delay(disableMaskingDelay);
    particle_.Stop();

    // Alpha grows by 0.03 per step and passes 1 on the 34th, hence the clamp. The cutoff stops
    // near 0.9 after about 20 steps.
    for (float alpha = 0, cutOff = startCutOff; alpha < 1;) {
        alpha += stepCutOff;
        if (cutOff < endCutoff)
            cutOff += stepCutOff;
        cardImage_.SetAlpha(std::min(alpha, 1.f));
        SetMask(cutOff);
        co_await Delay(speedCutoff);
    }
    SetMask(MaskOff);
    // The photo delay has already been waited out, so it is subtracted from the lifetime.
    co_await Delay(particle_.GetNumber("lifetime") - showPhotoDelay + ParticleTail);
    particle_.SetActive(false);
}

void UnboxCard::ShowAtRest(bool isOpen) const {
    StopUnbox();
    SetMask(MaskOff);
    particle_.SetActive(false);
    cardImage_.SetAlpha(1);
    cardImage_.SetActive(isOpen);
}

void CardUnboxOffer::OnEnable() {
    node.SetRotation(0);
    sequence_ = Sequence(node)
                    .AppendInterval(startDelay)
                    .Append(tween::Rotate(node, amplituda, rotationSpeed).SetEase(Ease::InBack))
                    .Append(tween::Rotate(node, -amplituda, rotationSpeed).SetEase(Ease::OutBack))
                    .Append(tween::Rotate(node, 0, rotationSpeed / 2))
                    .AppendInterval(duration - startDelay - 2.5f * rotationSpeed)
                    .SetLoops(Tween::Forever);
}

void CardUnboxOffer::OnDisable() {
    sequence_.Kill();
    node.SetRotation(0);
}

}  // namespace moonvale
