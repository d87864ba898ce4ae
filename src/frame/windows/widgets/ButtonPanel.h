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

private:
    const Node buttonOutPosition_ = Find("buttonOutPosition");
    Tween tween_;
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
