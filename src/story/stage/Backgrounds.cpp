/*
 * Builds the background sets and moves between their views. Each set becomes one node, and its
 * views join a single flat list that `FadeTo` and `PanTo` search by name. Both store the new view
 * before the fader starts, so the current name is already the target's during the movement. The
 * aura routine compares its own name with that one and stops by itself after a change. The
 * mediator must have supplied `viewFader` before the first move.
 */
#include "story/stage/Backgrounds.h"

#include <fmt/format.h>

#include <numbers>

#include "frame/common/CollectionExtensions.h"
#include "frame/common/RoutineUtils.h"
#include "platform/scene/Scene.h"

namespace moonvale {
namespace {

constexpr int MostParticles = 200;

void AddPicture(const BackgroundSprite& picture, const Node& set) {
    const Image image(Node::Instantiate("StagePicture", set));
    const float height = picture.height * UnitsPerSceneUnit;
    // The width follows from the sprite's proportions: a 1600 by 900 sprite at height 720 becomes
    // 1280 wide.
    const float aspect = static_cast<float>(picture.sprite.width()) / static_cast<float>(picture.sprite.height());
    image.SetSprite(picture.sprite);
    image.SetSize({std::round(height * aspect), std::round(height)});
    image.SetPosition(picture.position * UnitsPerSceneUnit);
}

Node AddParticles(const BackgroundParticles& settings, const Node& set) {
    const ParticleSystem particles(Node::Instantiate("BackgroundParticles", set));
    particles.SetSprite(settings.sprite);
    particles.SetSize(settings.area.size * UnitsPerSceneUnit);
    particles.SetPosition(settings.area.center * UnitsPerSceneUnit);
    particles.Set("lifetime", settings.lifetime);
    // Dividing by the lifetime keeps about `count` particles alive: a count of 300 is capped at
    // 200, and a lifetime of 4 gives a rate of 50. The floor of 0.1 prevents division by zero.
    particles.Set("rate",
                  static_cast<float>(std::min(settings.count, MostParticles)) / std::max(settings.lifetime, 0.1f));
    particles.Set("speed", settings.drift * UnitsPerSceneUnit);
    particles.Set("windX", settings.velocity.x * UnitsPerSceneUnit);
    particles.Set("windY", settings.velocity.y * UnitsPerSceneUnit);
    particles.Set("particleSize", settings.maxSize * UnitsPerSceneUnit);
    // A fraction of the largest size: 2 against 8 gives 0.25. A largest size of zero yields 1
    // instead of a division by zero.
    particles.Set("smallestScale", settings.maxSize > 0 ? settings.minSize / settings.maxSize : 1);
    return particles;
}

}  // namespace

void Backgrounds::AddBackgroundViewsFromSet(const BackgroundSet& set, int index) {
    // Sets are stacked vertically: index 2 starts at y = 30.
    const Vec2 origin{0, SetSpacing * static_cast<float>(index)};
    const Node root = Node::Instantiate("BackgroundSet", scene_);
    root.SetName(set.name);
    root.SetPosition(origin * UnitsPerSceneUnit);

    // Views of a set can share a picture, which is then created once. All main pictures come
    // before the additional ones.
    std::vector<BackgroundSprite> pictures;
    for (const BackgroundView& view : set.views)
        if (view.spriteRenderer)
            AddIfNotPresent(pictures, *view.spriteRenderer);
    for (const BackgroundView& view : set.views)
        for (const BackgroundSprite& additional : view.additionalSpriteRenderers)
            AddIfNotPresent(pictures, additional);
    for (const BackgroundSprite& picture : pictures)
        if (picture.sprite)
            AddPicture(picture, root);

    const Node particles = set.particlesObject ? AddParticles(*set.particlesObject, root) : Node();
    // Positions stay in scene units here, while the nodes above are placed in scaled units. All
    // views of a set share its root and particles.
    for (const BackgroundView& view : set.views)
        views_.push_back({view, origin + view.position, root, particles});
}

// The result points into `views_`, and adding another set can invalidate it; callers copy the view
// at once.
const PlacedBackground* Backgrounds::FindView(std::string_view backgroundName, std::string_view operation) const {
    const PlacedBackground* found =
        FirstOrDefault(views_, [&](const auto& each) { return EqualsIgnoreCase(each.view.name, backgroundName); });
    if (!found)
        Tolva::LogError(fmt::format("{} image not found. Nothing to {}", backgroundName, operation));
    return found;
}

void Backgrounds::FadeTo(std::string_view backgroundName, Callback onCompleteCallback) {
    if (const PlacedBackground* target = FindView(backgroundName, "FadeTo"))
        viewFader->FadeFromTo(std::exchange(currentView_, *target), *target, std::move(onCompleteCallback));
    else
        Invoke(onCompleteCallback);
}

void Backgrounds::PanTo(std::string_view backgroundName, Callback onCompleteCallback) {
    if (const PlacedBackground* target = FindView(backgroundName, "PanTo"))
        viewFader->PanTo(currentView_.emplace(*target), std::move(onCompleteCallback));
    else
        Invoke(onCompleteCallback);
}

std::optional<std::string> Backgrounds::GetCurrentBackgroundName() const {
    return currentView_ ? std::optional(currentView_->view.name) : std::nullopt;
}

void Backgrounds::EnableAura() {
    auraView_ = GetCurrentBackgroundName().value_or("");
    // A routine that is still running picks up the new name at its next test, so a second one is
    // never started beside it.
    if (!auraRoutine_.running())
        auraRoutine_ = StartRoutine(AnimateAura());
}

Routine Backgrounds::AnimateAura() {
    aura_.SetActive(true);
    // The glow redraws the whole screen in every frame, and the character's pictures with it.
    auraStills_ = StillLayers(aura_, StillLayers::Pictures::DrawnInPlace);
    // Tested once per pulse: a change a quarter of the way through still plays the other three
    // quarters. `DisableAura` clears the name, and an empty optional equals no string.
    while (auraView_ == GetCurrentBackgroundName().value_or(""))
        co_await RoutineUtils::AnimateUnscaled(AnimationTime, [this](float t) { SetAnimationTime(t); });
    auraStills_ = {};
    aura_.SetActive(false);
}

void Backgrounds::SetAnimationTime(float t) const {
    // The sine is 0 at both ends and 1 at t = 0.5, so repeated pulses join without a jump. The
    // ring grows quickly at first and then slows: halfway it has covered 0.75 of its range, a
    // scale of about 1.09.
    const float swell = std::sin(t * std::numbers::pi_v<float>);
    auraGlow_.SetAlpha(swell);
    auraRing_.SetScale(Lerp(0.6f, 1.25f, t * (2 - t)));
    auraRing_.SetAlpha(swell * swell);
}

BackgroundsMediator::BackgroundsMediator(Facade& facade, std::shared_ptr<Backgrounds> backgrounds)
    : ViewMediator(facade, Name, std::move(backgrounds)) {
    view->node.SetParent(Scene::world());
    view->viewFader = GetViewFaderMediator(facade)->fader;
    view->viewFader->Attach(view->node);
}

// The fader is shared with its own mediator and may outlive this view, so it lets go of the node
// first.
void BackgroundsMediator::OnRemove() {
    view->viewFader->Detach();
    ViewMediator::OnRemove();
}

}  // namespace moonvale
