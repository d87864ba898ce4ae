#pragma once

#include <string>
#include <string_view>

namespace moonvale {

/// The game's fixed language tables.
struct LocalizationUtililty {
    static constexpr std::string_view DefaultLanguageCode = "en";
    static constexpr std::string_view DefaultSystemLanguage = "English";
    static constexpr std::string_view ArabicLanguageCode = "ar";

    /// The game's code for a device language such as "pt-BR"; English for one it does not know.
    static std::string GetIsoCodeFromSystemLanguageOrDefault(std::string_view systemLanguage);
    /// The device language, by its English name, for an upper-case code such as "DE"; English for any other.
    static std::string_view GetSystemLanguageByIsoCodeOrDefault(std::string_view code);

    /// The player may switch neither to nor away from a restricted language.
    static bool IsLanguageAvailableToSwitchFrom(std::string_view from, std::string_view to);
    static bool IsLanguagePreferredToChange(std::string_view code) { return code == "fr" || code == "de"; }
    static bool IsLanguageForReplaceFontStyle(std::string_view code) { return code == "zh" || code == "ja"; }
    static bool IsLanguageRtl(std::string_view code) { return IsArabic(code) || code == "he"; }
    static bool IsArabic(std::string_view code) { return code == ArabicLanguageCode; }
};

}  // namespace moonvale
