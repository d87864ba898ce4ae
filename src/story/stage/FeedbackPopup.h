/*
 * Wraps a ring popup in a window of its own, which passes each message on to it, and gives that
 * window a mediator.
 */
#pragma once

#include "story/stage/RingPopup.h"

namespace moonvale {

/// A short message from the story, such as the warning before an important choice.
class FeedbackPopup final : public UIWindow {
public:
    using UIWindow::UIWindow;

    void Show(std::string text, bool hideAutomatically) {
        // The popup is a part of this node, so the node has to be active for it to be seen.
        node.SetActive(true);
        popup_.Show("moon", std::move(text), hideAutomatically);
    }
    // Hides the popup but leaves the window's own node active.
    void Hide() { popup_.Hide(); }

private:
    RingPopup& popup_ = Add<RingPopup>(Find("popup"));
};

class FeedbackPopupMediator final : public ViewMediator<FeedbackPopup> {
public:
    static constexpr std::string_view Name = "FeedbackPopupMediator";
    static constexpr std::string_view Resource = "UIFeedbackPopup";

    FeedbackPopupMediator(Facade& facade, std::shared_ptr<FeedbackPopup> popup)
        : ViewMediator(facade, Name, std::move(popup)) {}
};
inline constexpr Accessor<FeedbackPopupMediator> GetFeedbackPopupMediator;

}  // namespace moonvale
