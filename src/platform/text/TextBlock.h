#pragma once

#include <QColor>
#include <QRectF>
#include <QTextLayout>
#include <optional>
#include <string>
#include <vector>

#include "platform/text/Markup.h"

class QPainter;

namespace moonvale {

/// Everything but the text that decides where its glyphs go.
struct TextFormat {
    QString family = QStringLiteral("Noto Sans");
    QString arabicFamily = QStringLiteral("Noto Sans Arabic");
    int size = 32;
    /// Scales the text and its `<size>` tags alike.
    double shrink = 1;
    bool bold = false;
    bool italic = false;
    bool strikeOut = false;
    double lineSpacing = 1;
    double letterSpacing = 0;
    Qt::Alignment alignment = Qt::AlignLeft;
    /// Without a width the block is as wide as its longest line.
    std::optional<double> width;
    QTextOption::WrapMode wrap = QTextOption::NoWrap;
    /// The lines are finished and in visual order: they are set strictly from left to right.
    bool visualOrder = false;
};

/// A text that has been laid out once and can be drawn, whole or in part, any number of times.
class TextBlock {
public:
    TextBlock(const std::string& markup, const TextFormat& format);

    /// The width of the longest line and the height of all lines.
    QSizeF size() const { return size_; }
    /// Contains everything that `Draw` touches.
    QRectF inkBounds() const { return inkBounds_; }
    /// Characters as a reader counts them: a letter with its accents is one.
    int characterCount() const { return static_cast<int>(characterStarts_.size()); }
    /// Where each line starts, in code points.
    std::vector<std::size_t> LineStarts() const;
    QRectF LastLineRect() const;

    struct Paint {
        QColor color;
        QColor outline;
        /// How many characters show, in reading order; all without a value.
        std::optional<int> revealed;
        /// A text in visual order is read from the right end of each line, and a Latin word in it from the left.
        bool fromRight = false;
    };
    void Draw(QPainter& painter, const Paint& paint) const;

private:
    struct Span {
        int start = 0;
        int end = 0;
        TextStyle style;
    };

    void SetText(const StyledText& text, const TextFormat& format);
    void BreakLines(const TextFormat& format);
    void RankInReadingOrder(const StyledText& text, const std::vector<int>& offsets);
    /// The ranges of `line` that show, from left to right.
    std::vector<std::pair<int, int>> RevealedRanges(const QTextLine& line, const Paint& paint) const;

    QTextLayout layout_;
    std::vector<Span> spans_;
    std::vector<int> characterStarts_;
    /// For a text in visual order: each character's place in reading order on its line.
    std::vector<int> readingRanks_;
    QSizeF size_;
    QRectF inkBounds_;
    bool visualOrder_;
};

}  // namespace moonvale
