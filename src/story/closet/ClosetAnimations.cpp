/*
 * Animates two kinds of closet with tweens. In the first, a change of look waits in a single slot.
 * ShowPendingChange takes it out, slides a visible figure off to the right, has the new look
 * assigned and brings the figure in from the left, then checks the slot again until it is empty.
 * In the second, Enable fades the panel and its toggles, and OnPhenotypeChanged swaps the figure
 * while taps are blocked.
 */
#include "story/closet/ClosetAnimations.h"

#include "frame/windows/AnimationSettings.h"
#include "platform/tween/Tweens.h"

namespace moonvale {
namespace {

constexpr float IconScaleDuration = 0.2f;

}  // namespace

void CommonClosetAnimationBehaviour::SetActive(bool isActive, Callback onComplete, std::span<const Node> activeIcons) {
    // A running opening just stops, but a running closing is brought to its end first. Otherwise
    // its last step would switch the node off after a reopening.
    opening_.Kill();
    closing_.Complete();
    PopIcons(activeIcons, isActive);
    if (isActive) {
        node.SetActive(true);
        opening_ = tween::Fade(node, 1, animSettings.lcWindowFadeDuration).OnComplete(std::move(onComplete));
        return;
    }
    // Drops the running slide and the waiting change, so that neither moves the figure against the
    // slide out below.
    StopFadeRoutine();
    // The figure leaves before the panel fades. It ends up inactive, so the first change after a
    // reopening goes straight to SlideIn.
    closing_ = Sequence(node)
                   .Append(SlideTo(fullbodyRightPosition_))
                   .AppendCallback([this] { fullbody_.SetActive(false); })
                   .Append(tween::Fade(node, 0, animSettings.lcWindowFadeDuration))
                   .OnComplete([this, onComplete = std::move(onComplete)] {
                       // Switched off before the callback, so that a callback which reopens the
                       // closet is not undone.
                       node.SetActive(false);
                       Invoke(onComplete);
                   });
}

void CommonClosetAnimationBehaviour::PopIcons(std::span<const Node> icons, bool isIn) {
    for (float delay = 0; const Node& icon : icons) {
        Tween::KillAll(icon);
        // Growing icons start from nothing, while shrinking ones start from whatever scale they
        // have reached.
        if (isIn)
            icon.SetScale(0);
        tween::Scale(icon, isIn ? 1.f : 0.f, IconScaleDuration).SetDelay(delay);
        delay += animSettings.lcIconFadeDelay;
    }
}

void CommonClosetAnimationBehaviour::SetSomethingWithAnimation(Callback assignCallback, Callback finalAction) {
    // Replaces a change that is still waiting: if B and then C arrive while A slides, C follows A
    // and B is never shown.
    pending_ = AnimationQueueInfo{std::move(assignCallback), std::move(finalAction)};
    if (!isSliding())
        ShowPendingChange();
}

void CommonClosetAnimationBehaviour::StopFadeRoutine() {
    slide_.Kill();
    pending_.reset();
}

void CommonClosetAnimationBehaviour::ShowPendingChange() {
    // The slot is emptied before any callback runs, so a change requested from within one is kept
    // for the next round.
    const auto change = std::exchange(pending_, std::nullopt);
    if (!change)
        queueRanDry.Emit();
    else if (fullbody_.active())
        slide_ = SlideTo(fullbodyRightPosition_).OnComplete([this, change] { SlideIn(*change); });
    else
        SlideIn(*change);
}

void CommonClosetAnimationBehaviour::SlideIn(const AnimationQueueInfo& change) {
    fullbody_.SetActive(true);
    Invoke(change.assignCallback);
    // The figure jumps from the right marker to the left one, so that it always enters from the
    // left.
    fullbody_.SetOffset({fullbodyLeftPosition_.position().x, 0});
    // finalAction is copied because `change` is a reference that need not last until the slide
    // ends.
    slide_ = SlideTo(fullbodyCenterPosition_).OnComplete([this, finalAction = change.finalAction] {
        Invoke(finalAction);
        ShowPendingChange();
    });
}

Tween CommonClosetAnimationBehaviour::SlideTo(const Node& marker) const {
    return tween::Offset(fullbody_, {marker.position().x, 0}, animSettings.lcFullbodyFadeDuration);
}

void LookClosetAnimation::Enable(bool isEnabled, Callback onComplete) {
    if (!isEnabled) {
        FadeOutIconPanel();
        // The toggles shrink while the figure leaves. They are hidden only after the panel has
        // faded, or their animation would be cut short.
        SlideTo(rightPosition_, 0)
            .Append(tween::Fade(mainCanvasGroup_, 0, animSettings.lcWindowFadeDuration))
            .OnComplete([=, this] {
                HideToggles();
                node.SetActive(false);
                Invoke(onComplete);
            });
        return;
    }
    firstFadeIn_ = true;
    // Called for the position and the alpha. The phenotype is passed as a copy of itself and stays
    // the same.
    PrepareObject(phenotype);
    HideToggles();
    node.SetActive(true);
    mainCanvasGroup_.SetAlpha(0);
    tween::Fade(mainCanvasGroup_, 1, animSettings.lcWindowFadeDuration).OnComplete([=, this] {
        FadeInIconPanel();
        Invoke(onComplete);
    });
}

void LookClosetAnimation::PrepareObject(std::string newPhenotype) {
    playerFullBody_.SetWorldPosition(leftPosition_.worldPosition());
    playerFullBody_.SetAlpha(0);
    phenotype = std::move(newPhenotype);
}

void LookClosetAnimation::FadeOutIconPanel() const {
    for (float delay = 0; const Node& toggle : phenotypesToggleGroup_.children()) {
        tween::Scale(toggle, 0, animSettings.lcFullbodyFadeDuration).SetEase(Ease::InBack).SetDelay(delay);
        delay += animSettings.lcIconFadeDelay;
    }
}

void LookClosetAnimation::FadeInIconPanel() const {
    phenotypesToggleGroup_.SetActive(true);
    for (float delay = 0; const Node& toggle : phenotypesToggleGroup_.children()) {
        toggle.SetScale(0);
        tween::Scale(toggle, 1, animSettings.lcFullbodyFadeDuration).SetEase(Ease::OutBack).SetDelay(delay);
        // The name only has to contain the id, so "H1" turns on a toggle named "toggleH1". One id
        // must therefore not be part of another toggle's name.
        Toggle(toggle).SetIsOn(toggle.name().find(phenotype) != std::string::npos);
        delay += animSettings.lcIconFadeDelay;
    }
}

void LookClosetAnimation::OnPhenotypeChanged(const std::string& newPhenotype) {
    // Taps come back when the new figure stands in the centre. Choosing the same phenotype moves
    // nothing, so that branch has to restore them itself.
    mainCanvasGroup_.SetBlocksTaps(false);
    if (std::exchange(firstFadeIn_, false))
        FadeInLook(newPhenotype);
    else if (newPhenotype == phenotype)
        mainCanvasGroup_.SetBlocksTaps(true);
    else
        SlideTo(rightPosition_, 0).OnComplete([this, newPhenotype] { FadeInLook(newPhenotype); });
}

void LookClosetAnimation::FadeInLook(const std::string& newPhenotype) {
    // Puts the figure at the left marker, fully transparent, so the slide to the centre also fades
    // it in.
    PrepareObject(newPhenotype);
    SlideTo(centrePosition_, 1).OnComplete([this] { mainCanvasGroup_.SetBlocksTaps(true); });
}

Sequence LookClosetAnimation::SlideTo(const Node& marker, float alpha) const {
    return Sequence(node)
        .Append(tween::Move(playerFullBody_, marker.position(), animSettings.lcFullbodyFadeDuration))
        .Join(tween::Fade(playerFullBody_, alpha, animSettings.lcFullbodyFadeDuration));
}

void LookClosetAnimation::HideToggles() const {
    phenotypesToggleGroup_.SetActive(false);
    for (const Node& toggle : phenotypesToggleGroup_.children())
        Toggle(toggle).SetIsOn(false);
}

}  // namespace moonvale
