#pragma once

#include "frame/windows/UIWindow.h"
#include "platform/tween/Tween.h"

namespace moonvale {

/// A panel whose "button" slides in from the screen's edge. The button's own place is where it shows; the template's
/// "buttonOutPosition", a sibling, marks where it hides.
class ButtonPanel : public UIWindow {
public:
    using UIWindow::UIWindow;

    virtual void SetPanelActive(bool isActive, bool shouldTween);

    const Button button = Find<Button>("button");

protected:
    /// Moves the button in or out, over a slide or at once, after the running slide has ended. Returns the slide.
    Tween& Slide(bool isActive, bool shouldTween);

private:
    const Node buttonOutPosition_ = Find("buttonOutPosition");
    Tween tween_;
};

/// The story's panels stay in the scene while the player reads; what slides out is only out of sight.
class StoryButtonPanel : public ButtonPanel {
public:
    using ButtonPanel::ButtonPanel;

    /// Showing switches the panel on. The button is switched on as it slides in and off once it is out; placed at
    /// once, it keeps its state.
    void SetPanelActive(bool isActive, bool shouldTween) override;
};

/// A button panel with a `Badge`.
class ButtonPanelWithCounter : public ButtonPanel {
public:
    using ButtonPanel::ButtonPanel;

    void SetPanelActive(bool isActive, bool shouldTween) override;
    void SetCounterValue(int value) const;
    virtual void UpdateCounter() = 0;

private:
    const Node counter_ = Find("counter");
    const Text counterText_ = Find<Text>("counterText");
};

}  // namespace moonvale
