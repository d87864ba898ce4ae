#pragma once

#include <span>
#include <string>
#include <string_view>

#include "platform/text/Markup.h"

namespace moonvale {

constexpr bool IsHebrew(char32_t character) { return character >= 0x05D0 && character <= 0x05EA; }
constexpr bool IsArabic(char32_t character) {
    return (character >= 0x0600 && character <= 0x06FF) || (character >= 0xFE70 && character <= 0xFEFF);
}

/// Whether any character of `text` is Hebrew or Arabic.
bool IsRtl(std::string_view text);

/// The letter shaping for a layout that only goes from left to right.
struct ArabicTextUtililty {
    /// Joins Arabic letters into their contextual forms, keeping diacritics, and puts each line (cut at `lineStarts`
    /// and at line feeds) into visual order; digits and Latin words keep theirs. Every character keeps its style.
    static StyledText Fix(const StyledText& text, std::span<const std::size_t> lineStarts);
};

/// The known tags taken out of `markup` into the style of each character, without carriage returns or trailing line
/// feeds. Unknown tags stay as text.
StyledText RemoveTagsFromText(std::string_view markup);

/// Markup for `text` whose tags stand around the characters that had them, balanced on every line.
std::string InsertTags(const StyledText& text);

/// Makes Arabic and Hebrew readable in a view that lays out from left to right: the text is wrapped in reading order,
/// so that its beginning stays on the first line, then shaped line by line, and its tags are put back.
///
/// The tags are taken out before shaping, so that no bracket of theirs is mirrored, and they travel with their
/// characters through the reordering. Putting them back at positions counted in the shaped text would put a tag
/// around the wrong words whenever a line holds more than one word, and leave it visible when it spans a line break.
std::string GenerateRtlTextWithLineBreaks(std::string_view markup, const LineBreaker& breakLines);

}  // namespace moonvale
