/*
 * A popup with a single confirm button that a coroutine can wait for. `ShowAndWait` opens it and
 * returns the task of a completion source, which `Close` completes once the fade-out has ended.
 */
#pragma once

#include "frame/windows/DialogWindow.h"
#include "platform/async/Task.h"
#include "platform/scene/Widgets.h"

namespace moonvale {

class UIAdsTrackingPopup final : public DialogWindow {
public:
    using DialogWindow::DialogWindow;

    const Button confirmButton = Find<Button>("confirmButton");
};

/// Explains ad tracking, for a platform that asks the player's leave for it.
class UIAdsTrackingPopupMediator final : public WindowMediator<UIAdsTrackingPopup> {
public:
    static constexpr std::string_view Name = "UIAdsTrackingPopupMediator";
    static constexpr std::string_view Resource = "UIAdsTrackingPopup";

    UIAdsTrackingPopupMediator(Facade& facade, std::shared_ptr<UIAdsTrackingPopup> view)
        : WindowMediator(facade, Name, std::move(view)) {
        Listen(window->confirmButton.clicked(), [this] { Close(); });
    }

    /// Done when the popup has closed.
    Task<> ShowAndWait() {
        // A completed source would let the next caller through at once, so it is replaced. An open
        // one is kept, and a second caller then waits for the same popup.
        if (closed_.task().done())
            closed_ = {};
        Show();
        return closed_.task();
    }

    void Show() const {
        window->closableWindow.FadeIn();
        window->PutOnTop();
    }

    void Close(Callback onComplete = {}) override {
        // The lambda holds its own copy of the source, so it does not touch the mediator when the
        // fade ends.
        window->closableWindow.FadeOut(false, [closed = closed_, onComplete = std::move(onComplete)] {
            closed.TrySetResult();
            Invoke(onComplete);
        });
    }

private:
    CompletionSource<> closed_;
};
inline constexpr Accessor<UIAdsTrackingPopupMediator> GetUIAdsTrackingPopupMediator;

}  // namespace moonvale
