/*
 * Asks the player a question and reports the answer to the caller as true or false. ShowMessage()
 * stores the callback and the permission to refuse, then fills and raises the window. Both answers
 * go through ForceHideWindow(), which gives back the hold on the back action, before the callback
 * runs.
 */
#include "frame/windows/messages/CustomMessageWindow.h"

#include <fmt/format.h>

#include "lobby/localization/LocalizationExtensions.h"
#include "lobby/localization/RTLTextExtension.h"
#include "platform/device/Device.h"

namespace moonvale {

CustomMessageWindowMediator::CustomMessageWindowMediator(Facade& facade, std::shared_ptr<CustomMessageWindow> window)
    : WindowMediator(facade, Name, window) {
    Listen(window->positiveButton.clicked(), [this] { CloseAsPositive(); });
    Listen(window->negativeButton.clicked(), [this] { CloseAsNegative(); });
}

void CustomMessageWindowMediator::ShowMessage(std::string_view message, std::string_view positiveText,
                                              CloseAction closeAction, bool canCloseAsNegative,
                                              bool canShowInfoMessage) {
    closeAction_ = std::move(closeAction);
    canCloseAsNegative_ = canCloseAsNegative;
    SetText(window->messageText, message);
    // Written on every call, with or without device facts, so the text left by an earlier message
    // is replaced.
    SetText(window->infoText, canShowInfoMessage ? GetInfoAboutDevice() : "");
    SetText(window->positiveButtonText, positiveText);
    window->negativeButton.SetActive(canCloseAsNegative);
    window->closableWindow.FadeIn();
    window->PutOnTop();
    GetCurrentClosableWindowStackProxy(facade)->HoldBackAction(*this);
}

void CustomMessageWindowMediator::ShowLocalizedMessage(std::string_view messageKey, std::string_view positiveKey,
                                                       CloseAction closeAction, bool canCloseAsNegative,
                                                       bool canShowInfoMessage) {
    // Both keys are resolved here, because ShowMessage() takes finished text and does no lookup of
    // its own.
    ShowMessage(ToLocalized(messageKey, facade), ToLocalized(positiveKey, facade), std::move(closeAction),
                canCloseAsNegative, canShowInfoMessage);
}

std::string CustomMessageWindowMediator::GetInfoAboutDevice() {
    return fmt::format("Time: {}, Platform: {}, Version: {} \n {}", Device::Now().Format("dd.MM.yyyy HH:mm:ss"),
                       Device::platformName(), Device::applicationVersion(), Device::uniqueIdentifier());
}

void CustomMessageWindowMediator::ForceHideWindow() {
    GetCurrentClosableWindowStackProxy(facade)->ReleaseBackAction(*this);
    window->closableWindow.FadeOut();
}

void CustomMessageWindowMediator::CloseAsPositive() {
    // By the time the callback runs, the back action is released and the fade-out has been
    // started.
    ForceHideWindow();
    Invoke(closeAction_, true);
}

void CustomMessageWindowMediator::CloseAsNegative() {
    // Hiding the negative button does not cover calls from code such as Close(). Without
    // permission the window stays up and the callback does not run.
    if (!canCloseAsNegative_)
        return;
    ForceHideWindow();
    Invoke(closeAction_, false);
}

}  // namespace moonvale
