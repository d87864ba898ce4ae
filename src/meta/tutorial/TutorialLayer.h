#pragma once

#include "meta/tutorial/TutorialConfig.h"
#include "platform/scene/Component.h"
#include "platform/scene/Widgets.h"

namespace moonvale {

/// The part of the overlay that shows one kind of step. Its tweens are grouped under it.
class TutorialLayer : public Component {
public:
    using Component::Component;

    virtual void OnPointerClick(Vec2 /*point*/) {}
    /// Stops whatever it was doing and disappears, without finishing its step.
    virtual void Reset();

protected:
    static void FinishCurrentStep(const TutorialStepVO* step);
};

/// Shows nothing of its own: it moves the game's lists, and times the top menu's sparkle.
class TutorialLayerAnimation final : public TutorialLayer {
public:
    static constexpr float scrollTime = 1;
    static constexpr float scrollDelay = 0.5f;

    using TutorialLayer::TutorialLayer;

    void ShowScrollAnimation(const ScrollView& scroll, const TutorialStepVO* step) const;
    /// Glides a row that a demonstration has scrolled back to its first item, finishing no step.
    void ReturnToStart(const ScrollView& row) const;
    /// Calls `showBalances` while the sparkle runs.
    void ShowSparkle(const TutorialStepVO* step, std::function<void()> showBalances) const;
};

}  // namespace moonvale
