#include "frame/windows/messages/CommonMessagePanel.h"

#include "lobby/localization/LocalizationExtensions.h"
#include "lobby/localization/RTLTextExtension.h"

namespace moonvale {

CommonMessagePanelMediator::CommonMessagePanelMediator(Facade& facade, std::shared_ptr<CommonMessagePanel> window)
    : WindowMediator(facade, Name, window) {
    Component::Attach<BackArea>(window->closableWindow.shading);
    Listen(window->closeButton.clicked(), [this] { CloseButtonPressed(); });
}

void CommonMessagePanelMediator::SetMessage(std::string_view message, bool isCloseButtonActive,
                                            bool isCloseButtonVisible, Callback onClosed, bool useAnimation) {
    SetText(window->message, message);
    SetSettings(isCloseButtonActive, isCloseButtonVisible, {}, std::move(onClosed), useAnimation);
}

void CommonMessagePanelMediator::SetMessageFromKey(std::string_view messageKey, bool isCloseButtonActive,
                                                   Callback onClosed, bool useAnimation) {
    SetMessage(ToLocalized(messageKey, facade), isCloseButtonActive, false, std::move(onClosed), useAnimation);
}

void CommonMessagePanelMediator::ShowClosableLocalizedMessage(std::string_view messageKey, Callback onShown,
                                                              Callback onClosed) {
    SetText(window->message, ToLocalized(messageKey, facade));
    const auto becomeClosable = Guard([this, onShown = std::move(onShown)] {
        SetCloseButtonActive(true);
        Invoke(onShown);
    });
    SetSettings(false, false, becomeClosable, std::move(onClosed), true);
}

void CommonMessagePanelMediator::SetSettings(bool isCloseButtonActive, bool isCloseButtonVisible, Callback onShown,
                                             Callback onClosed, bool useAnimation) {
    SetActive(useAnimation, std::move(onShown));
    SetCloseButtonActive(isCloseButtonActive);
    SetCloseButtonVisible(isCloseButtonVisible);
    onClosed_ = std::move(onClosed);
    forceClose_ = false;
}

void CommonMessagePanelMediator::SetActive(bool useAnimation, Callback onComplete) {
    SetCloseButtonActive(false);
    if (useAnimation)
        window->closableWindow.FadeIn(std::move(onComplete));
    else
        window->closableWindow.FadeInWithoutAnimation(onComplete);
    // On top before it joins the stack, whose change places the top menu by the windows' places. Shown again while
    // windows above it are open, it comes to the top of the stack once, as it does on screen.
    PutOnTop();
    const auto stack = GetCurrentClosableWindowStackProxy(facade);
    if (!stack->IsTop(*this))
        stack->RemoveWindowFromStack(*this);
    stack->AddMediatorToStack(*this);
}

void CommonMessagePanelMediator::SetCloseButtonActive(bool isActive) {
    isCloseButtonActive_ = isActive;
    window->closeButton.SetActive(isCloseButtonActive_ && isCloseButtonVisible_);
}

void CommonMessagePanelMediator::SetCloseButtonVisible(bool isVisible) {
    isCloseButtonVisible_ = isVisible;
    SetCloseButtonActive(isCloseButtonActive_);
}

void CommonMessagePanelMediator::CloseButtonPressed() {
    forceClose_ = true;
    SetCloseButtonVisible(false);
    // The button belongs to this panel: it closes the panel even when another window was shown above it.
    GetCurrentClosableWindowStackProxy(facade)->RemoveWindowFromStack(*this);
    Close();
}

void CommonMessagePanelMediator::CloseIfActive() {
    // While it fades out it has left the stack, and popping again would close the window beneath.
    if (window->node.active() && GetCurrentClosableWindowStackProxy(facade)->Contains(*this))
        CloseButtonPressed();
}

void CommonMessagePanelMediator::Close(Callback onComplete) {
    window->closableWindow.FadeOut(false, std::move(onComplete));
    Invoke(std::exchange(onClosed_, {}));
}

}  // namespace moonvale
