#pragma once

#include "frame/windows/UIWindow.h"
#include "frame/windows/widgets/BorderCover.h"
#include "meta/tutorial/TutorialLayerAdvisor.h"
#include "meta/tutorial/TutorialLayerHighlight.h"

namespace moonvale {

/// The overlay on which the tutorial's steps are drawn. While it shows, it gets every tap.
class TutorialUI final : public UIWindow {
public:
    explicit TutorialUI(Node window);

    void Prepare(TutorialLayer& layer);
    void Hide();
    /// Makes way for a window that the tutorial did not ask for; the step waits unseen.
    void SetPaused(bool isPaused) const;
    bool HoldsInput() const { return node.active() && node.blocksTaps(); }

    TutorialLayerHighlight& layerHighlight = Add<TutorialLayerHighlight>(Find("layerHighlight"));
    TutorialLayerAdvisor& layerAdvisor = Add<TutorialLayerAdvisor>(Find("layerAdvisor"));
    TutorialLayerAnimation& layerAnimation = Add<TutorialLayerAnimation>(Find("layerAnimation"));

private:
    // Both dimmings reach into the borders of a wide screen.
    BorderCover& highlightBorders_ = Add<BorderCover>(Find("layerHighlight/shade"));
    BorderCover& advisorBorders_ = Add<BorderCover>(Find("layerAdvisor/fade"));

    void Update() override;
    void OnTapped(Vec2 point);

    TutorialLayer* currentLayer_ = nullptr;
    Vec2 pressedAt_;
    bool isDrag_ = false;
};

/// Hands each step to its layer.
class TutorialUIMediator final : public ViewMediator<TutorialUI> {
public:
    static constexpr std::string_view Name = "TutorialUIMediator";
    static constexpr std::string_view Resource = "UITutorial";
    /// The same overlay, for the tutorial to make when the start-up has not.
    static constexpr std::string_view FallbackResource = "UIMetaTutorial";

    TutorialUIMediator(Facade& facade, std::shared_ptr<TutorialUI> overlay);

private:
    void Prepare(TutorialLayer& layer) const;
    void ShowHighlight(const TutorialStepVO* step) const;
    void ShowAnimation(const TutorialStepVO* step) const;
    void Hide();
    void FollowWindowStack();
    bool IsCoveredByOtherWindow() const;
    std::string TopWindowName() const;

    /// The closable window that the player was led into during this block.
    std::string ownWindow_;
};
inline constexpr Accessor<TutorialUIMediator> GetTutorialUIMediator;

/// The back key must not close a window that a step is talking about.
bool IsTutorialHoldingInput(const Facade& facade);

}  // namespace moonvale
