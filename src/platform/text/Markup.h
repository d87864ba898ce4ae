#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace moonvale {

/// What the tags around a character say about it.
struct TextStyle {
    bool bold = false;
    bool italic = false;
    std::optional<int> size;
    std::optional<std::uint32_t> rgba;

    bool operator==(const TextStyle&) const = default;
};

/// A text without its tags: one style for each code point.
struct StyledText {
    std::u32string characters;
    std::vector<TextStyle> styles;

    void Append(char32_t character, const TextStyle& style) {
        characters.push_back(character);
        styles.push_back(style);
    }
};

/// Reads `<b>`, `<i>`, `<size=N>` and `<color=#rrggbb[aa]|name>`; anything else stays as written. A tag that is never
/// closed holds to the end, a closing tag without its opening one is dropped, and invalid UTF-8 becomes U+FFFD.
StyledText ParseMarkup(std::string_view markup);

/// The reverse of `ParseMarkup`, with balanced tags.
std::string WriteMarkup(const StyledText& text);

/// What a reader sees of `markup`.
std::string StripMarkup(std::string_view markup);

/// Markup that shows `text` exactly as it is, whatever tags it holds. It survives upper-casing and being embedded.
std::string EscapeMarkup(std::string_view text);

/// Upper case in any script, by rules that do not depend on the language.
std::string ToUpper(std::string_view text);
/// Lower case in any script, by the same rules.
std::string ToLowerInAnyScript(std::string_view text);

/// Lays `markup` out and answers where each line starts, in code points of the text without its tags.
using LineBreaker = std::function<std::vector<std::size_t>(const std::string& markup)>;

/// Turns markup into finished lines in visual order, for a view that breaks lines as `breakLines` does.
using TextArranger = std::function<std::string(std::string_view markup, const LineBreaker& breakLines)>;

}  // namespace moonvale
