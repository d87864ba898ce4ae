#pragma once

#include <array>
#include <string>
#include <string_view>
#include <utility>

namespace moonvale {

/// The game's fixed language tables.
struct LocalizationUtililty {
    using Pair = std::pair<std::string_view, std::string_view>;

    static constexpr std::string_view DefaultLanguageCode = "en";
    static constexpr std::string_view DefaultSystemLanguage = "English";
    static constexpr std::string_view ArabicLanguageCode = "ar";

    static constexpr std::array<std::string_view, 3> RestrictedLanguages{"ru", "zh", "ar"};
    static constexpr std::array<std::string_view, 2> LanguagesForReplaceFontStyle{"zh", "ja"};
    static constexpr std::array<std::string_view, 2> RtlLanguages{"ar", "he"};

    /// The device's language, by its English name, to the language whose texts it reads. Belarusian and Ukrainian
    /// devices read Russian.
    static constexpr std::array<Pair, 43> SystemLanguageToIsoMapping{{
        {"Afrikaans", "af"},
        {"Arabic", "ar"},
        {"Basque", "eu"},
        {"Belarusian", "ru"},
        {"Bulgarian", "bg"},
        {"Catalan", "ca"},
        {"Chinese", "zh"},
        {"Czech", "cs"},
        {"Danish", "da"},
        {"Dutch", "nl"},
        {"English", "en"},
        {"Estonian", "et"},
        {"Faroese", "fo"},
        {"Finnish", "fi"},
        {"French", "fr"},
        {"German", "de"},
        {"Greek", "el"},
        {"Hebrew", "he"},
        {"Hungarian", "hu"},
        {"Icelandic", "is"},
        {"Indonesian", "id"},
        {"Italian", "it"},
        {"Japanese", "ja"},
        {"Korean", "ko"},
        {"Latvian", "lv"},
        {"Lithuanian", "lt"},
        {"Norwegian", "no"},
        {"Polish", "pl"},
        {"Portuguese", "pt"},
        {"Romanian", "ro"},
        {"Russian", "ru"},
        {"Serbo-Croatian", "sr"},
        {"Slovak", "sk"},
        {"Slovenian", "sl"},
        {"Spanish", "es"},
        {"Swedish", "sv"},
        {"Thai", "th"},
        {"Turkish", "tr"},
        {"Ukrainian", "ru"},
        {"Vietnamese", "vi"},
        {"Chinese Simplified", "zh"},
        {"Chinese Traditional", "zh"},
        {"Unknown", "en"},
    }};

    /// Upper-case codes to the device language by its English name.
    static constexpr std::array<Pair, 10> IsoToSystemLanguageMapping{{{"RU", "Russian"},
                                                                      {"FR", "French"},
                                                                      {"DE", "German"},
                                                                      {"ES", "Spanish"},
                                                                      {"IT", "Italian"},
                                                                      {"PT", "Portuguese"},
                                                                      {"TR", "Turkish"},
                                                                      {"PL", "Polish"},
                                                                      {"AR", "Arabic"},
                                                                      {"CS", "Czech"}}};

    /// The game's code for the device language, by its English name such as "German"; English for one it does not
    /// know.
    static std::string GetIsoCodeFromSystemLanguageOrDefault(std::string_view systemLanguage);
    /// The device language, by its English name, for an upper-case code such as "DE"; English for any other.
    static std::string_view GetSystemLanguageByIsoCodeOrDefault(std::string_view code);

    /// The player may switch neither to nor away from a restricted language.
    static bool IsLanguageAvailableToSwitchFrom(std::string_view from, std::string_view to);
    static bool IsLanguagePreferredToChange(std::string_view code) { return code == "fr" || code == "de"; }
    static bool IsLanguageForReplaceFontStyle(std::string_view code);
    static bool IsLanguageRtl(std::string_view code);
    static bool IsArabic(std::string_view code) { return code == ArabicLanguageCode; }
    /// German writes every noun with a capital, so a word that other languages lower-case keeps its first letter.
    static bool CapitalizesNouns(std::string_view code) { return code == "de"; }
};

}  // namespace moonvale
