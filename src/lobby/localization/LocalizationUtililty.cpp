#include "lobby/localization/LocalizationUtililty.h"

#include <array>

#include "frame/common/CollectionExtensions.h"

namespace moonvale {
namespace {

constexpr std::array RestrictedLanguages{"ru", "zh", "ar"};

constexpr std::array KnownLanguages{"af", "ar", "eu", "bg", "ca", "zh", "cs", "da", "nl", "en", "et", "fo", "fi",
                                    "fr", "de", "el", "he", "hu", "is", "id", "it", "ja", "ko", "lv", "lt", "no",
                                    "pl", "pt", "ro", "ru", "sr", "sk", "sl", "es", "sv", "th", "tr", "vi"};

/// Device languages that read another one's texts.
constexpr std::pair<std::string_view, std::string_view> SharedLanguages[]{{"be", "ru"}, {"uk", "ru"}, {"nb", "no"},
                                                                          {"nn", "no"}, {"hr", "sr"}, {"bs", "sr"}};

constexpr std::pair<std::string_view, std::string_view> IsoToSystemLanguageMapping[]{
    {"RU", "Russian"},    {"FR", "French"},  {"DE", "German"}, {"ES", "Spanish"}, {"IT", "Italian"},
    {"PT", "Portuguese"}, {"TR", "Turkish"}, {"PL", "Polish"}, {"AR", "Arabic"},  {"CS", "Czech"}};

}  // namespace

std::string LocalizationUtililty::GetIsoCodeFromSystemLanguageOrDefault(std::string_view systemLanguage) {
    auto code = ToLower(systemLanguage.substr(0, systemLanguage.find_first_of("-_")));
    for (const auto& [spoken, read] : SharedLanguages)
        if (code == spoken)
            return std::string(read);
    return Contains(KnownLanguages, code) ? code : std::string(DefaultLanguageCode);
}

std::string_view LocalizationUtililty::GetSystemLanguageByIsoCodeOrDefault(std::string_view code) {
    for (const auto& [iso, language] : IsoToSystemLanguageMapping)
        if (code == iso)
            return language;
    return DefaultSystemLanguage;
}

bool LocalizationUtililty::IsLanguageAvailableToSwitchFrom(std::string_view from, std::string_view to) {
    return !Contains(RestrictedLanguages, from) && !Contains(RestrictedLanguages, to);
}

}  // namespace moonvale
