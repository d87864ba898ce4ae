/*
 * Keeps the player's language and looks up texts by key. Questions about the current language go
 * through GetCurrentLanguageCode, which swaps an unavailable choice for the fallback, so the raw
 * stored code does not reach callers. Text lookups weigh the downloaded texts against the built-in
 * ones by date and convert line breaks last. Changing the language drops the built-in texts and
 * the tips, which must be loaded again before they can be shown.
 */
#include "lobby/localization/LocalizationProxy.h"

#include <fmt/format.h>

#include "frame/common/CollectionExtensions.h"
#include "lobby/localization/LocalizationExtensions.h"
#include "story/economy/PlayerPlaythroughProgressProxy.h"

namespace moonvale {

std::string LocalizationProxy::GetSuitableLanguageOrDefault(const std::string& language,
                                                            const std::vector<std::string>& available) {
    return Contains(available, language) ? language : GetFallbackLanguageCode();
}

LocalizationProxy::LocalizationProxy(Facade& facade, std::string_view systemLanguage)
    : Proxy(facade, Name),
      systemLanguageCode_(LocalizationUtililty::GetIsoCodeFromSystemLanguageOrDefault(systemLanguage)) {}

void LocalizationProxy::ChangeCurrentLanguage(const std::string& code) {
    tips_.clear();
    languageFromResources_.reset();
    GetPlayerPlaythroughProgressProxy(facade)->SetCurrentLanguage(code);
    currentLanguage_ = code;
}

// With "en" and "de" available, a stored "pt" yields "en", but currentLanguage_ keeps "pt" and
// counts again once the list holds it.
std::string LocalizationProxy::GetCurrentLanguageCode() const {
    return GetSuitableLanguageOrDefault(currentLanguage_, availableLanguages_);
}

bool LocalizationProxy::IsLanguageAvailable(std::string_view code) const { return Contains(availableLanguages_, code); }

bool LocalizationProxy::IsLanguageAvailableToSwitchTo(std::string_view target) const {
    return LocalizationUtililty::IsLanguageAvailableToSwitchFrom(GetCurrentLanguageCode(), target);
}

// A restricted current language refuses each target, so "ru" makes this false whatever the list
// holds.
bool LocalizationProxy::IsLanguageSwitchAvailable() const {
    return std::ranges::any_of(availableLanguages_,
                               [this](const auto& code) { return IsLanguageAvailableToSwitchTo(code); });
}

bool LocalizationProxy::ShouldShowChangeLanguageHelpPopup() const {
    const auto current = GetCurrentLanguageCode();
    // A game that already follows the device asks for the popup only in French or German.
    // Otherwise the device's language must be on offer and neither side restricted: device "de"
    // with the game in "en" passes, device "ru" does not.
    if (current == systemLanguageCode_)
        return LocalizationUtililty::IsLanguagePreferredToChange(current);
    return IsLanguageAvailable(systemLanguageCode_) &&
           LocalizationUtililty::IsLanguageAvailableToSwitchFrom(systemLanguageCode_, current);
}

std::string LocalizationProxy::GetLocalizedStringOrEmpty(std::string_view key, bool ignoreWarning) const {
    auto text = localizedLanguage_ ? localizedLanguage_->GetByKey(key, ignoreWarning) : "";
    // Without a download the text is empty, and testing that first keeps the date comparison from
    // dereferencing an empty localizedLanguage_.
    if (languageFromResources_ &&
        (text.empty() || languageFromResources_->generationDate > localizedLanguage_->generationDate))
        text = languageFromResources_->GetByKey(key, ignoreWarning);
    // Labels that are made before any texts have loaded are filled again afterwards.
    if (text.empty() && (localizedLanguage_ || languageFromResources_))
        Tolva::LogWarning(fmt::format("No localization key {} found in resources", key));
    return ConvertNewLinesFromHtml(std::move(text));
}

std::string LocalizationProxy::GetLocalizedStringIgnoringSource(std::string_view key, bool ignoreWarning) const {
    auto text = GetLocalizedStringOrEmpty(key, ignoreWarning);
    return text.empty() ? GetLocalizedStringFromResource(key) : text;
}

std::string LocalizationProxy::GetLocalizedStringFromResource(std::string_view key) const {
    return languageFromResources_ ? ConvertNewLinesFromHtml(languageFromResources_->TryGetByKey(key)) : "";
}

}  // namespace moonvale
