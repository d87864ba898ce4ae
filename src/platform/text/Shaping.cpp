/*
 * Cuts a text at its line feeds, has FriBidi find the levels of each paragraph and join its
 * letters once, and only then puts each line into visual order. Indices stay those of the
 * paragraph throughout, which is how a character finds its style after it has moved. One
 * direction, chosen by counting words, holds for the whole text. The same reordering, run on a
 * finished line and inverted, tells in which order that line is read.
 */
#include "platform/text/Shaping.h"

#include <fribidi.h>

#include <algorithm>
#include <numeric>
#include <utility>
#include <vector>

namespace moonvale {
namespace {

/// The directions of a paragraph's characters, in reading order.
class Directions {
public:
    Directions(std::span<const FriBidiChar> characters, bool isRightToLeft)
        : types_(characters.size()),
          levels_(characters.size()),
          direction_(isRightToLeft ? FRIBIDI_PAR_RTL : FRIBIDI_PAR_LTR) {
        if (characters.empty())
            return;
        const auto size = static_cast<FriBidiStrIndex>(characters.size());
        std::vector<FriBidiBracketType> brackets(characters.size());
        // The bracket types are worked out from the bidi types, and the levels from both, so these
        // calls keep their order.
        fribidi_get_bidi_types(characters.data(), size, types_.data());
        fribidi_get_bracket_types(characters.data(), size, types_.data(), brackets.data());
        std::ignore =
            fribidi_get_par_embedding_levels_ex(types_.data(), brackets.data(), size, &direction_, levels_.data());
    }

    /// The characters of the line [start, end), by their index, in visual order. Each line is asked for once, since the
    /// reordering settles its levels.
    std::vector<FriBidiStrIndex> VisualOrder(std::size_t start, std::size_t end) {
        if (start == end)
            return {};
        // FriBidi permutes the slots from `start` to `end` in a map of the whole paragraph, hence
        // the full-length identity. If characters 3 to 5 all read from the right, the slots come
        // back as 5, 4, 3.
        std::vector<FriBidiStrIndex> order(types_.size());
        std::iota(order.begin(), order.end(), 0);
        std::ignore = fribidi_reorder_line(
            FRIBIDI_FLAGS_DEFAULT, types_.data(), static_cast<FriBidiStrIndex>(end - start),
            static_cast<FriBidiStrIndex>(start), direction_, levels_.data(), nullptr, order.data());
        return {order.begin() + static_cast<std::ptrdiff_t>(start), order.begin() + static_cast<std::ptrdiff_t>(end)};
    }

    const std::vector<FriBidiCharType>& types() const { return types_; }
    const std::vector<FriBidiLevel>& levels() const { return levels_; }

private:
    std::vector<FriBidiCharType> types_;
    std::vector<FriBidiLevel> levels_;
    FriBidiParType direction_;
};

/// One paragraph with its letters joined, still in reading order.
class Paragraph {
public:
    Paragraph(std::u32string_view characters, std::span<const TextStyle> styles, bool isRightToLeft)
        : shaped_(characters.begin(), characters.end()), styles_(styles), directions_(shaped_, isRightToLeft) {
        if (characters.empty())
            return;
        std::vector<FriBidiArabicProp> joining(size());
        fribidi_get_joining_types(shaped_.data(), size(), joining.data());
        fribidi_join_arabic(directions_.types().data(), size(), directions_.levels().data(), joining.data());
        // Letters are replaced in place and the length never changes: of two letters that form a
        // ligature, one slot takes it and the other becomes `FRIBIDI_CHAR_FILL`. Levels and styles
        // therefore still match by index.
        fribidi_shape(Flags, directions_.levels().data(), size(), joining.data(), shaped_.data());
    }

    void AppendLine(std::size_t start, std::size_t end, StyledText& result) {
        // Trailing spaces go while the line is in reading order; once reordered, those of a
        // right-to-left line would stand at its left edge.
        while (end > start && shaped_[end - 1] == ' ')
            --end;
        if (start == end)
            return;
        for (const FriBidiStrIndex source : directions_.VisualOrder(start, end))
            if (!IsSpent(source))
                result.Append(shaped_[source], styles_[source]);
    }

private:
    static constexpr FriBidiFlags Flags = FRIBIDI_FLAGS_DEFAULT | FRIBIDI_FLAGS_ARABIC;

    FriBidiStrIndex size() const { return static_cast<FriBidiStrIndex>(shaped_.size()); }

    /// The gap that a ligature leaves, or a direction control that has done its work.
    bool IsSpent(FriBidiStrIndex index) const {
        const FriBidiCharType type = directions_.types()[index];
        return shaped_[index] == FRIBIDI_CHAR_FILL || FRIBIDI_IS_EXPLICIT(type) || FRIBIDI_IS_ISOLATE(type);
    }

    // Stays declared ahead of `directions_`, whose constructor reads it: members are initialised
    // in order of declaration.
    std::vector<FriBidiChar> shaped_;
    std::span<const TextStyle> styles_;
    Directions directions_;
};

}  // namespace

bool ReadsRightToLeft(const StyledText& text) {
    int rightToLeft = 0;
    int leftToRight = 0;
    // A word counts once, at its first letter. Digits and punctuation leave it open, so "12abc"
    // counts at its "a".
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
    const std::vector<FriBidiChar> characters(visualLine.begin(), visualLine.end());
    const std::vector<FriBidiStrIndex> order = Directions(characters, isRightToLeft).VisualOrder(0, characters.size());
    // This inverts the permutation. For "ab", a space and two Hebrew letters in a right-to-left
    // line, `order` is 4, 3, 2, 0, 1 and `places` becomes 3, 4, 2, 1, 0: the rightmost letter is
    // read first, and "a" before "b".
    std::vector<int> places(order.size());
    for (std::size_t place = 0; place < order.size(); ++place)
        places[static_cast<std::size_t>(order[place])] = static_cast<int>(place);
    return places;
}

StyledText ShapeIntoVisualOrder(const StyledText& text, std::span<const std::size_t> lineStarts) {
    const std::u32string_view characters = text.characters;
    const bool isRightToLeft = ReadsRightToLeft(text);
    StyledText result;
    // The `<=` lets a text that ends in a line feed keep its empty last line.
    for (std::size_t start = 0; start <= characters.size();) {
        const std::size_t end = std::min(characters.find(U'\n', start), characters.size());
        Paragraph paragraph(characters.substr(start, end - start), std::span(text.styles).subspan(start, end - start),
                            isRightToLeft);
        std::size_t line = start;
        for (const std::size_t next : lineStarts) {
            // Starts outside this paragraph are skipped, and so is its own, where the line feed
            // already cuts. With "ab cd\nef" and starts 0, 3, 6, only 3 cuts the first paragraph
            // and none the second.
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
