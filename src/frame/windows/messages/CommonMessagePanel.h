/*
 * Pairs a view that only looks up its text and close button by name with a mediator that keeps the
 * closing state. Two flags, one for a forced close and one for the active button, decide whether
 * the panel may close at a given moment. Both start out false, so a new mediator refuses to close
 * until one of them is set.
 */
#pragma once

#include "frame/windows/DialogWindow.h"

namespace moonvale {

class CommonMessagePanel final : public DialogWindow {
public:
    using DialogWindow::DialogWindow;

    const Text message = Find<Text>("message");
    const Button closeButton = Find<Button>("closeButton");
};

/// A text with an optional close button. The back action closes it while that button is active, shown or not.
class CommonMessagePanelMediator final : public WindowMediator<CommonMessagePanel> {
public:
    static constexpr std::string_view Name = "CommonMessagePanelMediator";
    static constexpr std::string_view Resource = "UICommonMessagePanel";

    CommonMessagePanelMediator(Facade& facade, std::shared_ptr<CommonMessagePanel> window);

    void SetMessage(std::string_view message, bool isCloseButtonActive, bool isCloseButtonVisible,
                    Callback onClosed = {}, bool useAnimation = true);
    void SetMessageFromKey(std::string_view messageKey, bool isCloseButtonActive, Callback onClosed = {},
                           bool useAnimation = true);
    /// Becomes closable once it has faded in.
    void ShowClosableLocalizedMessage(std::string_view messageKey, Callback onShown = {}, Callback onClosed = {});

    void SetActive(bool useAnimation, Callback onComplete = {});
    void SetCloseButtonActive(bool isActive);
    void SetCloseButtonVisible(bool isVisible);
    void PutOnTop() const { window->PutOnTop(); }

    void CloseButtonPressed();
    void CloseIfActive();
    // Either flag is enough: with forceClose_ true and the button inactive the answer is true, and
    // only with both false is it false.
    bool CanCloseNow() const override { return forceClose_ || isCloseButtonActive_; }
    void Close(Callback onComplete = {}) override;

private:
    void SetSettings(bool isCloseButtonActive, bool isCloseButtonVisible, Callback onShown, Callback onClosed,
                     bool useAnimation);

    Callback onClosed_;
    bool forceClose_ = false;
    bool isCloseButtonActive_ = false;
    // Kept apart from the active flag because CanCloseNow() does not read it.
    bool isCloseButtonVisible_ = false;
};
inline constexpr Accessor<CommonMessagePanelMediator> GetCommonMessagePanelMediator;

}  // namespace moonvale
