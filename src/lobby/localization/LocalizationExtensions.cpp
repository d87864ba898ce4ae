/*
 * Looks up interface texts by key and turns HTML line breaks into real ones.
 */
#include "lobby/localization/LocalizationExtensions.h"

#include "frame/common/StringExtensions.h"
#include "lobby/localization/LocalizationProxy.h"

namespace moonvale {

std::string ToLocalized(std::string_view key, const Facade& facade, bool returnKeyIfUnavailable) {
    // Without a registered LocalizationProxy the text counts as missing, so callers need no check
    // of their own.
    const auto localization = GetLocalizationProxy.IfRegistered(facade);
    auto text = localization ? localization->GetLocalizedStringIgnoringSource(key) : "";
    return text.empty() && returnKeyIfUnavailable ? std::string(key) : text;
}

std::string ConvertNewLinesFromHtml(std::string text) { return ReplaceAll(std::move(text), "<br>", "\n"); }

}  // namespace moonvale
