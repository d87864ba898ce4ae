#pragma once

#include "backend/content/Assets.h"
#include "frame/windows/UIWindow.h"
#include "platform/tween/Tween.h"

namespace moonvale {

/// Canvas units to a scene unit, for a view of the usual size on the reference screen.
inline constexpr float UnitsPerSceneUnit = 133.4f;

/// A background view, where the chapter has put it in the scene.
struct PlacedBackground {
    BackgroundView view;
    /// In scene units.
    Vec2 position;
    /// The pictures of the view's whole set.
    Node set;
    /// Empty when the set has none.
    Node particlesObject;

    void StartParticles() const;
    void StopParticles() const;
};

/// The camera over the backgrounds: it fades through black, pans, and leans towards the speaker. Beside the canvas, a
/// wide screen shows the view's picture softened.
class ViewFader final : public Owner {
public:
    /// Looks at the scene of a "Backgrounds Manager", from far outside, until `Detach`.
    void Attach(const Node& manager);
    void Detach();

    /// Calls back halfway through the fade-in. A fade that is overtaken by another never does.
    void FadeFromTo(std::optional<PlacedBackground> previousView, PlacedBackground targetView, Callback onComplete);
    void PanTo(const PlacedBackground& targetView, Callback onComplete);

    /// Leans to the side of a speaker of another kind than the last one.
    void SmallPanWith(CharacterType characterType);
    void SmallPanToXOffset(float xOffset);

    /// In scene units.
    Vec2 cameraPosition() const { return camera_.position; }

private:
    struct Camera {
        Vec2 position{-50, 0};
        float size = 5;
        float rotation = 0;
    };

    static Camera CameraAt(const PlacedBackground& view) { return {view.position, view.view.size, view.view.rotation}; }
    void SetCamera(Camera camera);
    void FadeInAt(const PlacedBackground& view, Callback onComplete);
    void ShowOnly(const Node& set) const;

    Node manager_;
    Node lens_;
    Node scene_;
    Node shade_;
    Image backdrop_;
    Camera camera_;
    std::optional<Vec2> currentTargetPosition_;
    CharacterType currentCharacterTypeSmallPan_ = CharacterType::Npc;
    Tween fade_;
    Tween move_;
    Tween smallPan_;
};

class ViewFaderMediator final : public Mediator {
public:
    static constexpr std::string_view Name = "ViewFaderMediator";

    explicit ViewFaderMediator(Facade& facade) : Mediator(facade, Name) {}

    const std::shared_ptr<ViewFader> fader = std::make_shared<ViewFader>();
};
inline constexpr Accessor<ViewFaderMediator> GetViewFaderMediator;

}  // namespace moonvale
