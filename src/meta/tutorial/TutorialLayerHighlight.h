#pragma once

#include "meta/tutorial/TutorialLayer.h"
#include "platform/scene/StillBackdrop.h"
#include "platform/scene/StillLayers.h"
#include "platform/tween/Tween.h"

namespace moonvale {

/// A title and a line of text with a pointer to the highlighted element.
class TutorialHintText final : public Component {
public:
    static constexpr Vec2 animationOffset{0, -12};

    using Component::Component;

    void SetData(std::string_view headerKey, std::string_view descriptionKey) const;
    /// Takes the side of `hole` that `layout` names, or the opposite one where the screen ends.
    void PlaceAt(const Bounds& hole, TapHintLayout layout) const;

    /// What bobs.
    const Node body = Find("body");

private:
    const Text header_ = Find<Text>("header");
    const Text description_ = Find<Text>("description");
    const Node pointer_ = Find("pointer");
};

/// Darkens the screen but for a hole that follows the target, and passes a tap in the hole on to the target.
class TutorialLayerHighlight final : public TutorialLayer {
public:
    static constexpr float fadeIn = 0.5f;
    static constexpr float fadeOut = 0.3f;
    static constexpr float animTime = 1.5f;
    static constexpr float cutoutScale = 1.2f;

    using TutorialLayer::TutorialLayer;

    void ShowLayer(const Node& target, const TutorialStepVO* step);
    /// Fades the highlight out, and then finishes `step`.
    void Finish(const TutorialStepVO* step);
    void OnPointerClick(Vec2 point) override;
    void Reset() override;
    void WithholdHint(bool isWithheld) const { hint_.body.SetActive(!isWithheld); }

    /// From the tap on the target to the end of its step: a window that opens now is the one the step asked for.
    bool isPassingTap() const { return isPassingTap_; }

private:
    void Update() override;
    const TutorialShowHintsVO& hints() const { return std::get<TutorialShowHintsVO>(*step_); }
    bool HasTarget() const { return hintRect_ && hintRect_.activeInHierarchy(); }
    /// The hole at rest.
    Bounds Hole() const;
    void ShowHintText(float delay);
    /// The loops have ended: what was kept still around them goes.
    void LetTheStillPartsGo();

    const Node fadeBackground_ = Find("fadeBackground");
    const Node shade_ = Find("shade");
    const Node cutoutRoot_ = Find("cutoutRoot");
    TutorialHintText& hint_ = Add<TutorialHintText>(Find("hint"));
    const TutorialStepVO* step_ = nullptr;
    Node hintRect_;
    Tween delayedHint_;
    Tween bob_;
    bool interactable_ = false;
    bool isPassingTap_ = false;
    StillLayers stills_;
    /// What lies beneath the bobbing hint.
    StillBackdrop backdrop_;
};

}  // namespace moonvale
