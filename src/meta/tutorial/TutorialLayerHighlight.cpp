/*
 * Lights one element through a hole in a dark shade, places a hint beside it, and hands the
 * player's tap to the element. ShowLayer sets the step up and fades it in, and Update keeps the
 * hole and the hint on the target. A tap inside the hole goes through Finish, which fades the
 * picture out and then reports the step. An empty hintRect_ means that nothing is lit, and
 * interactable_ is set while a tap is awaited.
 */
#include "meta/tutorial/TutorialLayerHighlight.h"

#include "frame/windows/widgets/Widgets.h"
#include "meta/tutorial/TutorialProxy.h"
#include "platform/scene/Scene.h"
#include "platform/tween/Tweens.h"

namespace moonvale {
namespace {

constexpr float ScreenMargin = 24;
constexpr float HintGap = 44;
constexpr float HintShift = 60;
// Keeps the pointer clear of the hint's corners.
constexpr float PointerInset = 56;
constexpr float CanvasMargin = 8;
constexpr float CanvasRadius = 32;

}  // namespace

void TutorialHintText::SetData(std::string_view headerKey, std::string_view descriptionKey) const {
    header_.SetKey(headerKey);
    description_.SetKey(descriptionKey);
    // PlaceAt reads the node's size right after this, so the new texts have to be laid out first.
    node.LayOutNow();
}

void TutorialHintText::PlaceAt(const Bounds& hole, TapHintLayout layout) const {
    const Vec2 half = node.size() / 2;
    // The farthest that the hint's centre may lie from the screen's centre. On a canvas of 1080 by
    // 1920, a hint of 400 by 200 gets 540 - 200 - 24 = 316 across and 960 - 100 - 24 = 836 up or
    // down.
    const Vec2 room = Scene::canvas().size() / 2 - half - Vec2{ScreenMargin, ScreenMargin};
    const Vec2 reach = hole.size / 2 + half + Vec2{HintGap, HintGap};

    pointer_.SetActive(layout != TapHintLayout::Right);
    if (layout == TapHintLayout::Right)
        return node.SetWorldPosition({std::min(hole.center.x + reach.x, room.x), hole.center.y});

    float side = layout == TapHintLayout::UpperRight ? 1 : -1;
    // Moves the hint to the other side if it would leave the screen. With the sizes above, a hole
    // 200 high at y = 700 has a reach of 100 + 100 + 44 = 244. Above it the hint would be at 944,
    // past 836, so it goes below, to 456.
    if (side * hole.center.y + reach.y > room.y)
        side = -side;
    const float x = std::clamp(hole.center.x + HintShift, -room.x, room.x);
    node.SetWorldPosition({x, hole.center.y + side * reach.y});
    // The pointer sits on the edge that faces the hole and follows the hole's centre sideways.
    // std::clamp needs its lower bound not to exceed the upper, so the hint must be at least 112
    // wide.
    pointer_.SetPosition({std::clamp(hole.center.x - x, PointerInset - half.x, half.x - PointerInset), -side * half.y});
}

void TutorialLayerHighlight::ShowLayer(const Node& target, const TutorialStepVO* step) {
    Tween::KillAll(this);
    backdrop_ = {};
    step_ = step;
    hintRect_ = target;
    interactable_ = false;
    // Scrolling comes before the hole is measured, since it moves the target.
    if (const auto list = ScrollView::Around(target))
        list.ScrollIntoView(target);

    const bool isCanvas = hints().cutoutType == HintCutoutType::Canvas;
    // Round and Pill share one radius, the hole's diagonal, which is longer than either side: 500
    // for a hole of 300 by 400.
    cutoutRoot_.Set("radius", isCanvas ? CanvasRadius : Hole().size.length());
    cutoutRoot_.SetScale(1);
    // What lies beneath a pulsing hole, such as the play button's row, is copied rather than drawn again every frame.
    shade_.Set("stillBeneath", !isCanvas && hints().cutoutAnimated);
    if (!isCanvas && hints().cutoutAnimated)
        tween::Scale(cutoutRoot_, cutoutScale, animTime)
            .SetEase(Ease::InOutQuad)
            .SetLoops(Tween::Forever, LoopType::Yoyo)
            .SetId(this);

    hint_.node.SetAlpha(0);
    hint_.body.SetOffset({});
    hint_.node.SetActive(hints().hintTextLayout != TapHintLayout::None);
    if (hint_.node.active()) {
        hint_.SetData(hints().hintHeaderKey, hints().hintDescriptionKey);
        ShowHintText(hints().hintDelay);
    }
    Update();
    stills_ = StillLayers(node);

    // A transitional step is reported here but keeps its target, so the hole goes on following it
    // under the next steps.
    tween::Fade(fadeBackground_, 1, fadeIn).SetId(this).OnComplete([this] {
        if (hints().isTransitionalStep)
            FinishCurrentStep(step_);
        else
            interactable_ = true;
    });
}

void TutorialLayerHighlight::ShowHintText(float delay) {
    // Replaces a hint that is still waiting, so a tap beside the target brings it up now rather
    // than after its delay. The check on bob_ keeps a repeated request from starting a second
    // bobbing.
    delayedHint_.Kill();
    delayedHint_ = tween::Fade(hint_.node, 1, fadeIn).SetDelay(delay).SetId(this).OnStart([this] {
        if (hints().hintTextAnimated && !bob_.active()) {
            bob_ = tween::Offset(hint_.body, TutorialHintText::animationOffset, animTime)
                       .SetEase(Ease::InOutQuad)
                       .SetLoops(Tween::Forever, LoopType::Yoyo)
                       .SetId(this);
            backdrop_ = StillBackdrop(hint_.node, TutorialHintText::animationOffset);
        }
    });
}

// A target of 100 by 80 gets a hole of 150 by 120 at a scale of 1.5. As Canvas it gets 8 on each
// side, so 116 by 96, with the width kept within the layer's.
Bounds TutorialLayerHighlight::Hole() const {
    const Bounds target = hintRect_.worldBounds();
    if (hints().cutoutType != HintCutoutType::Canvas)
        return {target.center, target.size * hints().cutoutScale};
    const Vec2 size = target.size + Vec2{CanvasMargin, CanvasMargin} * 2;
    return {target.center, {std::min(size.x, node.size().x - CanvasMargin), size.y}};
}

void TutorialLayerHighlight::Update() {
    if (!HasTarget()) {
        // Nobody can tap what has gone.
        if (interactable_)
            Finish(step_);
        return;
    }
    const Bounds hole = Hole();
    cutoutRoot_.SetSize(hole.size);
    cutoutRoot_.SetWorldPosition(hole.center);
    if (hint_.node.active())
        hint_.PlaceAt(hole, hints().hintTextLayout);
}

void TutorialLayerHighlight::OnPointerClick(Vec2 point) {
    if (!interactable_ || !HasTarget())
        return;
    if (!Hole().Contains(point)) {
        // Whoever taps beside the target needs the hint now.
        if (hint_.node.active())
            ShowHintText(0);
        return;
    }

    // Copied because Finish clears hintRect_.
    const Node target = hintRect_;
    Finish(step_);
    isPassingTap_ = true;
    // A target with a button is clicked directly. Otherwise the event is passed on at the target's
    // own position, not where the finger was.
    if (const Button handler = TutorialHint::SelectableOf(target))
        handler.Click(point);
    else
        PassEvent(node.parent(), target.worldPosition());
}

// Clearing the target first stops further taps and keeps Update from moving the fading hole.
// KillAll has to come before the two fades, or it would stop them as well. The step is captured by
// the callback, so the report doesn't depend on what step_ holds by then.
void TutorialLayerHighlight::Finish(const TutorialStepVO* step) {
    interactable_ = false;
    hintRect_ = {};
    LetTheStillPartsGo();
    Tween::KillAll(this);
    tween::Fade(hint_.node, 0, fadeOut).SetId(this);
    tween::Fade(fadeBackground_, 0, fadeOut).SetId(this).OnComplete([this, step] {
        isPassingTap_ = false;
        FinishCurrentStep(step);
    });
}

void TutorialLayerHighlight::LetTheStillPartsGo() {
    stills_ = {};
    backdrop_ = {};
    shade_.Set("stillBeneath", false);
}

// Puts the layer back to showing nothing at once, with no fade and no report of the step.
void TutorialLayerHighlight::Reset() {
    TutorialLayer::Reset();
    fadeBackground_.SetAlpha(0);
    hint_.node.SetAlpha(0);
    hintRect_ = {};
    LetTheStillPartsGo();
    interactable_ = false;
    isPassingTap_ = false;
}

}  // namespace moonvale
