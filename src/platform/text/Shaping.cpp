#include "platform/text/Shaping.h"

#include <fribidi.h>

#include <algorithm>
#include <numeric>
#include <utility>
#include <vector>

namespace moonvale {
namespace {

/// One paragraph with its letters joined, still in reading order.
class Paragraph {
public:
    Paragraph(std::u32string_view characters, std::span<const TextStyle> styles, bool isRightToLeft)
        : shaped_(characters.begin(), characters.end()),
          styles_(styles),
          types_(size()),
          levels_(size()),
          direction_(isRightToLeft ? FRIBIDI_PAR_RTL : FRIBIDI_PAR_LTR) {
        if (characters.empty())
            return;
        std::vector<FriBidiBracketType> brackets(size());
        std::vector<FriBidiArabicProp> joining(size());
        fribidi_get_bidi_types(shaped_.data(), size(), types_.data());
        fribidi_get_bracket_types(shaped_.data(), size(), types_.data(), brackets.data());
        std::ignore =
            fribidi_get_par_embedding_levels_ex(types_.data(), brackets.data(), size(), &direction_, levels_.data());
        fribidi_get_joining_types(shaped_.data(), size(), joining.data());
        fribidi_join_arabic(types_.data(), size(), levels_.data(), joining.data());
        fribidi_shape(Flags, levels_.data(), size(), joining.data(), shaped_.data());
    }

    void AppendLine(std::size_t start, std::size_t end, StyledText& result) {
        while (end > start && shaped_[end - 1] == ' ')
            --end;
        if (start == end)
            return;
        std::vector<FriBidiStrIndex> order(size());
        std::iota(order.begin(), order.end(), 0);
        std::ignore = fribidi_reorder_line(Flags, types_.data(), static_cast<FriBidiStrIndex>(end - start),
                                           static_cast<FriBidiStrIndex>(start), direction_, levels_.data(), nullptr,
                                           order.data());
        for (const FriBidiStrIndex source : std::span(order).subspan(start, end - start))
            if (!IsSpent(source))
                result.Append(shaped_[source], styles_[source]);
    }

private:
    static constexpr FriBidiFlags Flags = FRIBIDI_FLAGS_DEFAULT | FRIBIDI_FLAGS_ARABIC;

    FriBidiStrIndex size() const { return static_cast<FriBidiStrIndex>(shaped_.size()); }

    /// The gap that a ligature leaves, or a direction control that has done its work.
    bool IsSpent(FriBidiStrIndex index) const {
        return shaped_[index] == FRIBIDI_CHAR_FILL || FRIBIDI_IS_EXPLICIT(types_[index]) ||
               FRIBIDI_IS_ISOLATE(types_[index]);
    }

    std::vector<FriBidiChar> shaped_;
    std::span<const TextStyle> styles_;
    std::vector<FriBidiCharType> types_;
    std::vector<FriBidiLevel> levels_;
    FriBidiParType direction_;
};

}  // namespace

bool ReadsRightToLeft(const StyledText& text) {
    int rightToLeft = 0;
    int leftToRight = 0;
    bool isCounted = false;
    for (const char32_t character : text.characters) {
        const FriBidiCharType type = fribidi_get_bidi_type(character);
        if (FRIBIDI_IS_SPACE(type))
            isCounted = false;
        else if (FRIBIDI_IS_LETTER(type) && !std::exchange(isCounted, true))
            ++(FRIBIDI_IS_RTL(type) ? rightToLeft : leftToRight);
    }
    return rightToLeft > 0 && rightToLeft >= leftToRight;
}

std::vector<int> ReadingOrder(std::u32string_view visualLine, bool isRightToLeft) {
    // Reordering a line that is already in visual order gives it back in reading order, as long as its runs are plain
    // words, digits and punctuation; a shaped line holds nothing else.
    const auto size = static_cast<FriBidiStrIndex>(visualLine.size());
    const std::vector<FriBidiChar> characters(visualLine.begin(), visualLine.end());
    std::vector<FriBidiCharType> types(visualLine.size());
    std::vector<FriBidiBracketType> brackets(visualLine.size());
    std::vector<FriBidiLevel> levels(visualLine.size());
    std::vector<FriBidiStrIndex> order(visualLine.size());
    std::iota(order.begin(), order.end(), 0);
    FriBidiParType direction = isRightToLeft ? FRIBIDI_PAR_RTL : FRIBIDI_PAR_LTR;
    if (size > 0) {
        fribidi_get_bidi_types(characters.data(), size, types.data());
        fribidi_get_bracket_types(characters.data(), size, types.data(), brackets.data());
        std::ignore =
            fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), size, &direction, levels.data());
        std::ignore = fribidi_reorder_line(FRIBIDI_FLAGS_DEFAULT, types.data(), size, 0, direction, levels.data(),
                                           nullptr, order.data());
    }
    std::vector<int> places(visualLine.size());
    for (int place = 0; place < size; ++place)
        places[order[place]] = place;
    return places;
}

StyledText ShapeIntoVisualOrder(const StyledText& text, std::span<const std::size_t> lineStarts) {
    const std::u32string_view characters = text.characters;
    const bool isRightToLeft = ReadsRightToLeft(text);
    StyledText result;
    for (std::size_t start = 0; start <= characters.size();) {
        const std::size_t end = std::min(characters.find(U'\n', start), characters.size());
        Paragraph paragraph(characters.substr(start, end - start), std::span(text.styles).subspan(start, end - start),
                            isRightToLeft);
        std::size_t line = start;
        for (const std::size_t next : lineStarts) {
            if (next <= line || next >= end)
                continue;
            paragraph.AppendLine(line - start, next - start, result);
            result.Append(U'\n', {});
            line = next;
        }
        paragraph.AppendLine(line - start, end - start, result);
        if (end < characters.size())
            result.Append(U'\n', {});
        start = end + 1;
    }
    return result;
}

}  // namespace moonvale
