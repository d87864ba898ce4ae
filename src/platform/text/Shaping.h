#pragma once

#include <cstddef>
#include <span>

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

}  // namespace moonvale
