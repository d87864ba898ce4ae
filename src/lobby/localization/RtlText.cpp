/*
 * Detects Hebrew and Arabic text and rearranges it for a left-to-right view, holding the tags as a
 * style for each character while the order changes.
 */
#include "lobby/localization/RtlText.h"

#include <algorithm>

#include "platform/text/Shaping.h"

namespace moonvale {

bool IsRtl(std::string_view text) {
    // Both scripts start above this lead byte, so most texts need no decoding.
    if (std::ranges::all_of(text, [](unsigned char byte) { return byte < 0xD7; }))
        return false;
    // In UTF-8, Hebrew letters begin with 0xD7 and Arabic ones with higher bytes, but so do
    // Chinese ones, so the decoded characters decide.
    return std::ranges::any_of(ParseMarkup(text).characters,
                               [](char32_t character) { return IsHebrew(character) || IsArabic(character); });
}

StyledText ArabicTextUtililty::Fix(const StyledText& text, std::span<const std::size_t> lineStarts) {
    return ShapeIntoVisualOrder(text, lineStarts);
}

StyledText RemoveTagsFromText(std::string_view markup) {
    StyledText text = ParseMarkup(markup);
    while (text.characters.ends_with(U'\n')) {
        // Characters and styles run in parallel and must shrink together.
        text.characters.pop_back();
        text.styles.pop_back();
    }
    return text;
}

std::string InsertTags(const StyledText& text) { return WriteMarkup(text); }

std::string GenerateRtlTextWithLineBreaks(std::string_view markup, const LineBreaker& breakLines) {
    const StyledText text = RemoveTagsFromText(markup);
    // The breaker gets the tagged text still in reading order. Its line starts must index the same
    // characters that Fix receives, so both calls use the one trimmed `text`.
    return InsertTags(ArabicTextUtililty::Fix(text, breakLines(InsertTags(text))));
}

}  // namespace moonvale
