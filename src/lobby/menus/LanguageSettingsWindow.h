#pragma once

#include "frame/windows/CommonClosableWindow.h"
#include "platform/scene/Widgets.h"

namespace moonvale {

class LocalizationProxy;

/// One row of the language list, named after its code. It shows what the language calls itself.
class LanguageToggle final : public Component {
public:
    static constexpr Color selectedTextColor{1, 1, 1, 1};
    /// Lighter than a middle grey, which could not be read on the panel.
    static constexpr Color defaultTextColor{0.72f, 0.72f, 0.72f, 1};

    LanguageToggle(Node node, std::string code);

    bool isOn() const { return node.GetFlag("selected"); }
    void SetIsOn(bool isOn) const;

    const std::string language;
    Signal<std::string> onLanguageSelected;

private:
    const Text languageText_{node};
};

/// The list of the languages that the player may switch to. It takes the settings panel's place.
class LanguageSettingsWindow final : public Component {
public:
    explicit LanguageSettingsWindow(Node node);

    /// Fades in with the current language marked.
    void Show(const LocalizationProxy& localization);
    /// The confirm control.
    void OnLanguageSelected();
    void Close();
    bool isOpen() const { return node.activeInHierarchy() && node.blocksTaps(); }

    CommonClosableWindow& uiPanel = Add<CommonClosableWindow>(node);
    /// The list has gone, with another language confirmed or with nothing changed.
    Signal<std::string> languageChanged;
    Signal<> closed;

private:
    void CreateRows(const LocalizationProxy& localization);
    void Select(const std::string& code);

    std::vector<LanguageToggle*> rows_;
    std::string currentLanguage_;
    std::string selectedLanguage_;
};

}  // namespace moonvale
