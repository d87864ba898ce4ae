/*
 * Declares a panel that times idleness itself, and the mediator that drives it from notifications.
 */
#pragma once

#include "frame/windows/UIWindow.h"

namespace moonvale {

/// The hint that appears when the story has been waiting for a tap for a while.
class TapToContinuePanel final : public UIWindow {
public:
    // Seconds of summed frame time; the test is strict, so a timer at exactly 6 shows nothing yet.
    static constexpr float IdleSeconds = 6;

    using UIWindow::UIWindow;

    void ResetTimer();
    void SetChapterInitialized(bool value) { isChapterInitialized_ = value; }

private:
    void Update() override;
    bool IsWaitingForTap() const;
    void SetShowing(bool isShowing);

    const Facade& facade_ = Facade::GetInstance();
    const Node hint_ = Find("hint");
    float timer_ = 0;
    // The state last asked for: already false while the hint is still fading out.
    bool isAlreadyShowing_ = false;
    // Holds Update back, timer included, until the mediator reports the chapter.
    bool isChapterInitialized_ = false;
};

class TapToContinuePanelMediator final : public ViewMediator<TapToContinuePanel> {
public:
    static constexpr std::string_view Name = "TapToContinuePanelMediator";
    static constexpr std::string_view Resource = "UITapToContinue";

    TapToContinuePanelMediator(Facade& facade, std::shared_ptr<TapToContinuePanel> panel);

    void PutOnTop() const { view->PutOnTop(); }
};
inline constexpr Accessor<TapToContinuePanelMediator> GetTapToContinuePanelMediator;

}  // namespace moonvale
