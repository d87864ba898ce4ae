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
    if (isVisible())
        update();
}

RasterItem::Raster RasterItem::Paint(QRectF area, double pixelsPerUnit, const std::function<void(QPainter&)>& paint) {
    QImage image((area.size() * pixelsPerUnit).toSize(), QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return {};
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    painter.setPen(Qt::NoPen);
    painter.scale(image.width() / area.width(), image.height() / area.height());
    painter.translate(-area.topLeft());
    paint(painter);
    painter.end();
    return {image, area};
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
    if (isVisible() && !size().isEmpty() && !isReady())
        return node;
    isStale_ = false;
    const auto raster = isVisible() && !size().isEmpty() ? Rasterize(Scene::pixelsPerUnit()) : Raster{};
    shownArea_ = raster.area;
    if (raster.image.isNull()) {
        delete node;
        return nullptr;
    }
    auto* imageNode = static_cast<QSGImageNode*>(node);
    if (!imageNode) {
        imageNode = window()->createImageNode();
        imageNode->setOwnsTexture(true);
        imageNode->setFiltering(QSGTexture::Linear);
    }
    if (std::exchange(shownImage_, raster.image.cacheKey()) != raster.image.cacheKey() || !node) {
        imageNode->setTexture(window()->createTextureFromImage(raster.image));
        Uploaded();
    }
    imageNode->setSourceRect(raster.image.rect());
    imageNode->setRect(raster.area);
    return imageNode;
}

}  // namespace moonvale
