#pragma once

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

/// Makes Arabic and Hebrew readable in a view that lays out from left to right: the letters are joined, the text is
/// wrapped in reading order so that its beginning stays on the first line, and each line is put into visual order.
/// Tags travel with their characters, so they end up around the words they were written around.
std::string GenerateRtlTextWithLineBreaks(std::string_view markup, const LineBreaker& breakLines);

}  // namespace moonvale
