/*
 * Text helpers over UTF-8 bytes: letter case, trimming, cutting by characters, splitting,
 * replacing, number parsing and plural forms. ASCII text is lowered byte by byte, and other text
 * goes to `ToLowerInAnyScript`. A character here is one code point, found by skipping continuation
 * bytes, so a letter and its combining accent count as two.
 */
#include "frame/common/StringExtensions.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "platform/text/Markup.h"

namespace moonvale {
namespace {

bool IsAscii(std::string_view text) {
    return std::ranges::all_of(text, [](char byte) { return (byte & 0x80) == 0; });
}

char LowerLetter(char letter) {
    return letter >= 'A' && letter <= 'Z' ? static_cast<char>(letter - 'A' + 'a') : letter;
}

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    text = Trim(text);
    // `from_chars` refuses a leading plus, so "+5" loses it. "+-5" keeps it and is therefore
    // refused, not read as -5.
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text must be the number: "12a" gives nothing, nor does a value out of range.
    // `from_chars` accepts "inf" and "nan", which the last test drops.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(number))
        return std::nullopt;
    return number;
}

}  // namespace

std::string ToLower(std::string_view text) {
    if (!IsAscii(text))
        return ToLowerInAnyScript(text);
    std::string lower(text);
    std::ranges::transform(lower, lower.begin(), LowerLetter);
    return lower;
}

bool EqualsIgnoreCase(std::string_view left, std::string_view right) {
    if (!IsAscii(left) || !IsAscii(right))
        return ToLower(left) == ToLower(right);
    return std::ranges::equal(left, right, {}, LowerLetter, LowerLetter);
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view WhiteSpace = " \t\n\v\f\r";
    // For blank text the search gives `npos`, which is cut to the size and empties the view;
    // below, `npos` + 1 wraps to 0, so the result is empty.
    text.remove_prefix(std::min(text.find_first_not_of(WhiteSpace), text.size()));
    return text.substr(0, text.find_last_not_of(WhiteSpace) + 1);
}

std::string_view FirstCharacters(std::string_view text, size_t count) {
    // Only a byte that starts a character lowers `count`. For "aéb" and 2, the search stops at "b"
    // and three bytes are kept.
    const auto startsOneTooMany = [&count](char byte) { return (byte & 0xC0) != 0x80 && count-- == 0; };
    return {text.begin(), std::ranges::find_if(text, startsOneTooMany)};
}

std::string_view SkipCharacters(std::string_view text, size_t count) {
    return text.substr(FirstCharacters(text, count).size());
}

std::string WithoutDirectionControls(std::string_view text) {
    static constexpr std::string_view Controls[] = {"\u061C", "\u200E", "\u200F", "\u202A", "\u202B", "\u202C",
                                                    "\u202D", "\u202E", "\u2066", "\u2067", "\u2068", "\u2069"};
    std::string kept;
    kept.reserve(text.size());
    // Going byte by byte splits no character, because every mark starts with a lead byte and so
    // cannot match inside another character.
    while (!text.empty()) {
        const auto control =
            std::ranges::find_if(Controls, [&text](std::string_view mark) { return text.starts_with(mark); });
        if (control != std::end(Controls)) {
            text.remove_prefix(control->size());
        } else {
            kept += text.front();
            text.remove_prefix(1);
        }
    }
    return kept;
}

std::vector<std::string> Split(std::string_view text, std::string_view separator) {
    std::vector<std::string> parts;
    // An empty separator would be found at 0 forever, so it ends the loop and the text stays
    // whole. "a,,b" gives "a", "" and "b"; empty text gives one empty part.
    for (auto end = text.find(separator); end != text.npos && !separator.empty(); end = text.find(separator)) {
        parts.emplace_back(text.substr(0, end));
        text.remove_prefix(end + separator.size());
    }
    parts.emplace_back(text);
    return parts;
}

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
    // The search goes on behind the inserted text, so replacing "a" with "aa" ends.
    for (auto at = text.find(from); at != text.npos && !from.empty(); at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

std::optional<int> ParseInt(std::string_view text) { return ParseNumber<int>(text); }

std::optional<float> ParseFloat(std::string_view text) { return ParseNumber<float>(text); }

std::string GetNumeralDeclensionForm(int day, std::string_view oneStringForm, std::string_view twoStringForm,
                                     std::string_view fiveStringForm) {
    const int units = day % 10;
    // The tens digit is tested first: 11 to 14 take the five form, as do 0 and 5, while 21 takes
    // the one form and 22 the two form.
    if (day / 10 % 10 == 1 || units < 1 || units > 4)
        return std::string(fiveStringForm);
    return std::string(units == 1 ? oneStringForm : twoStringForm);
}

std::string AddSpaces(std::string_view message, int spaces) {
    std::string spaced;
    for (const char byte : message) {
        const bool continuesCharacter = (byte & 0xC0) == 0x80;
        // Spaces go before each character but the first: "abc" with 1 gives "a b c". A negative
        // number adds none.
        if (!spaced.empty() && !continuesCharacter)
            spaced.append(std::max(spaces, 0), ' ');
        spaced += byte;
    }
    return spaced;
}

}  // namespace moonvale
