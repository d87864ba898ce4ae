#pragma once

#include <deque>

#include "meta/tutorial/TutorialLayer.h"

namespace moonvale {

/// Where the advisor stands. She and her bubble move up and down together.
struct TutorialLayout {
    int type = 0;
    /// From the middle of the bubble's row.
    Vec2 advisorPos;
    float advisorScale = 1;
    /// Added to a step's own bubble position.
    float bubblePosition = 0;
    /// A narrow bubble with its tip to the right, instead of a wide one that she stands behind.
    bool isBeside = false;
    float fadeAlpha = 0;
};

/// The advisor slides in, speaks one bubble to a tap, and slides out.
class TutorialLayerAdvisor final : public TutorialLayer {
public:
    static constexpr float fadeTime = 0.2f;
    static constexpr float idleTime = 0.3f;

    using TutorialLayer::TutorialLayer;

    /// Waits its turn while a message is unread.
    void ShowLayer(const TutorialStepVO* step);
    void OnPointerClick(Vec2 point) override;
    void Reset() override;

    /// From a step's first message to the tap on its last. All taps are the advisor's meanwhile, even when a
    /// transitional step has already made way for another.
    bool isSpeaking() const { return isSpeaking_; }

    /// The tap that ended a transitional step's messages, which is also meant for the step that is running by now.
    Signal<Vec2> tapPassedOn;

private:
    const TutorialAdvisorVO& speech() const { return std::get<TutorialAdvisorVO>(*step_); }
    void Enter();
    void ShowNextMessage();
    void OnMessageReadable();
    void HideEverything(std::optional<Vec2> tap);
    void TryToFinishStep(std::optional<Vec2> tap);

    const Node fade_ = Find("fade");
    const Node messageRoot_ = Find("messageRoot");
    const Node advisor_ = Find("advisor");
    const Node messagePanel_ = Find("messagePanel");
    const Text advisorMessage_ = Find<Text>("message");
    const Node tapCue_ = Find("next");
    const TutorialStepVO* step_ = nullptr;
    std::deque<const TutorialStepVO*> stepsQueue_;
    TutorialLayout currentLayout_;
    size_t currentMessage_ = 0;
    bool isSpeaking_ = false;
    bool interactable_ = false;
    bool isFulfilled_ = false;
};

}  // namespace moonvale
