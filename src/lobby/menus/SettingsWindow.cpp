/*
 * Runs the settings window and the gear that opens it. Show stops the game's time and Close starts
 * it again, with isOpen_ keeping the two paired. The language list takes the panel's place while
 * isOpen_ stays true, and its signals lead either back to the panel or to a confirmation message.
 * A confirmed language or reload is only announced by notification; this code does not carry it
 * out.
 */
#include "lobby/menus/SettingsWindow.h"

#include "backend/content/LoadedContentProxies.h"
#include "frame/windows/WindowStack.h"
#include "frame/windows/messages/CustomMessageWindow.h"
#include "frame/windows/widgets/Widgets.h"
#include "lobby/LobbyTopics.h"
#include "lobby/localization/LocalizationProxy.h"
#include "platform/async/FrameLoop.h"
#include "services/analytics/AnalyticsTopics.h"
#include "services/privacy/PrivacyWindow.h"
#include "services/support/HelpWindow.h"
#include "services/support/SupportCodeWindow.h"
#include "story/audio/AudioMediators.h"
#include "story/economy/PlayerPlaythroughProgressProxy.h"

namespace moonvale {

SettingsButtonPanelMediator::SettingsButtonPanelMediator(Facade& facade, std::shared_ptr<ViewType> panel)
    : ViewMediator(facade, Name, std::move(panel)) {
    Listen(view->button.clicked(), [&facade] { GetSettingsWindowMediator(facade)->Show(); });
}

SettingsWindow::SettingsWindow(Node window) : UIWindow(std::move(window)) { Add<VersionTextCaption>(Find("version")); }

template <class M>
void SettingsWindowMediator::LeadTo(std::string_view row) {
    Listen(window->node.Find<Button>(row).clicked(),
           [this] { LoadAndRegisterWindowIfNotPresent<M>(facade)->ShowDialog(); });
}

SettingsWindowMediator::SettingsWindowMediator(Facade& facade, std::shared_ptr<ViewType> view)
    : WindowMediator(facade, Name, std::move(view)) {
    // Remembered for OnBackAreaPressed, which has to know whether the stack changed in the same
    // frame.
    Observe(ClosableWindowStackChanged, [this] { frameOfStackChange_ = FrameLoop::frameCount(); });
    Observe(BackAreaPressed, [this] { OnBackAreaPressed(); });

    for (const auto& button : {window->closeButton, Button(window->settingsPanel.shading)})
        Listen(button.clicked(), [this] { OnSettingsClose(); });
    Listen(window->musicToggle.toggled(), [this](bool isOn) { OnMusicToggle(isOn); });
    // A tap on the row carries no state of its own, so it asks for the opposite of what the toggle
    // shows.
    Listen(window->musicRow.clicked(), [this] { OnMusicToggle(!window->musicToggle.isOn()); });
    Listen(window->reloadButton.clicked(), [this] { OnReloadButtonPressed(); });
    Listen(window->languageButton.clicked(), [this] { OnLanguageButtonPressed(); });
    Listen(window->languageWindow.languageChanged, [this](const std::string& code) { OnLanguageChanged(code); });
    Listen(window->languageWindow.closed, [this] { OnLanguageWindowClosed(); });
    LeadTo<SupportCodeWindowMediator>("supportCodeButton");
    LeadTo<HelpWindowMediator>("helpButton");
    LeadTo<PrivacyWindowMediator>("privacyButton");
}

void SettingsWindowMediator::Show() {
    // A second call while open ends here, so the opening is not reported twice.
    if (std::exchange(isOpen_, true))
        return;
    FadeIn();
    PutOnTop();
    FrameLoop::SetTimeScale(0);
    SendNotification(AnalyticsSettingsWindowOpened);
}

// Also brings the panel back after the language list, without the one-time steps of Show. The
// language, button and music states are read afresh on each call.
void SettingsWindowMediator::FadeIn() const {
    const auto localization = GetLocalizationProxy(facade);
    auto language = localization->GetCurrentLanguageCode();
    // Shows "de" as "DE". The unsigned parameter matters because std::toupper is undefined for
    // negative values other than EOF.
    std::ranges::transform(language, language.begin(), [](unsigned char letter) { return std::toupper(letter); });
    window->languageText.SetText(language);
    // The language cannot be changed while a chapter manifest is registered, so the button is
    // hidden then.
    window->languageButton.SetActive(localization->IsLanguageSwitchAvailable() &&
                                     !facade.HasProxy(CurrentChapterManifestProxy::Name));
    window->musicToggle.SetIsOn(GetMusicMixerGroupMediator(facade)->isMusicEnabled());

    // In this order: a fade-out that is cut short deactivates the window.
    window->settingsPanel.FadeIn();
    window->node.SetActive(true);
}

void SettingsWindowMediator::Close(Callback) {
    isOpen_ = false;
    FrameLoop::SetTimeScale(1);
    // Fades the list's panel directly. The list's own Close would emit closed, and
    // OnLanguageWindowClosed would fade the settings in again.
    window->languageWindow.uiPanel.FadeOut(true);
    window->settingsPanel.FadeOut(false, [node = window->node] { node.SetActive(false); });
}

void SettingsWindowMediator::KeepAbove(const Node& sibling) const {
    // With the settings at index 3, a sibling at 5 is moved to 3, while one at 2 stays where it
    // is.
    if (isOpen_ && sibling.siblingIndex() > GetSiblingIndex())
        sibling.SetSiblingIndex(GetSiblingIndex());
}

void SettingsWindowMediator::OnSettingsClose() { Close(); }

// The window is not on the closable stack, so it answers a back action that no window of the stack has used.
void SettingsWindowMediator::OnBackAreaPressed() {
    // A window that closed on this same back action has already left the stack, so HasSomeWindow
    // alone would miss it. If the stack changed in frame 120, a back action handled in frame 120
    // is ignored here.
    const bool wasForAnotherWindow =
        GetCurrentClosableWindowStackProxy(facade)->HasSomeWindow() || frameOfStackChange_ == FrameLoop::frameCount();
    if (!isOpen_ || wasForAnotherWindow)
        return;
    // The list goes first: its Close emits closed, which returns to the settings panel, and a
    // further back action then closes the settings.
    if (window->languageWindow.isOpen())
        window->languageWindow.Close();
    else if (window->settingsPanel.ShowingNow())
        OnSettingsClose();
}

void SettingsWindowMediator::OnMusicToggle(bool isOn) const {
    window->musicToggle.SetIsOn(isOn);
    GetMusicMixerGroupMediator(facade)->SetMusicEnabled(isOn);
}

void SettingsWindowMediator::OnLanguageChanged(const std::string& newLanguage) {
    // Recorded before the question is answered, so a refused change counts as well.
    GetPlayerPlaythroughProgressProxy(facade)->SetSeenLanguageWindow();
    // The answer comes later, so the code is captured by value. On refusal the list reappears with
    // the current language marked, not the refused one.
    const auto answered = Guard([this, newLanguage](bool isConfirmed) {
        if (!isConfirmed)
            return RestoreLanguageWindow();
        Close();
        SendNotification(LocalizationLanguageChangedEvent, newLanguage);
    });
    GetCustomMessageWindowMediator(facade)->ShowLocalizedMessage("#change_language_warning_message", "#button_ok",
                                                                 answered, true, false);
}

void SettingsWindowMediator::OnLanguageButtonPressed() const {
    // Only the panel fades. The window's node stays active because the list lies beneath it, and
    // the game's time stays stopped.
    window->settingsPanel.FadeOut();
    RestoreLanguageWindow();
}

void SettingsWindowMediator::RestoreLanguageWindow() const {
    window->languageWindow.Show(*GetLocalizationProxy(facade));
}

void SettingsWindowMediator::OnReloadButtonPressed() {
    // Closing first lets time run while the question is open. It also clears isOpen_, without
    // which the Show after a refusal would return at once.
    Close();
    const auto answered =
        Guard([this](bool isConfirmed) { isConfirmed ? SendNotification(ClearBundlesCacheAndReloadLobby) : Show(); });
    GetCustomMessageWindowMediator(facade)->ShowLocalizedMessage("#reload_bundles", "#button_ok", answered, true,
                                                                 false);
}

}  // namespace moonvale
