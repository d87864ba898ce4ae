/*
 * Shows one dialog for two cases, a game that is too old and a book that needs a newer game, and
 * opens the store page. The value canClose_ separates them: it decides on the close button, on
 * CanCloseNow and on what follows a tap on the store button.
 */
#include "lobby/startup/UpdateWindows.h"

#include "frame/common/StringExtensions.h"
#include "lobby/localization/LocalizationExtensions.h"
#include "lobby/localization/RTLTextExtension.h"
#include "platform/device/Device.h"

namespace moonvale {

void OpenStorePage() {
    const auto url = Device::Setting("STORE_PAGE_URL");
    Device::OpenUrl(url.empty() ? "market://details?id=com.quorvell.moonvale" : url);
}

CriticalUpdateUIMediator::CriticalUpdateUIMediator(Facade& facade, std::shared_ptr<ViewType> view)
    : DialogMediator(facade, Name, std::move(view)) {
    Listen(window->storeButton.clicked(), [this] { StoreButtonPressed(); });
}

void CriticalUpdateUIMediator::ShowForAppVersion(Version requiredVersion) {
    Show(ReplaceAll(ToLocalized("#new_version_content", facade), "${version}", requiredVersion.ToString()), false);
}

void CriticalUpdateUIMediator::ShowForStoryVersion() {
    Show(ToLocalized("#critical_content_update_message", facade), true);
}

void CriticalUpdateUIMediator::Show(std::string_view message, bool canClose) {
    // The first message wins while the dialog is up. A story notice that comes during an app
    // version notice thus cannot make it closable.
    if (window->node.active())
        return;
    canClose_ = canClose;
    SetText(window->content, message);
    SetText(window->buttonText, ToLocalized("#to_google_play", facade));
    window->closeButton.SetActive(canClose);
    ShowDialog();
}

void CriticalUpdateUIMediator::StoreButtonPressed() {
    OpenStorePage();
    // After an app version notice the dialog stays, so a player who returns from the store without
    // updating still faces it.
    if (canClose_)
        Close();
}

}  // namespace moonvale
