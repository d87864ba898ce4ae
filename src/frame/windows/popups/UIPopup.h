#pragma once

#include <deque>

#include "frame/hub/Proxy.h"
#include "frame/windows/UIWindow.h"

namespace moonvale {

/// Plays the popups that arrive together one after another.
class PopupsQueueProxy final : public Proxy {
public:
    static constexpr std::string_view Name = "PopupsQueueProxy";

    explicit PopupsQueueProxy(Facade& facade) : Proxy(facade, Name) {}

    /// `popupAction` shows a `UIPopup`, which reports its end.
    void ShowOrEnqueue(Callback popupAction);
    void EndAnimation();

private:
    std::deque<Callback> queue_;
    bool animationInProgress_ = false;
};
inline constexpr Accessor<PopupsQueueProxy> GetPopupsQueueProxy;

/// A short notice, built on `Toast`, that grows in, stays a moment and fades out.
class UIPopup : public UIWindow {
public:
    static constexpr float visibilityDuration = 2;
    static constexpr float fadeDuration = 0.25f;

    using UIWindow::UIWindow;

    void Show();
    void CloseInstantly();

private:
    Routine ShowRoutine();
    /// However a popup comes to be hidden, the queue moves on.
    void OnDisable() override;

    const Node canvasGroup_ = Find("canvasGroup");
    bool isShowing_ = false;
};

}  // namespace moonvale
