/*
 * Moves a camera over the backgrounds by shifting the scene under a lens, and covers changes of
 * view with a shade. FadeFromTo closes the shade, then FadeInAt swaps the set and the camera
 * behind it; PanTo glides from one view to another; the small pans lean sideways within a view.
 * They share SetCamera, so camera_ holds the state from which the next move starts. Attach has to
 * come first, as it finds the nodes they work on.
 */
#include "story/stage/ViewFader.h"

#include "frame/windows/AnimationSettings.h"
#include "platform/scene/Scene.h"
#include "platform/tween/Tweens.h"

namespace moonvale {

void PlacedBackground::StartParticles() const {
    if (particlesObject)
        particlesObject.SetActive(true);
}

void PlacedBackground::StopParticles() const {
    if (particlesObject)
        particlesObject.SetActive(false);
}

void ViewFader::Attach(const Node& manager) {
    Detach();
    manager_ = manager;
    lens_ = manager.Find("lens");
    scene_ = manager.Find("scene");
    shade_ = manager.Find("shade");
    backdrop_ = manager.Find<Image>("backdrop");
    SetCamera({});
}

void ViewFader::Detach() {
    // Running tweens move the nodes through this object, so they are stopped before the manager is
    // let go.
    Tween::KillAll(this);
    manager_ = {};
    currentTargetPosition_.reset();
}

void ViewFader::SetCamera(Camera camera) {
    camera_ = camera;
    // The size is half the height of the view: the default 5 gives 2 * 5 * 133.4 = 1334 canvas
    // units.
    lens_.Set("viewHeight", 2 * camera.size * UnitsPerSceneUnit);
    // Rotation and offset are negated, since it is the nodes that move here and not a camera.
    lens_.SetRotation(-camera.rotation);
    // Whole units keep the picture sharp, and let the software backend copy it instead of resampling it.
    const Vec2 offset = camera.position * -UnitsPerSceneUnit;
    scene_.SetOffset({std::round(offset.x), std::round(offset.y)});
}

void ViewFader::ShowOnly(const Node& set) const {
    for (const Node& each : scene_.children())
        each.SetActive(each == set);
}

void ViewFader::FadeFromTo(std::optional<PlacedBackground> previousView, PlacedBackground targetView,
                           Callback onComplete) {
    currentTargetPosition_ = targetView.position;
    fade_.Kill();
    if (!previousView)
        return FadeInAt(targetView, std::move(onComplete));
    fade_ = Sequence(this)
                .Append(tween::Fade(shade_, 1, animSettings.bgFadeDuration))
                .AppendInterval(animSettings.bgFadeDelay)
                .OnComplete([=, this] { FadeInAt(targetView, onComplete); });
    previousView->StopParticles();
}

void ViewFader::FadeInAt(const PlacedBackground& view, Callback onComplete) {
    move_.Kill();
    smallPan_.Kill();
    // Without a previous view nothing has darkened the screen yet, so the shade is closed
    // outright. If the view has no picture, it stays closed and the callback runs at once.
    shade_.SetAlpha(1);
    if (!view.view.spriteRenderer)
        return Invoke(onComplete);
    ShowOnly(view.set);
    SetCamera(CameraAt(view));
    backdrop_.SetSprite(view.view.spriteRenderer->sprite);
    fade_ = Sequence(this)
                .Append(tween::Fade(shade_, 0, animSettings.bgFadeDuration))
                .InsertCallback(animSettings.bgFadeDuration / 2, std::move(onComplete))
                .OnComplete([view] { view.StartParticles(); });
}

void ViewFader::PanTo(const PlacedBackground& targetView, Callback onComplete) {
    currentTargetPosition_ = targetView.position;
    move_.Kill();
    smallPan_.Kill();
    // A fade still running keeps control of the shade; otherwise it is opened so that the pan can
    // be seen.
    if (!fade_.active())
        shade_.SetAlpha(0);
    // The old set stays visible during the pan and is hidden by ShowOnly at the end.
    targetView.set.SetActive(true);
    const auto step = [this, from = camera_, to = CameraAt(targetView)](float t) {
        SetCamera(
            {Lerp(from.position, to.position, t), Lerp(from.size, to.size, t), Lerp(from.rotation, to.rotation, t)});
    };
    move_ = tween::Value(this, 0, 1, animSettings.bgFadeDuration, step)
                .SetEase(Ease::InOutSine)
                .OnComplete([this, set = targetView.set, picture = targetView.view.spriteRenderer,
                             onComplete = std::move(onComplete)] {
                    ShowOnly(set);
                    if (picture)
                        backdrop_.SetSprite(picture->sprite);
                    Invoke(onComplete);
                });
    if (animSettings.bgFadeDuration <= 0)
        move_.Complete();
}

void ViewFader::SmallPanWith(CharacterType characterType) {
    // The field starts as Npc, so a first NPC speaker causes no lean. A kind other than Npc or
    // Player is remembered without moving the camera.
    if (std::exchange(currentCharacterTypeSmallPan_, characterType) == characterType)
        return;
    if (characterType == CharacterType::Npc)
        SmallPanToXOffset(animSettings.bgSmallPanDistance);
    else if (characterType == CharacterType::Player)
        SmallPanToXOffset(-animSettings.bgSmallPanDistance);
}

void ViewFader::SmallPanToXOffset(float xOffset) {
    if (!currentTargetPosition_ || !manager_)
        return;
    smallPan_.Kill();
    const auto step = [this](float x) { SetCamera({{x, camera_.position.y}, camera_.size, camera_.rotation}); };
    // The goal is measured from the view and not from the current camera, so leans do not add up:
    // a view at 10 and a distance of 1 give 11 for an NPC and 9 for the player.
    smallPan_ = tween::Value(this, camera_.position.x, currentTargetPosition_->x + xOffset,
                             animSettings.bgSmallPanDuration, step)
                    .SetEase(Ease::InOutSine)
                    .SetDelay(animSettings.bgSmallPanDelay);
}

}  // namespace moonvale
