/*
 * Adds the `legible` check, which ends a script at the first label that is cut off, shows a raw
 * key or is in the wrong language. The language part compares the labels on screen with the stored
 * English interface texts, then looks for common English words in what those texts do not cover.
 * It is skipped while the language is English.
 */
#include "driver/LanguageVerbs.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <set>

#include "driver/Driver.h"
#include "driver/Screen.h"
#include "lobby/localization/LocalizationProxy.h"
#include "platform/json/Json.h"
#include "platform/packages/Resources.h"
#include "platform/scene/Widgets.h"

namespace moonvale {
namespace {

/// Little words that nearly every English sentence has, and that German and Arabic sentences lack.
constexpr std::array<std::string_view, 22> EnglishWords{"the",  "and",  "you", "your",  "is",   "are",  "of",  "to",
                                                        "what", "it",   "not", "with",  "this", "that", "for", "my",
                                                        "me",   "have", "do",  "don't", "it's", "i'm"};

// A bundle that cannot be loaded gives an empty set. For the current language that means no
// English text is excused below.
std::set<std::string> InterfaceTexts(const std::string& code) {
    std::set<std::string> texts;
    if (const auto stored = Resources::LoadText("LanguageBundles/" + code))
        for (const auto& text : ParseJson(*stored).value("_localizationValues", Json::array()))
            texts.insert(text.get<std::string>());
    return texts;
}

// Splits the text into lower-case words and counts the different ones that are in the list. "What
// is it?" gives three and passes; "The the" gives one and does not.
bool HasEnglishWords(std::string_view text) {
    std::set<std::string> found;
    std::string word;
    // The added space ends the last word, which would otherwise never be looked up.
    for (const char c : std::string(text) + ' ') {
        // An apostrophe counts only inside a word, so "don't" stays whole while an opening quote
        // is dropped.
        if (std::isalpha(static_cast<unsigned char>(c)) || (c == '\'' && !word.empty())) {
            word += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        } else {
            if (std::ranges::find(EnglishWords, word) != EnglishWords.end())
                found.insert(word);
            word.clear();
        }
    }
    return found.size() >= 2;
}

/// The visible labels that read as English: an English interface text that the language words otherwise, or a
/// sentence with English words in it.
std::vector<Node> EnglishLabels(const std::string& code) {
    auto english = InterfaceTexts("en");
    // Texts worded alike in both languages are no sign of a missing translation.
    for (const auto& same : InterfaceTexts(code))
        english.erase(same);
    auto labels = screen::VisibleLabels();
    std::erase_if(labels, [&](const Node& node) {
        const auto text = Text(node).text();
        return !english.contains(text) && !HasEnglishWords(text);
    });
    return labels;
}

}  // namespace

void AddLanguageVerbs(Driver& driver) {
    driver.AddVerb(
        "legible", "no visible label is cut off or shows a raw key, or English in another language", [](auto&) {
            for (const auto& label : screen::BadLabels())
                throw std::runtime_error(label.path() + " is cut off or untranslated: " + Text(label).text());
            const auto localization = GetLocalizationProxy.IfRegistered(Facade::GetInstance());
            const auto code = localization ? localization->GetCurrentLanguageCode() : "en";
            if (code != "en")
                for (const auto& label : EnglishLabels(code))
                    throw std::runtime_error(label.path() + " is in English: " + Text(label).text());
        });
}

}  // namespace moonvale
