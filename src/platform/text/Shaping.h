#pragma once

#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

#include "platform/text/Markup.h"

namespace moonvale {

/// Whether at least half of the words are in a right-to-left script. The first word does not decide: an Arabic sentence
/// may begin with a Latin name, and an English one with the player's Arabic name.
bool ReadsRightToLeft(const StyledText& text);

/// Shapes a right-to-left text for a layout that only goes from left to right. Arabic letters take their joined forms
/// and keep their diacritics, digits and Latin words keep their order, and every character keeps its style. The text
/// is cut at `lineStarts` (ascending) and at its own line feeds; the result holds those lines, each in visual order,
/// between line feeds.
StyledText ShapeIntoVisualOrder(const StyledText& text, std::span<const std::size_t> lineStarts);

/// For one line in visual order: the place in reading order of each of its characters. A Latin name in an Arabic line
/// is read from its first letter, though the line is read from the right.
std::vector<int> ReadingOrder(std::u32string_view visualLine, bool isRightToLeft);

}  // namespace moonvale
