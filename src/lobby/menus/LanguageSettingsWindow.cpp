/*
 * Lists the languages open to the player and holds a choice that takes effect only on
 * confirmation. Tapping a row moves the mark through Select, and the confirm button then compares
 * the marked code with the one that was current when the list was shown. Each way out fades the
 * panel and emits one signal, either languageChanged or closed.
 */
#include "lobby/menus/LanguageSettingsWindow.h"

#include "lobby/localization/LocalizationProxy.h"
#include "lobby/localization/RTLTextExtension.h"
#include "platform/device/Device.h"

namespace moonvale {

LanguageToggle::LanguageToggle(Node node, std::string code) : Component(node), language(std::move(code)) {
    // `code` has been moved from by now, so the body reads the member.
    node.SetName(language);
    SetText(languageText_, Device::NativeLanguageName(language));
    Listen(Button(node).clicked(), [this] { onLanguageSelected.Emit(language); });
}

void LanguageToggle::SetIsOn(bool isOn) const {
    node.Set("selected", isOn);
    languageText_.SetColor(isOn ? selectedTextColor : defaultTextColor);
}

LanguageSettingsWindow::LanguageSettingsWindow(Node node) : Component(std::move(node)) {
    Listen(Find<Button>("confirm").clicked(), [this] { OnLanguageSelected(); });
    for (const auto& button : {Find<Button>("closeButton"), Button(uiPanel.shading)})
        Listen(button.clicked(), [this] { Close(); });
}

void LanguageSettingsWindow::Show(const LocalizationProxy& localization) {
    // Rows are built once and reused, so languages that become available later get no row. If none
    // could be built, the next call tries again.
    if (rows_.empty())
        CreateRows(localization);
    currentLanguage_ = localization.GetCurrentLanguageCode();
    // Discards a choice left over from an earlier, unconfirmed visit.
    Select(currentLanguage_);
    uiPanel.FadeIn();
}

void LanguageSettingsWindow::OnLanguageSelected() {
    // Confirming the current language counts as closing, so listeners get closed and not
    // languageChanged.
    if (selectedLanguage_ == currentLanguage_)
        return Close();
    uiPanel.FadeOut();
    languageChanged.Emit(selectedLanguage_);
}

void LanguageSettingsWindow::Close() {
    uiPanel.FadeOut();
    closed.Emit();
}

void LanguageSettingsWindow::CreateRows(const LocalizationProxy& localization) {
    const auto list = Find("languages/content");
    for (const auto& code : localization.availableLanguages()) {
        if (!localization.IsLanguageAvailableToSwitchTo(code))
            continue;
        auto* row = rows_.emplace_back(&Add<LanguageToggle>(Node::Instantiate("LanguageRow", list), code));
        Listen(row->onLanguageSelected, [this](const std::string& selected) { Select(selected); });
    }
}

void LanguageSettingsWindow::Select(const std::string& code) {
    // A code without a row is still stored; then no row is marked.
    selectedLanguage_ = code;
    for (const auto* row : rows_)
        row->SetIsOn(row->language == code);
}

}  // namespace moonvale
