#include "platform/text/TextItem.h"

#include <QPainter>
#include <QPointer>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGNode>
#include <QSGRendererInterface>
#include <QScopedValueRollback>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <utility>

#include "platform/Log.h"
#include "platform/text/Shaping.h"

namespace moonvale {
namespace {

/// What may stick out without counting as cut off.
constexpr double Tolerance = 1;
constexpr double LargestPictureSide = 8192;
/// Arabic reaches further above and below its line than Latin does.
constexpr double TightestRightToLeftLines = 1.1;
/// A tile in the picture's pixels. Fills of fewer than 96 rows are drawn on the calling thread, so that a character
/// that straddles two rows of tiles does not wait for the toolkit's drawing threads.
constexpr QSize TileSize(64, 40);

/// Whether `tile`, or nothing where it is null, has the pixels of `rect` in `picture`.
bool ShowsSame(const QImage& picture, const QRect& rect, const QImage& tile) {
    static constexpr std::array<uchar, TileSize.width() * 4> Blank{};
    const auto bytes = static_cast<std::size_t>(rect.width()) * 4;
    for (int row = 0; row < rect.height(); ++row) {
        const uchar* pixels = picture.constScanLine(rect.top() + row) + static_cast<std::size_t>(rect.left()) * 4;
        if (std::memcmp(pixels, tile.isNull() ? Blank.data() : tile.constScanLine(row), bytes) != 0)
            return false;
    }
    return true;
}

int batches = 0;
int layOutCount = 0;

/// The labels that a batch holds back, until its end.
std::vector<QPointer<TextItem>>& Pending() {
    static auto* pending = new std::vector<QPointer<TextItem>>;
    return *pending;
}

}  // namespace

TextItem::LayOutBatch::LayOutBatch() { ++batches; }

TextItem::LayOutBatch::~LayOutBatch() {
    if (--batches > 0)
        return;
    // Laid out in the order they asked, as they would have been; none is held back meanwhile. A failure is reported as
    // one in the frame would be, and the others are still laid out.
    for (const auto& label : std::exchange(Pending(), {}))
        if (label && std::exchange(label->isLayOutPending_, false))
            RunGuarded([&] { label->LayOut(); });
}

int TextItem::layOuts() { return layOutCount; }

TextItem::TextItem(QQuickItem* parent) : QQuickItem(parent) {
    setFlag(ItemHasContents);
    connect(this, &TextItem::formatChanged, this, &TextItem::LayOut);
    connect(this, &TextItem::paintChanged, this, &TextItem::Repaint);
    WatchFrames(window());
}

void TextItem::SetArrangedText(const QString& markup, TextArranger arranger) {
    if (markup == text_ && !arranger && !arranger_)
        return;
    text_ = markup;
    arranger_ = std::move(arranger);
    rightToLeft_ = ReadsRightToLeft(ParseMarkup(markup.toStdString()));
    LayOut();
    Q_EMIT textChanged();
}

bool TextItem::overflows() const {
    return block_ && !text_.isEmpty() &&
           (block_->size().width() > width() + Tolerance || block_->size().height() > height() + Tolerance);
}

QRectF TextItem::lastLine() const { return block_ ? block_->LastLineRect().translated(0, BlockTop()) : QRectF(); }

std::vector<std::size_t> TextItem::LineStarts() const {
    return block_ ? block_->LineStarts() : std::vector<std::size_t>{};
}

void TextItem::Reveal(std::optional<int> count, bool fromRight) {
    if (count == revealed_ && fromRight == revealsFromRight_)
        return;
    revealed_ = count;
    revealsFromRight_ = fromRight;
    isTyped_ = isTyped_ || count.has_value();
    Repaint();
}

int TextItem::tileCount() const {
    return static_cast<int>(std::ranges::count_if(tiles_, [](const Tile& tile) { return tile.node != nullptr; }));
}

void TextItem::componentComplete() {
    QQuickItem::componentComplete();
    LayOut();
}

void TextItem::geometryChange(const QRectF& geometry, const QRectF& previous) {
    QQuickItem::geometryChange(geometry, previous);
    const bool heightChanged = geometry.height() != previous.height();
    if (geometry.width() != previous.width() || (heightChanged && minimumFontSize_ > 0)) {
        LayOut();
    } else if (heightChanged) {
        update();
        Q_EMIT laidOut();
    }
}

void TextItem::itemChange(ItemChange change, const ItemChangeData& data) {
    QQuickItem::itemChange(change, data);
    if (change == ItemSceneChange)
        WatchFrames(data.window);
    // A hidden text gives its texture back, and in software the picture that the texture was, since most windows are
    // hidden most of the time. It is drawn again when it is shown.
    if (change == ItemVisibleHasChanged && !data.boolValue)
        update();
    // Most texts are hidden most of the time: only those shown are fitted to the screen each frame.
    if (change == ItemVisibleHasChanged)
        WatchFrames(window());
}

TextFormat TextItem::Format() const {
    Qt::Alignment alignment = Qt::Alignment(horizontalAlignment_) & Qt::AlignHorizontal_Mask;
    if (constexpr auto Sides = Qt::AlignLeft | Qt::AlignRight; rightToLeft_ && invertAlignment_ && (alignment & Sides))
        alignment ^= Sides;
    return {.family = fontFamily_,
            .arabicFamily = arabicFont_,
            .size = fontSize_,
            .bold = bold_,
            .italic = italic_ && !rightToLeft_,
            .strikeOut = strikeOut_,
            .lineSpacing = rightToLeft_ ? std::max(lineSpacing_, TightestRightToLeftLines) : lineSpacing_,
            .letterSpacing = rightToLeft_ ? 0 : letterSpacing_,
            .alignment = alignment};
}

std::unique_ptr<TextBlock> TextItem::MakeBlock(TextFormat format) const {
    std::string markup = text_.toStdString();
    if (arranger_) {
        markup = arranger_(markup, [&](const std::string& lines) { return TextBlock(lines, format).LineStarts(); });
        format.visualOrder = true;
    }
    return std::make_unique<TextBlock>(markup, format);
}

std::unique_ptr<TextBlock> TextItem::MakeFittedBlock(std::optional<double> height) const {
    TextFormat format = Format();
    format.width = std::max(width(), 0.0);
    const bool wraps = wrap_ && width() > 0;
    const int smallest = minimumFontSize_ > 0 && width() > 0 ? minimumFontSize_ : fontSize_;
    for (int size = fontSize_;; size = std::max(smallest, size - 1 - size / 24)) {
        // A word is only broken in two when shrinking has not helped.
        const bool isLast = size <= smallest;
        if (wraps)
            format.wrap = isLast ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::WordWrap;
        format.shrink = static_cast<double>(size) / std::max(fontSize_, 1);
        auto block = MakeBlock(format);
        const QSizeF needed = block->size();
        if (isLast || (needed.width() <= width() + Tolerance && (!height || needed.height() <= *height + Tolerance)))
            return block;
    }
}

void TextItem::LayOut() {
    if (!isComponentComplete() || isLayingOut_)
        return;
    if (batches > 0) {
        if (!std::exchange(isLayOutPending_, true))
            Pending().emplace_back(this);
        return;
    }
    ++layOutCount;
    // Setting an implicit size may resize the item, so each step reads the geometry afresh.
    const QScopedValueRollback guard(isLayingOut_, true);
    if (rightToLeft_ && arabicFont_.isEmpty() && !std::exchange(hasReportedMissingFont_, true))
        EngineLog::Write(LogLevel::Error, objectName().toStdString() +
                                              "\nCannot change font to arabic. Arabic font is NULL or not provided!");
    setImplicitWidth(std::ceil(MakeBlock(Format())->size().width()));
    const double fittedWidth = width();
    block_ = MakeFittedBlock(std::nullopt);
    setImplicitHeight(std::ceil(block_->size().height()));
    if (width() != fittedWidth || (minimumFontSize_ > 0 && overflows()))
        block_ = MakeFittedBlock(height());
    Repaint();
    Q_EMIT laidOut();
}

double TextItem::BlockTop() const {
    const double spare = height() - block_->size().height();
    if (verticalAlignment_ & Qt::AlignVCenter)
        return std::round(spare / 2);
    return verticalAlignment_ & Qt::AlignBottom ? spare : 0;
}

void TextItem::Repaint() {
    pictureScale_ = 0;
    update();
}

void TextItem::WatchFrames(QQuickWindow* window) {
    disconnect(frames_);
    if (window && isVisible())
        frames_ = connect(window, &QQuickWindow::afterAnimating, this, &TextItem::PrepareFrame);
}

void TextItem::PrepareFrame() {
    ++preparedFrames_;
    if (!block_ || !isVisible())
        return;
    const double ratio = window()->effectiveDevicePixelRatio();
    const QTransform transform = itemTransform(nullptr, nullptr) * QTransform::fromScale(ratio, ratio);
    const double scale = std::hypot(transform.m11(), transform.m12());

    // A moving text keeps its picture. One frame after it has come to rest, it is fitted to the screen's pixels.
    const bool isAtRest = std::exchange(lastTransform_, transform) == transform;
    const bool fitsPixels = isAtRest && scale > 0.05;
    const bool isOnPixels = fitsPixels && !transform.isRotating() && transform.isInvertible();
    // A typed text changes between tiles and one picture as it comes onto the pixels or leaves them.
    const bool wasOnPixels = std::exchange(isOnPixels_, isOnPixels);
    if (!isAtRest || (isTyped_ && wasOnPixels != isOnPixels))
        update();
    if (fitsPixels && !qFuzzyCompare(scale, pictureScale_))
        Rasterize(scale);
    else if (pictureScale_ == 0 || pictureScale_ < std::min(scale, ratio) / 1.5)
        Rasterize(std::max(scale, ratio));

    QPointF corner = pictureOrigin_ + QPointF(0, BlockTop());
    if (isOnPixels)
        corner = transform.inverted().map(QPointF(transform.map(corner).toPoint()));
    const QRectF rect(corner, QSizeF(pictureSize_) / pictureScale_);
    if (std::exchange(pictureRect_, rect) != rect)
        update();
}

void TextItem::Rasterize(double scale) {
    pictureScale_ = scale;
    isTextureStale_ = true;
    update();
    DrawPicture();
}

void TextItem::DrawPicture() {
    const double scale = pictureScale_;
    const QRect pixels = QTransform::fromScale(scale, scale).mapRect(block_->inkBounds()).toAlignedRect();
    pictureOrigin_ = QPointF(pixels.topLeft()) / scale;
    const QSize size = pixels.size().boundedTo(QSizeF(LargestPictureSide, LargestPictureSide).toSize());
    pictureSize_ = {};
    // A text that types out is drawn at every step into the picture of the step before.
    if (text_.isEmpty() || revealed_ == 0 || !DrawsInTiles() || picture_.size() != size)
        picture_ = {};
    if (text_.isEmpty() || revealed_ == 0)
        return;
    if (picture_.isNull())
        picture_ = QImage(size, QImage::Format_ARGB32_Premultiplied);
    if (picture_.isNull())
        return;
    pictureSize_ = picture_.size();
    picture_.fill(Qt::transparent);
    QPainter painter(&picture_);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    painter.translate(-pixels.topLeft());
    painter.scale(scale, scale);
    block_->Draw(painter,
                 {.color = color_, .outline = outlineColor_, .revealed = revealed_, .fromRight = revealsFromRight_});
}

bool TextItem::DrawsInTiles() const {
    // At any other scale the software scene graph resamples a picture in steps that drift over its width, so that
    // tiles, which start afresh, would not show quite the same pixels.
    return isTyped_ && isOnPixels_ && pictureScale_ == 1 && window() &&
           window()->rendererInterface()->graphicsApi() == QSGRendererInterface::Software;
}

QSGNode* TextItem::updatePaintNode(QSGNode* node, UpdatePaintNodeData* /*data*/) {
    if (!isVisible()) {
        picture_ = {};
        pictureSize_ = {};
        pictureScale_ = 0;
    }
    const bool isTiled = DrawsInTiles();
    if (!node || pictureSize_.isEmpty() || isTiled != isNodeTiled_) {
        delete node;
        node = nullptr;
        tiles_.clear();
        isNodeTiled_ = isTiled;
        if (pictureSize_.isEmpty())
            return nullptr;
    }
    if (isTiled)
        return UpdateTiles(node);
    auto* image = static_cast<QSGImageNode*>(node);
    if (!image) {
        image = window()->createImageNode();
        image->setOwnsTexture(true);
        image->setFiltering(QSGTexture::Linear);
        isTextureStale_ = true;
    }
    if (std::exchange(isTextureStale_, false)) {
        // The graphics have let go of the texture that the picture had become.
        if (picture_.isNull() && block_ && pictureScale_ > 0)
            DrawPicture();
        if (picture_.isNull()) {
            delete image;
            return nullptr;
        }
        image->setTexture(window()->createTextureFromImage(picture_));
        image->setSourceRect(picture_.rect());
        // The software backend draws from the picture itself; other graphics have just made a copy of their own.
        if (window()->rendererInterface()->graphicsApi() != QSGRendererInterface::Software)
            picture_ = {};
    }
    if (image->rect() != pictureRect_)
        image->setRect(pictureRect_);
    return image;
}

QRectF TextItem::TileRect(const Tile& tile) const {
    return {pictureRect_.topLeft() + QPointF(tile.at) / pictureScale_, QSizeF(tile.image.size()) / pictureScale_};
}

QSGNode* TextItem::UpdateTiles(QSGNode* node) {
    if (!node) {
        // The software scene graph places a node added later by the transform of its parent, and knows that of a
        // transform node only.
        node = new QSGTransformNode;
        isTextureStale_ = true;
    }
    const int columns = (pictureSize_.width() + TileSize.width() - 1) / TileSize.width();
    const int rows = (pictureSize_.height() + TileSize.height() - 1) / TileSize.height();
    if (std::exchange(isTextureStale_, false)) {
        if (picture_.isNull() && block_ && pictureScale_ > 0)
            DrawPicture();
        if (picture_.isNull()) {
            delete node;
            tiles_.clear();
            return nullptr;
        }
        if (std::exchange(tiledSize_, pictureSize_) != pictureSize_ || std::ssize(tiles_) != columns * rows) {
            node->removeAllChildNodes();
            for (Tile& tile : tiles_)
                delete tile.node;
            tiles_.assign(static_cast<std::size_t>(columns * rows), {});
        }
        tilesReplaced_ = 0;
        for (int i = 0; i < std::ssize(tiles_); ++i) {
            Tile& tile = tiles_[i];
            tile.at = {i % columns * TileSize.width(), i / columns * TileSize.height()};
            const QRect rect = QRect(tile.at, TileSize) & picture_.rect();
            if (ShowsSame(picture_, rect, tile.image))
                continue;
            ++tilesReplaced_;
            tile.image = ShowsSame(picture_, rect, {}) ? QImage() : picture_.copy(rect);
            if (tile.image.isNull()) {
                delete tile.node;
                tile.node = nullptr;
                continue;
            }
            // The software scene graph reads a node's texture as soon as the node joins the tree.
            const bool isNew = !tile.node;
            if (isNew) {
                tile.node = window()->createImageNode();
                tile.node->setOwnsTexture(true);
                tile.node->setFiltering(QSGTexture::Linear);
            }
            tile.node->setTexture(window()->createTextureFromImage(tile.image));
            tile.node->setSourceRect(tile.image.rect());
            tile.node->setRect(TileRect(tile));
            if (isNew)
                node->appendChildNode(tile.node);
        }
        if (tilesReplaced_ > 0)
            tilesKey_ = picture_.cacheKey();
        // Once the text is whole, the tiles alone hold it.
        if (!revealed_)
            picture_ = {};
    }
    for (const Tile& tile : tiles_)
        if (tile.node && tile.node->rect() != TileRect(tile))
            tile.node->setRect(TileRect(tile));
    return node;
}

}  // namespace moonvale
