#pragma once

#include <QColor>
#include <QImage>
#include <QQuickItem>
#include <QTransform>
#include <memory>
#include <optional>
#include <vector>

#include "platform/text/Markup.h"
#include "platform/text/TextBlock.h"

class QSGImageNode;

namespace moonvale {

/// The item behind every label. It shows the markup of Markup.h, shrinks to fit, and can reveal its text character by
/// character. The glyphs are drawn into a picture of the screen's own resolution, so they are crisp at any scale of
/// the canvas and alike in every backend.
///
/// A right-to-left text adapts its label: left and right alignment change places, the lines get room for its marks,
/// and letter spacing and italics, which would tear its joined letters apart, are left out. Numbers and Latin texts
/// keep their label's format in every language, so they stay beside their icons.
class TextItem : public QQuickItem {
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    /// The localization key of a label with a fixed text. The item only stores it.
    Q_PROPERTY(QString key MEMBER key_ NOTIFY keyChanged)
    /// The key's text is shown in upper case.
    Q_PROPERTY(bool capitalize MEMBER capitalize_ NOTIFY keyChanged)
    Q_PROPERTY(bool rightToLeft READ rightToLeft NOTIFY textChanged)
    /// When false, a right-to-left text keeps the alignment as it is written.
    Q_PROPERTY(bool invertAlignment MEMBER invertAlignment_ NOTIFY formatChanged)
    Q_PROPERTY(QString fontFamily MEMBER fontFamily_ NOTIFY formatChanged)
    /// For the Arabic letters, which `fontFamily` lacks.
    Q_PROPERTY(QString arabicFont MEMBER arabicFont_ NOTIFY formatChanged)
    Q_PROPERTY(int fontSize MEMBER fontSize_ NOTIFY formatChanged)
    /// Above zero: the text shrinks, down to this size, until it fits the width and an explicit height.
    Q_PROPERTY(int minimumFontSize MEMBER minimumFontSize_ NOTIFY formatChanged)
    Q_PROPERTY(bool bold MEMBER bold_ NOTIFY formatChanged)
    Q_PROPERTY(bool italic MEMBER italic_ NOTIFY formatChanged)
    Q_PROPERTY(bool strikeOut MEMBER strikeOut_ NOTIFY formatChanged)
    Q_PROPERTY(bool wrap MEMBER wrap_ NOTIFY formatChanged)
    /// A factor on the font's line height.
    Q_PROPERTY(qreal lineSpacing MEMBER lineSpacing_ NOTIFY formatChanged)
    Q_PROPERTY(qreal letterSpacing MEMBER letterSpacing_ NOTIFY formatChanged)
    Q_PROPERTY(int horizontalAlignment MEMBER horizontalAlignment_ NOTIFY formatChanged)
    Q_PROPERTY(int verticalAlignment MEMBER verticalAlignment_ NOTIFY formatChanged)
    Q_PROPERTY(QColor color MEMBER color_ NOTIFY paintChanged)
    Q_PROPERTY(QColor outlineColor MEMBER outlineColor_ NOTIFY paintChanged)
    /// The last line's rectangle in the item, for an icon that follows the text.
    Q_PROPERTY(QRectF lastLine READ lastLine NOTIFY laidOut)

public:
    explicit TextItem(QQuickItem* parent = nullptr);

    QString text() const { return text_; }
    /// Shows `markup`, leaving shaping and direction to the toolkit.
    void setText(const QString& markup) { SetArrangedText(markup, nullptr); }
    /// Shows the lines in visual order that `arranger` makes of `markup`, and asks it again when the width changes.
    void SetArrangedText(const QString& markup, TextArranger arranger);

    bool rightToLeft() const { return rightToLeft_; }
    /// The text does not fit the item.
    Q_INVOKABLE bool overflows() const;
    QRectF lastLine() const;
    int characterCount() const { return block_ ? block_->characterCount() : 0; }
    /// Where each line starts, in code points of the text without its tags.
    std::vector<std::size_t> LineStarts() const;

