#pragma once

#include "platform/scene/StillLayers.h"
#include "story/stage/ViewFader.h"

namespace moonvale {

/// The chapter's backgrounds, stacked in one scene behind all windows, and the aura of an important choice.
class Backgrounds final : public Component {
public:
    /// Scene units from one set to the next.
    static constexpr float SetSpacing = 15;
    static constexpr float AnimationTime = 2;

    using Component::Component;

    /// Builds the set of the chapter's `index`th background package.
    void AddBackgroundViewsFromSet(const BackgroundSet& set, int index);

    /// Names ignore case. An unknown name is logged, nothing moves, and the callback runs at once.
    void FadeTo(std::string_view backgroundName, Callback onCompleteCallback = {});
    void PanTo(std::string_view backgroundName, Callback onCompleteCallback = {});
    std::optional<std::string> GetCurrentBackgroundName() const;

    /// The aura pulses over the current view until it is disabled; the running pulse is played out.
    void EnableAura();
    void DisableAura() { auraView_.reset(); }
    void SetAnimationTime(float t) const;

    std::shared_ptr<ViewFader> viewFader;

private:
    const PlacedBackground* FindView(std::string_view backgroundName, std::string_view operation) const;
    Routine AnimateAura();

    const Node scene_ = Find("scene");
    const Node aura_ = Find("aura");
    const Node auraGlow_ = Find("auraGlow");
    const Node auraRing_ = Find("auraRing");
    std::vector<PlacedBackground> views_;
    std::optional<PlacedBackground> currentView_;
    /// The name of the view that has the aura, while it is enabled.
    std::optional<std::string> auraView_;
    Routine auraRoutine_;
    StillLayers auraStills_;
};

/// Puts the chapter's backgrounds behind the windows and in front of the camera.
class BackgroundsMediator final : public ViewMediator<Backgrounds> {
public:
    static constexpr std::string_view Name = "BackgroundsMediator";
    static constexpr std::string_view Resource = "BackgroundsManager";

    BackgroundsMediator(Facade& facade, std::shared_ptr<Backgrounds> backgrounds);

    void OnRemove() override;
};
inline constexpr Accessor<BackgroundsMediator> GetBackgroundsMediator;

}  // namespace moonvale
