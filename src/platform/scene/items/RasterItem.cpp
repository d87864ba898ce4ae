/*
 * Turns the image that a subclass rasterizes into the scene graph node that shows it. Changes of
 * look or size go through `Invalidate`, which marks the image stale, and `updatePaintNode` then
 * asks `isReady`, rasterizes, and replaces the texture only if the image is another. With the
 * software backend, a held item's raster may first be redrawn by `DrawnInPlace` on the window's
 * pixels. `shownArea_` and `shownPixels_` keep the raster's measures from before that step, so
 * that `Hold` can judge a later change without rasterizing.
 */
#include "platform/scene/items/RasterItem.h"

#include <QPainter>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGRendererInterface>

#include "platform/scene/Scene.h"

namespace moonvale {

RasterItem::RasterItem(QQuickItem* parent) : QQuickItem(parent) {
    setFlag(ItemHasContents);
    connect(this, &RasterItem::lookChanged, this, &RasterItem::Invalidate);
}

void RasterItem::Invalidate() {
    isStale_ = true;
    // A hidden item only keeps the mark; `itemChange` asks for the update once it is shown.
    if (isVisible())
        update();
}

RasterItem::Raster RasterItem::Paint(QRectF area, double pixelsPerUnit, const std::function<void(QPainter&)>& paint) {
    QImage image((area.size() * pixelsPerUnit).toSize(), QImage::Format_ARGB32_Premultiplied);
    // An area that rounds to no pixels ends here, before the divisions by its width and height.
    if (image.isNull())
        return {};
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    painter.setPen(Qt::NoPen);
    // Scaled by the rounded size, so that the area fills the image exactly: 10.3 units at 2 pixels
    // each give 21 pixels, and a scale of 21 / 10.3 instead of 2.
    painter.scale(image.width() / area.width(), image.height() / area.height());
    painter.translate(-area.topLeft());
    paint(painter);
    painter.end();
    return {image, area};
}

void RasterItem::Hold(bool isHeld) {
    // The flag is stored even when nothing is redrawn now, since `updatePaintNode` reads it for
    // the next raster.
    if (std::exchange(isHeld_, isHeld) == isHeld || !isVisible() || !texturesAreImages() || shownPixels_.isEmpty())
        return;
    const auto toPixels = ToPixels();
    // The null image makes `DrawnInPlace` answer from the sizes alone, without painting. An image
    // already placed is redrawn to return to the plain raster.
    if (placedAt_ || (isHeld && toPixels && DrawnInPlace({QImage(), shownArea_}, *toPixels)))
        Invalidate();
}

std::optional<QTransform> RasterItem::ToPixels() const {
    bool isInvertible = false;
    // Needs a window, which callers ensure by asking `texturesAreImages` first.
    const double ratio = window()->effectiveDevicePixelRatio();
    const QTransform toPixels = itemTransform(nullptr, &isInvertible) * QTransform::fromScale(ratio, ratio);
    // Rotation, shear and projection rank above `TxScale`, and are left to the frame.
    if (!isInvertible || toPixels.type() > QTransform::TxScale)
        return std::nullopt;
    return toPixels;
}

std::optional<RasterItem::Raster> RasterItem::DrawnInPlace(const Raster& raster, const QTransform& toPixels) const {
    constexpr double Near = 1e-3;
    const QRectF drawn = toPixels.mapRect(raster.area);
    const QSize pixels = raster.image.isNull() ? shownPixels_ : raster.image.size();
    const auto isWhole = [](double value) { return std::abs(value - std::round(value)) < Near; };
    // A 100 pixel wide image drawn from 10 to 110 needs no redrawing; one from 10.5 to 110.5 does,
    // and takes the 101 pixels from 10 to 111.
    if (isWhole(drawn.left()) && isWhole(drawn.top()) && std::abs(drawn.width() - pixels.width()) < Near &&
        std::abs(drawn.height() - pixels.height()) < Near)
        return std::nullopt;
    const QRect place =
        drawn.toAlignedRect() & QRect(QPoint(), window()->size() * window()->effectiveDevicePixelRatio());
    // An empty raster, unlike `nullopt`, says that drawing in place would apply.
    if (place.isEmpty() || raster.image.isNull())
        return place.isEmpty() ? std::nullopt : std::optional<Raster>(Raster{});
    // Painted as the frame paints an image, onto nothing, so that copying it onto the frame gives the same pixels.
    QImage image(place.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setTransform(toPixels * QTransform::fromTranslate(-place.left(), -place.top()));
    painter.drawImage(raster.area, raster.image, QRectF(raster.image.rect()));
    painter.end();
    // An opaque picture stays opaque, so that the frame still copies it and draws nothing beneath it.
    const auto* pixel = reinterpret_cast<const QRgb*>(image.constBits());
    // Edges that cover a pixel only partly leave it translucent, and then the alpha channel has to
    // stay.
    if (!raster.image.hasAlphaChannel() &&
        std::all_of(pixel, pixel + image.sizeInBytes() / sizeof(QRgb), [](QRgb each) { return qAlpha(each) == 255; }))
        image = std::move(image).convertToFormat(QImage::Format_RGB32);
    // Mapped back to the item's units, because the node's rectangle goes through the item's
    // transform again.
    return Raster{image, toPixels.inverted().mapRect(QRectF(place))};
}

bool RasterItem::texturesAreImages() const {
    return window() && window()->rendererInterface()->graphicsApi() == QSGRendererInterface::Software;
}

void RasterItem::geometryChange(const QRectF& geometry, const QRectF& previous) {
    QQuickItem::geometryChange(geometry, previous);
    if (geometry.size() != previous.size())
        Invalidate();
}

void RasterItem::itemChange(ItemChange change, const ItemChangeData& data) {
    QQuickItem::itemChange(change, data);
    // A hidden item gives its pixels back, since most windows are hidden most of the time.
    if (change == ItemVisibleHasChanged)
        update();
}

QSGNode* RasterItem::updatePaintNode(QSGNode* node, UpdatePaintNodeData*) {
    if (node && isVisible() && !isStale_)
        return node;
    // Returns with `isStale_` still set, so that the next update asks again.
    if (isVisible() && !size().isEmpty() && !isReady())
        return node;
    isStale_ = false;
    auto raster = isVisible() && !size().isEmpty() ? Rasterize(Scene::pixelsPerUnit()) : Raster{};
    shownArea_ = raster.area;
    shownPixels_ = raster.image.size();
    placedAt_.reset();
    if (isHeld_ && !raster.image.isNull() && texturesAreImages())
        if (const auto toPixels = ToPixels())
            if (auto placed = DrawnInPlace(raster, *toPixels); placed && !placed->image.isNull()) {
                raster.image = std::move(placed->image);
                raster.area = placed->area;
                placedAt_ = toPixels;
            }
    // Hidden, empty and undrawable items end here. Without a node, the first check above fails
    // when the item is shown again, so it is rasterized anew even if not stale.
    if (raster.image.isNull()) {
        delete node;
        return nullptr;
    }
    auto* imageNode = static_cast<QSGImageNode*>(node);
    if (!imageNode) {
        imageNode = window()->createImageNode();
        imageNode->setOwnsTexture(true);
    }
    // An image drawn in place lies on whole pixels, which sampling would only blur by rounding.
    imageNode->setFiltering(placedAt_ || raster.isSharp ? QSGTexture::Nearest : QSGTexture::Linear);
    // A new node needs its texture even when the image is the one shown last.
    if (std::exchange(shownImage_, raster.image.cacheKey()) != raster.image.cacheKey() || !node) {
        imageNode->setTexture(window()->createTextureFromImage(raster.image));
        Uploaded();
    }
    imageNode->setSourceRect(raster.image.rect());
    imageNode->setRect(raster.area);
    return imageNode;
}

}  // namespace moonvale
