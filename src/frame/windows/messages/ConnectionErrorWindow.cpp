/*
 * Shows a window when loading fails and runs the caller's retry once the player presses reload.
 * Show() stores the retry and takes hold of the back action, and Close() gives the back action up
 * again, so the two belong in pairs.
 */
#include "frame/windows/messages/ConnectionErrorWindow.h"

#include "lobby/localization/LocalizationExtensions.h"
#include "lobby/localization/RTLTextExtension.h"
#include "platform/async/FrameLoop.h"
#include "services/support/SupportInfoWindow.h"

namespace moonvale {

void ConnectionErrorWindow::FadeIn() {
    node.SetActive(true);
    StartRoutine(PutOnTopNextFrame());
    closableWindow.FadeIn();
}

/// The failed load may still create windows in this frame.
Routine ConnectionErrorWindow::PutOnTopNextFrame() {
    co_await NextFrame();
    PutOnTop();
}

ConnectionErrorWindowMediator::ConnectionErrorWindowMediator(Facade& facade,
                                                             std::shared_ptr<ConnectionErrorWindow> window)
    : WindowMediator(facade, Name, window) {
    Listen(window->reload.clicked(), [this] { Reload(); });
    // The handler keeps a reference to the facade, which therefore has to outlive this listener.
    Listen(window->contactSupport.clicked(), [&facade] { GetSupportInfoWindowMediator(facade)->Show(); });
}

void ConnectionErrorWindowMediator::Show(bool isSsl, Callback onReload) {
    SetText(window->errorText,
            ToLocalized(isSsl ? "#server_ssl_connection_issues_message" : "#connection_lost_desc", facade));
    onReload_ = std::move(onReload);
    window->FadeIn();
    GetCurrentClosableWindowStackProxy(facade)->HoldBackAction(*this);
}

void ConnectionErrorWindowMediator::Close(Callback onComplete) {
    GetCurrentClosableWindowStackProxy(facade)->ReleaseBackAction(*this);
    window->closableWindow.FadeOut(false, std::move(onComplete));
}

void ConnectionErrorWindowMediator::Reload() {
    // Closing comes first: a retry that fails at once shows the window again, and it has to stay.
    Close();
    // The member is emptied before the retry runs, so a retry that calls Show() at once keeps its
    // new callback, and a second Reload() does not repeat the old one.
    Invoke(std::exchange(onReload_, {}));
}

}  // namespace moonvale
