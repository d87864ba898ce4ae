#pragma once

#include "frame/windows/CommonClosableWindow.h"
#include "frame/windows/widgets/ButtonPanel.h"
#include "lobby/menus/LanguageSettingsWindow.h"

namespace moonvale {

using SettingsButtonPanel = ButtonPanel;

/// The gear in the corner of the lobby and of the story screen.
class SettingsButtonPanelMediator final : public ViewMediator<SettingsButtonPanel> {
public:
    static constexpr std::string_view Name = "SettingsButtonPanelMediator";
    static constexpr std::string_view Resource = "UISettingsButtonPanel";

    SettingsButtonPanelMediator(Facade& facade, std::shared_ptr<ViewType> panel);

    void PutOnTop() const { view->PutOnTop(); }
};
inline constexpr Accessor<SettingsButtonPanelMediator> GetSettingsButtonPanelMediator;

class SettingsWindow final : public UIWindow {
public:
    explicit SettingsWindow(Node window);

    CommonClosableWindow& settingsPanel = Add<CommonClosableWindow>(Find("settingsPanel"));
    const Button closeButton = Find<Button>("settingsPanel/closeButton");
    const Button musicRow = Find<Button>("musicRow");
    const Toggle musicToggle = Find<Toggle>("musicToggle");
    const Button languageButton = Find<Button>("languageButton");
    const Text languageText = Find<Text>("languageText");
    LanguageSettingsWindow& languageWindow = Add<LanguageSettingsWindow>(Find("languageWindow"));
    const Button reloadButton = Find<Button>("reloadButton");
};

/// Music, language and the reload of all content. The game's time stands still while the window is open.
class SettingsWindowMediator final : public WindowMediator<SettingsWindow> {
public:
    static constexpr std::string_view Name = "SettingsWindowMediator";
    static constexpr std::string_view Resource = "UISettings";

    SettingsWindowMediator(Facade& facade, std::shared_ptr<ViewType> view);

    void Show();
    /// Never calls `onComplete`.
    void Close(Callback onComplete = {}) override;
    void PutOnTop() const { window->PutOnTop(); }
    /// For the menus that come to the top when the closable stack empties: open settings are not on that stack.
    void KeepAbove(const Node& sibling) const;

    /// The answers of the language list.
    void OnLanguageChanged(const std::string& newLanguage);
    void OnLanguageWindowClosed() const { FadeIn(); }

private:
    /// Makes a row open the dialog of the mediator class `M`.
    template <class M>
    void LeadTo(std::string_view row);
    void FadeIn() const;
    void OnSettingsClose();
    void OnBackAreaPressed();
    void OnMusicToggle(bool isOn) const;
    void OnReloadButtonPressed();
    void OnLanguageButtonPressed() const;
    void RestoreLanguageWindow() const;

    bool isOpen_ = false;
    std::int64_t frameOfStackChange_ = -1;
};
inline constexpr Accessor<SettingsWindowMediator> GetSettingsWindowMediator;

}  // namespace moonvale
