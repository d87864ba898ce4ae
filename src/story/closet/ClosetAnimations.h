#pragma once

#include <span>

#include "frame/windows/UIWindow.h"
#include "platform/tween/Tween.h"

namespace moonvale {

/// Fades the closet in and out, pops its icons, and slides the preview out to the right and in from the left whenever
/// the look changes. One change can wait for the running slide, so quick taps never pile up animations.
class CommonClosetAnimationBehaviour final : public Component {
public:
    using Component::Component;

    void SetActive(bool isActive, Callback onComplete, std::span<const Node> activeIcons);
    /// `assignCallback` runs while the preview is out of sight, `finalAction` when it is back. Neither runs when a
    /// later change takes this one's turn, or the window closes first.
    void SetSomethingWithAnimation(Callback assignCallback, Callback finalAction = {});
    void StopFadeRoutine();
    bool isSliding() const { return slide_.active(); }

    static void PopIcons(std::span<const Node> icons, bool isIn);

    /// The last change has been shown.
    Signal<> queueRanDry;

private:
    struct AnimationQueueInfo {
        Callback assignCallback;
        Callback finalAction;
    };

    void OnDisable() override { StopFadeRoutine(); }
    void ShowPendingChange();
    void SlideIn(const AnimationQueueInfo& change);
    Tween SlideTo(const Node& marker) const;

    const Node fullbody_ = Find("fullbody");
    const Node fullbodyLeftPosition_ = Find("fullbodyLeftPosition");
    const Node fullbodyCenterPosition_ = Find("fullbodyCenterPosition");
    const Node fullbodyRightPosition_ = Find("fullbodyRightPosition");
    std::optional<AnimationQueueInfo> pending_;
    Tween slide_;
    Tween opening_;
    Tween closing_;
};

/// Animates a plain phenotype chooser: a row of toggles, each named after its phenotype, and a figure that slides and
/// fades from one to the next.
class LookClosetAnimation final : public Component {
public:
    using Component::Component;

    void Enable(bool isEnabled, Callback onComplete = {});
    void PrepareObject(std::string newPhenotype);
    void FadeOutIconPanel() const;
    void FadeInIconPanel() const;
    void OnPhenotypeChanged(const std::string& newPhenotype);
    void FadeInLook(const std::string& newPhenotype);
    void SetFullbodyLook(std::string newPhenotype) { phenotype = std::move(newPhenotype); }

    std::string phenotype = "H1";

private:
    Sequence SlideTo(const Node& marker, float alpha) const;
    void HideToggles() const;

    const Node playerFullBody_ = Find("playerFullBody");
    const Node leftPosition_ = Find("leftPosition");
    const Node centrePosition_ = Find("centrePosition");
    const Node rightPosition_ = Find("rightPosition");
    const Node phenotypesToggleGroup_ = Find("phenotypesToggleGroup");
    const Node mainCanvasGroup_ = Find("mainCanvasGroup");
    bool firstFadeIn_ = false;
};

}  // namespace moonvale
