#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace moonvale {

/// Lower case by rules that do not depend on the language, for letters of any script: an author may name an item
/// "Ärmel" in one line and "ärmel" in another.
std::string ToLower(std::string_view text);
bool EqualsIgnoreCase(std::string_view left, std::string_view right);

std::string_view Trim(std::string_view text);
/// Both count UTF-8 characters, not bytes, and stop at the end of the text.
std::string_view FirstCharacters(std::string_view text, size_t count);
std::string_view SkipCharacters(std::string_view text, size_t count);
/// Empty parts stay in the list.
std::vector<std::string> Split(std::string_view text, std::string_view separator);
std::string ReplaceAll(std::string text, std::string_view from, std::string_view to);
/// The text without the marks, embeddings, overrides and isolates that set the direction of what follows them, so that
/// what a player typed cannot turn the text it is shown in around.
std::string WithoutDirectionControls(std::string_view text);

/// A number with an optional sign and surrounding white space, and nothing else.
std::optional<int> ParseInt(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);

/// The plural form for `day` by the Slavic rule.
std::string GetNumeralDeclensionForm(int day, std::string_view oneStringForm, std::string_view twoStringForm,
                                     std::string_view fiveStringForm);

/// The message with `spaces` blanks between every two characters.
std::string AddSpaces(std::string_view message, int spaces);

}  // namespace moonvale
