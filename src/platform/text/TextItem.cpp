#include "platform/text/TextItem.h"

#include <QPainter>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGRendererInterface>
#include <QScopedValueRollback>
#include <cmath>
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

}  // namespace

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
    Repaint();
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
    if (window)
        frames_ = connect(window, &QQuickWindow::afterAnimating, this, &TextItem::PrepareFrame);
}

void TextItem::PrepareFrame() {
    if (!block_ || !isVisible())
        return;
    const double ratio = window()->effectiveDevicePixelRatio();
    const QTransform transform = itemTransform(nullptr, nullptr) * QTransform::fromScale(ratio, ratio);
    const double scale = std::hypot(transform.m11(), transform.m12());

    // A moving text keeps its picture. One frame after it has come to rest, it is fitted to the screen's pixels.
    const bool isAtRest = std::exchange(lastTransform_, transform) == transform;
    const bool fitsPixels = isAtRest && scale > 0.05;
    if (!isAtRest)
        update();
    if (fitsPixels && !qFuzzyCompare(scale, pictureScale_))
        Rasterize(scale);
    else if (pictureScale_ == 0 || pictureScale_ < std::min(scale, ratio) / 1.5)
        Rasterize(std::max(scale, ratio));

    QPointF corner = pictureOrigin_ + QPointF(0, BlockTop());
    if (fitsPixels && !transform.isRotating() && transform.isInvertible())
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
    picture_ = {};
    pictureSize_ = {};
    if (text_.isEmpty() || revealed_ == 0)
        return;
    picture_ = QImage(pixels.size().boundedTo(QSizeF(LargestPictureSide, LargestPictureSide).toSize()),
                      QImage::Format_ARGB32_Premultiplied);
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

QSGNode* TextItem::updatePaintNode(QSGNode* node, UpdatePaintNodeData* /*data*/) {
    auto* image = static_cast<QSGImageNode*>(node);
    if (!isVisible()) {
        picture_ = {};
        pictureSize_ = {};
        pictureScale_ = 0;
    }
    if (pictureSize_.isEmpty()) {
        delete image;
        return nullptr;
    }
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

}  // namespace moonvale
