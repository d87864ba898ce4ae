/*
 * Holds the view and the mediator of a question window. The mediator keeps the caller's callback
 * and whether a negative answer is allowed, and both apply until the next ShowMessage() replaces
 * them.
 */
#pragma once

#include "frame/windows/DialogWindow.h"

namespace moonvale {

class CustomMessageWindow final : public DialogWindow {
public:
    using DialogWindow::DialogWindow;

    const Text messageText = Find<Text>("messageText");
    const Text infoText = Find<Text>("infoText");
    const Button positiveButton = Find<Button>("positiveButton");
    // Built from positiveButton, so it has to stay declared after it: members are initialised in
    // the order of their declaration.
    const Text positiveButtonText{positiveButton};
    const Button negativeButton = Find<Button>("negativeButton");
};

/// A question with a positive and an optional negative answer. The back action does not close it.
class CustomMessageWindowMediator final : public WindowMediator<CustomMessageWindow> {
public:
    static constexpr std::string_view Name = "CustomMessageWindowMediator";
    static constexpr std::string_view Resource = "UICustomMessagePanel";

    using CloseAction = std::function<void(bool isPositive)>;

    CustomMessageWindowMediator(Facade& facade, std::shared_ptr<CustomMessageWindow> window);

    /// `canShowInfoMessage` adds the device facts that support asks for.
    void ShowMessage(std::string_view message, std::string_view positiveText, CloseAction closeAction,
                     bool canCloseAsNegative, bool canShowInfoMessage);
    void ShowLocalizedMessage(std::string_view messageKey, std::string_view positiveKey, CloseAction closeAction,
                              bool canCloseAsNegative, bool canShowInfoMessage);
    // Static, so the device line can be had without a window or a mediator.
    static std::string GetInfoAboutDevice();

    void CloseAsPositive();
    void CloseAsNegative();
    // Closing counts as a negative answer, so it has no effect while canCloseAsNegative_ is false.
    void Close(Callback /*onComplete*/ = {}) override { CloseAsNegative(); }
    /// Without an answer.
    void ForceHideWindow();

private:
    CloseAction closeAction_;
    // Starts out false, so a Close() before the first ShowMessage() does nothing.
    bool canCloseAsNegative_ = false;
};
inline constexpr Accessor<CustomMessageWindowMediator> GetCustomMessageWindowMediator;

}  // namespace moonvale