    /// Shows only the first `count` characters, or all without a value. Nothing is laid out again. With `fromRight`,
    /// the lines of an arranged text fill from their right end.
    void Reveal(std::optional<int> count, bool fromRight = false);
    std::optional<int> revealed() const { return revealed_; }
    /// Whether the item keeps the picture of its text in memory, beside the texture that shows it.
    bool isPictureHeld() const { return !picture_.isNull(); }
    /// What the software backend shows: the picture, which is drawn anew whenever the text's look changes, and where.
    std::pair<qint64, QRectF> shownPicture() const {
        return {isNodeTiled_ ? tilesKey_ : picture_.cacheKey(), pictureRect_};
    }
    /// In software, a text that types out is shown in tiles, and a change replaces only those whose pixels it changed:
    /// how many the last change replaced, and how many show now.
    int tilesReplaced() const { return tilesReplaced_; }
    /// The frames in which it has been asked to fit itself to the screen.
    int preparedFrames() const { return preparedFrames_; }
    int tileCount() const;

    /// While one lives, a label asked to lay itself out does so once, as the last of them ends, with the text, format
    /// and geometry that it has by then. A template that is being made sets a label's text, format and size one after
    /// another, each of which would lay it out anew. Only for code that reads no label's size while it lives.
    class LayOutBatch {
    public:
        LayOutBatch();
        ~LayOutBatch();
        LayOutBatch(const LayOutBatch&) = delete;
        LayOutBatch& operator=(const LayOutBatch&) = delete;
    };
    /// How many times labels have been laid out since the program started.
    static int layOuts();

Q_SIGNALS:
    void textChanged();
    void keyChanged();
    void formatChanged();
    void paintChanged();
    void laidOut();

protected:
    void componentComplete() override;
    void geometryChange(const QRectF& geometry, const QRectF& previous) override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;
    QSGNode* updatePaintNode(QSGNode* node, UpdatePaintNodeData* data) override;

private:
    /// The software scene graph redraws a node's whole rectangle, with everything beneath it, whenever its texture
    /// changes. A text that types out is shown there in tiles, so that a character redraws only the few around it.
    struct Tile {
        QPoint at;
        /// Null where the tile is blank.
        QImage image;
        QSGImageNode* node = nullptr;
    };

    TextFormat Format() const;
    std::unique_ptr<TextBlock> MakeBlock(TextFormat format) const;
    std::unique_ptr<TextBlock> MakeFittedBlock(std::optional<double> height) const;
    void LayOut();
    double BlockTop() const;

    void Repaint();
    void WatchFrames(QQuickWindow* window);
    void PrepareFrame();
    void Rasterize(double scale);
    void DrawPicture();
    bool DrawsInTiles() const;
    QSGNode* UpdateTiles(QSGNode* node);
    QRectF TileRect(const Tile& tile) const;

    QString text_;
    QString key_;
    bool capitalize_ = false;
    bool rightToLeft_ = false;
    bool invertAlignment_ = true;
    QString fontFamily_ = TextFormat{}.family;
    QString arabicFont_ = TextFormat{}.arabicFamily;
    int fontSize_ = TextFormat{}.size;
    int minimumFontSize_ = 0;
    bool bold_ = false;
    bool italic_ = false;
    bool strikeOut_ = false;
    bool wrap_ = false;
    qreal lineSpacing_ = 1;
    qreal letterSpacing_ = 0;
    int horizontalAlignment_ = Qt::AlignLeft;
    int verticalAlignment_ = Qt::AlignTop;
    QColor color_ = Qt::white;
    QColor outlineColor_ = Qt::transparent;

    TextArranger arranger_;
    std::unique_ptr<TextBlock> block_;
    bool isLayingOut_ = false;
    bool isLayOutPending_ = false;
    int preparedFrames_ = 0;
    bool hasReportedMissingFont_ = false;
    std::optional<int> revealed_;
    bool revealsFromRight_ = false;
    /// Has been revealed in part: it is a text that types out.
    bool isTyped_ = false;

    QMetaObject::Connection frames_;
    QTransform lastTransform_;
    /// Where the graphics hold textures of their own, only until it has become one.
    QImage picture_;
    QSize pictureSize_;
    /// Device pixels for each unit of the item; zero while the picture is out of date.
    double pictureScale_ = 0;
    /// The picture's corner, relative to the block.
    QPointF pictureOrigin_;
    QRectF pictureRect_;
    bool isTextureStale_ = false;
    /// The picture lies on the screen's whole pixels at its own scale.
    bool isOnPixels_ = false;

    std::vector<Tile> tiles_;
    QSize tiledSize_;
    bool isNodeTiled_ = false;
    int tilesReplaced_ = 0;
    /// The key of the picture that the tiles were last cut from, which outlives it.
    qint64 tilesKey_ = 0;
};

}  // namespace moonvale
