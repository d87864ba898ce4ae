/*
 * Lays a parsed text out with `QTextLayout` and paints it as glyph runs. The constructor first
 * builds the string with its style spans and character starts, then breaks it into lines and
 * measures them; drawing only reads the result, so a partly revealed text does not move as more of
 * it appears. Positions in spans, character starts and ranges are UTF-16 offsets into the layout's
 * string, which differs from the parsed text by its line separators and, in visual order, by
 * direction controls. Those offsets must not be mixed with code point indices.
 */
#include "platform/text/TextBlock.h"

#include <QFontMetricsF>
#include <QGlyphRun>
#include <QPainter>
#include <QPainterPath>
#include <QTextBoundaryFinder>
#include <algorithm>
#include <limits>

#include "platform/text/Faces.h"
#include "platform/text/Shaping.h"

namespace moonvale {
namespace {

// Each line in visual order is wrapped in this pair, so that Qt's own bidirectional pass does not
// reorder characters that are already in place.
constexpr QChar LeftToRightOverride{0x202D};
constexpr QChar PopDirection{0x202C};
constexpr double Unbounded = 100000;
constexpr double OutlinePerEm = 0.14;

int PixelSize(const TextFormat& format, const TextStyle& style) {
    // At least 1, because `QFont` does not accept a pixel size of 0. Size 32 shrunk by 0.75 gives
    // 24.
    return std::max(1, qRound(style.size.value_or(format.size) * format.shrink));
}

QFont MakeFont(const TextFormat& format, const TextStyle& style) {
    QFont font;
    font.setFamilies({format.family, format.arabicFamily, QStringLiteral("Noto Sans Hebrew")});
    font.setPixelSize(PixelSize(format, style));
    font.setBold(format.bold || style.bold);
    font.setItalic(format.italic || style.italic);
    font.setStrikeOut(format.strikeOut);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::NoSubpixelAntialias);
    if (format.letterSpacing != 0)
        font.setLetterSpacing(QFont::AbsoluteSpacing, format.letterSpacing * format.shrink);
    return font;
}

QColor ColorOf(const TextStyle& style, const QColor& plain) {
    if (!style.rgba)
        return plain;
    QColor color = QColor::fromRgb(*style.rgba >> 8);
    // The tag's alpha scales the label's, so coloured words fade along with the rest: 0xff000080
    // under a half transparent label is red at about a quarter.
    color.setAlphaF(plain.alphaF() * static_cast<float>(*style.rgba & 0xff) / 255);
    return color;
}

/// Qt starts a run's strike-out line at the painter's origin instead of at its glyphs, so the line is drawn here.
void DrawRun(QPainter& painter, QGlyphRun run) {
    const bool isStruckOut = run.strikeOut() && !run.isEmpty();
    run.setStrikeOut(false);
    painter.drawGlyphRun({}, run);
    if (!isStruckOut)
        return;
    const qreal size = run.rawFont().pixelSize();
    const QRectF bounds = run.boundingRect();
    // The glyph position lies on the baseline, so at 50 pixels the line starts 20 above it and is
    // 4 thick.
    const qreal top = run.positions().front().y() - 0.4 * size;
    painter.fillRect(QRectF(bounds.left(), top, bounds.width(), 0.08 * size), painter.pen().color());
}

void DrawOutline(QPainter& painter, const QGlyphRun& run, const QColor& color) {
    const QRawFont font = run.rawFont();
    const auto glyphs = run.glyphIndexes();
    const auto positions = run.positions();
    QPainterPath path;
    for (qsizetype i = 0; i < glyphs.size(); ++i)
        path.addPath(font.pathForGlyph(glyphs[i]).translated(positions[i]));
    painter.strokePath(path, QPen(color, font.pixelSize() * OutlinePerEm, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
}

}  // namespace

TextBlock::TextBlock(const std::string& markup, const TextFormat& format) : visualOrder_(format.visualOrder) {
    SetText(ParseMarkup(markup), format);
    BreakLines(format);
}

void TextBlock::SetText(const StyledText& text, const TextFormat& format) {
    QString shown = visualOrder_ ? QString(LeftToRightOverride) : QString();
    std::vector<int> offsets;
    for (std::size_t i = 0; i < text.characters.size(); ++i) {
        offsets.push_back(static_cast<int>(shown.size()));
        if (spans_.empty() || spans_.back().style != text.styles[i])
            spans_.push_back({.start = spans_.empty() ? 0 : spans_.back().end, .style = text.styles[i]});
        // A line separator makes `QTextLayout` start a new line within the same layout, which a
        // line feed would not do.
        if (text.characters[i] != U'\n')
            shown += QStringView(QChar::fromUcs4(text.characters[i]));
        else if (visualOrder_)
            shown.append(PopDirection).append(QChar::LineSeparator).append(LeftToRightOverride);
        else
            shown += QChar::LineSeparator;
        spans_.back().end = static_cast<int>(shown.size());
    }

    // The controls are graphemes of their own and are left out of the count, whereas a line
    // separator counts as a character.
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, shown);
    for (qsizetype at = 0; at >= 0 && at < shown.size(); at = graphemes.toNextBoundary())
        if (shown[at] != LeftToRightOverride && shown[at] != PopDirection)
            characterStarts_.push_back(static_cast<int>(at));
    if (visualOrder_)
        RankInReadingOrder(text, offsets);

    Faces::Provide(format.family, shown);
    QList<QTextLayout::FormatRange> ranges;
    for (const Span& span : spans_) {
        QTextCharFormat characters;
        characters.setFont(MakeFont(format, span.style));
        ranges.append({span.start, span.end - span.start, characters});
    }
    layout_.setText(shown);
    layout_.setFont(MakeFont(format, {}));
    // A plain span has the font that the layout already has, so formats are only needed once some
    // style differs.
    if (std::ranges::any_of(spans_, [](const Span& span) { return span.style != TextStyle{}; }))
        layout_.setFormats(ranges);
}

void TextBlock::RankInReadingOrder(const StyledText& text, const std::vector<int>& offsets) {
    const std::u32string_view characters = text.characters;
    const bool isRightToLeft = ReadsRightToLeft(text);
    readingRanks_.resize(characterStarts_.size());
    auto grapheme = characterStarts_.begin();
    for (std::size_t start = 0; start <= characters.size();) {
        const std::size_t end = std::min(characters.find(U'\n', start), characters.size());
        const auto places = ReadingOrder(characters.substr(start, end - start), isRightToLeft);
        // Each character of the line by the place of its first code point; accents go with their letter.
        std::vector<std::pair<int, int>> line;
        // A line ends after its line separator, which comes last.
        const int lineEnd = end < offsets.size() ? offsets[end] + 2 : std::numeric_limits<int>::max();
        for (; grapheme != characterStarts_.end() && *grapheme < lineEnd; ++grapheme) {
            // A line separator stands one unit after the offset noted for its line feed, behind
            // the closing control. The search therefore lands past `end`, and the separator sorts
            // last instead of indexing `places` out of range.
            const auto codePoint =
                static_cast<std::size_t>(std::ranges::lower_bound(offsets, *grapheme) - offsets.begin());
            line.emplace_back(codePoint < end ? places[codePoint - start] : std::numeric_limits<int>::max(),
                              static_cast<int>(grapheme - characterStarts_.begin()));
        }
        // Places have gaps where accents were passed over. Sorting renumbers them without gaps, so
        // 4, 2, 0 become ranks 2, 1, 0, which can be compared with a count of characters.
        std::ranges::sort(line);
        for (int rank = 0; rank < std::ssize(line); ++rank)
            readingRanks_[line[rank].second] = rank;
        start = end + 1;
    }
}

void TextBlock::BreakLines(const TextFormat& format) {
    // Without a width the line is `Unbounded` wide, and any alignment but left would push the text
    // far off. `AlignAbsolute` keeps left and right from swapping in a right-to-left text.
    QTextOption option((format.width ? format.alignment : Qt::AlignLeft) | Qt::AlignAbsolute);
    option.setWrapMode(format.width && !visualOrder_ ? format.wrap : QTextOption::NoWrap);
    option.setTextDirection(visualOrder_ ? Qt::LeftToRight : Qt::LayoutDirectionAuto);
    option.setUseDesignMetrics(true);
    layout_.setTextOption(option);
    // Keeps the shaped glyphs after `endLayout`, since the block may be drawn many times.
    layout_.setCacheEnabled(true);

    // Lines take their height from the main font, so that a fallback font's tall metrics do not move a label.
    const QFontMetricsF metrics(layout_.font());
    const int plainSize = PixelSize(format, {});
    double top = 0;
    layout_.beginLayout();
    for (QTextLine line = layout_.createLine(); line.isValid(); line = layout_.createLine()) {
        line.setLineWidth(format.width.value_or(Unbounded));
        int largest = 0;
        for (const Span& span : spans_)
            if (span.start < line.textStart() + line.textLength() && span.end > line.textStart())
                largest = std::max(largest, PixelSize(format, span.style));
        // No span touches the line of an empty text, which then takes the plain size.
        const double em = largest > 0 ? largest : plainSize;
        const double height = metrics.height() * em / plainSize;
        // Subtracting the line's own ascent puts the baseline on a whole unit, whichever font set
        // that ascent.
        line.setPosition({0, std::round(top + metrics.ascent() * em / plainSize) - line.ascent()});

        const QRectF drawn = line.naturalTextRect();
        inkBounds_ |= QRectF(drawn.left(), top, drawn.width(), height).adjusted(-em / 3, -em / 4, em / 3, em / 3);
        size_ = {std::max(size_.width(), line.naturalTextWidth()), top + height};
        // Spacing counts between lines but not after the last: three lines of height 40 at spacing
        // 1.5 start at 0, 60 and 120 and make a block 160 high.
        top += height * format.lineSpacing;
    }
    layout_.endLayout();
}

std::vector<std::size_t> TextBlock::LineStarts() const {
    std::vector<std::size_t> starts;
    // `textStart` counts UTF-16 units. The text before it is converted because a character above
    // U+FFFF takes two units but is one code point.
    for (int i = 0; i < layout_.lineCount(); ++i)
        starts.push_back(layout_.text().left(layout_.lineAt(i).textStart()).toUcs4().size());
    return starts;
}

QRectF TextBlock::LastLineRect() const { return layout_.lineAt(layout_.lineCount() - 1).naturalTextRect(); }

std::vector<std::pair<int, int>> TextBlock::RevealedRanges(const QTextLine& line, const Paint& paint) const {
    const int start = line.textStart();
    const int end = start + line.textLength();
    const auto first = std::ranges::lower_bound(characterStarts_, start);
    const auto last = std::ranges::lower_bound(characterStarts_, end);
    // Characters on earlier lines are used up first: with 12 revealed, a line that begins at
    // character 10 shows 2.
    const auto shown = paint.revealed.value_or(characterCount()) - (first - characterStarts_.begin());
    if (shown <= 0)
        return {};
    if (shown >= last - first)
        return {{start, end}};
    if (!paint.fromRight || !visualOrder_)
        return {{start, *(first + shown)}};
    // What shows need not be contiguous. With ranks 3, 4, 2, 1, 0 and four characters revealed,
    // the second stays hidden and splits the line into two ranges; neighbours that both show are
    // merged.
    std::vector<std::pair<int, int>> ranges;
    for (auto grapheme = first; grapheme != last; ++grapheme) {
        if (readingRanks_[grapheme - characterStarts_.begin()] >= shown)
            continue;
        const int to = grapheme + 1 == last ? end : *(grapheme + 1);
        if (!ranges.empty() && ranges.back().second == *grapheme)
            ranges.back().second = to;
        else
            ranges.emplace_back(*grapheme, to);
    }
    return ranges;
}

void TextBlock::Draw(QPainter& painter, const Paint& paint) const {
    std::vector<std::pair<QGlyphRun, QColor>> runs;
    for (int i = 0; i < layout_.lineCount(); ++i) {
        const QTextLine line = layout_.lineAt(i);
        for (const auto& [shownStart, shownEnd] : RevealedRanges(line, paint))
            for (const Span& span : spans_)
                if (const int start = std::max(span.start, shownStart), end = std::min(span.end, shownEnd); start < end)
                    for (const QGlyphRun& run : line.glyphRuns(start, end - start))
                        runs.emplace_back(run, ColorOf(span.style, paint.color));
    }
    // All outlines go down before any fill, or the outline of one run would cover the edge of its
    // neighbour's letters.
    if (paint.outline.alpha() > 0)
        for (const auto& [run, color] : runs)
            DrawOutline(painter, run, paint.outline);
    for (const auto& [run, color] : runs) {
        // `DrawRun` takes the colour of the strike-out line from this pen too.
        painter.setPen(color);
        DrawRun(painter, run);
    }
}

}  // namespace moonvale
