/*
 * Answers language questions by exact, case-sensitive search in the fixed tables of the header,
 * with a default for names and codes that they lack.
 */
#include "lobby/localization/LocalizationUtililty.h"

#include "frame/common/CollectionExtensions.h"

namespace moonvale {
namespace {

/// Languages that the platform names by their variety, where the table has the language as a whole.
constexpr LocalizationUtililty::Pair Varieties[]{{"Norwegian Bokmal", "Norwegian"},
                                                 {"Norwegian Nynorsk", "Norwegian"},
                                                 {"Serbian", "Serbo-Croatian"},
                                                 {"Croatian", "Serbo-Croatian"},
                                                 {"Bosnian", "Serbo-Croatian"}};

// Returns the second half of the first matching pair. The result views either the table or the
// caller's `fallback`, so it lives no longer than those.
std::string_view Find(std::span<const LocalizationUtililty::Pair> table, std::string_view key,
                      std::string_view fallback) {
    const auto found = std::ranges::find(table, key, &LocalizationUtililty::Pair::first);
    return found == table.end() ? fallback : found->second;
}

}  // namespace

std::string LocalizationUtililty::GetIsoCodeFromSystemLanguageOrDefault(std::string_view systemLanguage) {
    // The inner search falls back to the name itself, so only varieties are renamed: "Croatian"
    // becomes "Serbo-Croatian" and then "sr", while "German" passes through unchanged and gives
    // "de".
    return std::string(
        Find(SystemLanguageToIsoMapping, Find(Varieties, systemLanguage, systemLanguage), DefaultLanguageCode));
}

std::string_view LocalizationUtililty::GetSystemLanguageByIsoCodeOrDefault(std::string_view code) {
    return Find(IsoToSystemLanguageMapping, code, DefaultSystemLanguage);
}

bool LocalizationUtililty::IsLanguageAvailableToSwitchFrom(std::string_view from, std::string_view to) {
    // Equal codes are not treated apart: "en" to "en" passes, which lets the current language have
    // its own row in the language list.
    return !Contains(RestrictedLanguages, from) && !Contains(RestrictedLanguages, to);
}

bool LocalizationUtililty::IsLanguageForReplaceFontStyle(std::string_view code) {
    return Contains(LanguagesForReplaceFontStyle, code);
}

bool LocalizationUtililty::IsLanguageRtl(std::string_view code) { return Contains(RtlLanguages, code); }

}  // namespace moonvale
