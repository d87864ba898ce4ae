#pragma once

#include <QImage>
#include <QQuickItem>
#include <QTransform>
#include <optional>

class QPainter;

namespace moonvale {

/// An item that shows an image of its own making, in the screen's resolution, so that both drawing backends show the
/// same pixels. Moving, scaling and fading it are cheap; a change of size or of a property draws it again.
class RasterItem : public QQuickItem {
    Q_OBJECT

public:
    explicit RasterItem(QQuickItem* parent = nullptr);

    void Invalidate();
    /// While held in software, an image that the frame would shift by part of a pixel or scale is drawn once as the
    /// frame would draw it, at the window's own pixels, so that each frame copies it unscaled: for an item that stays
    /// where it is while something beside it moves. One that moves while held is let go first.
    void Hold(bool isHeld);
    /// Whether the image shown is one drawn in place.
    bool isDrawnInPlace() const { return placedAt_.has_value(); }
    /// Where the image shown lies in the item, which a glow takes beyond its bounds.
    QRectF shownArea() const { return shownArea_.isEmpty() ? boundingRect() : shownArea_; }
    /// The image shown, which is another whenever what the item shows changes.
    qint64 shownImage() const { return shownImage_; }

Q_SIGNALS:
    /// The notifier of every property that changes the image.
    void lookChanged();

protected:
    struct Raster {
        QImage image;
        /// Where the image lies in the item.
        QRectF area;
        /// Shown without smoothing where it is scaled, so that an edge on its pixels' edges stays sharp.
        bool isSharp = false;
    };

    virtual Raster Rasterize(double pixelsPerUnit) const = 0;
    /// Whether what `Rasterize` needs is at hand. When it is not, the item asks for it and invalidates itself once it
    /// comes; until then it goes on showing what it showed.
    virtual bool isReady() { return true; }
    /// The raster has just become the texture that is shown.
    virtual void Uploaded() {}
    /// Whether textures are images in memory, as in the software backend, rather than copies that the graphics hold.
    bool texturesAreImages() const;
    /// A raster of `area`, painted in the item's own units.
    static Raster Paint(QRectF area, double pixelsPerUnit, const std::function<void(QPainter&)>& paint);

    void geometryChange(const QRectF& geometry, const QRectF& previous) override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;
    QSGNode* updatePaintNode(QSGNode* node, UpdatePaintNodeData* data) override;

private:
    /// How the item's units map to the window's pixels, where that is no more than a shift and a scale.
    std::optional<QTransform> ToPixels() const;
    /// The raster drawn as the frame would draw it at `toPixels`, or nothing where the frame would copy it unscaled.
    std::optional<Raster> DrawnInPlace(const Raster& raster, const QTransform& toPixels) const;

    bool isStale_ = true;
    qint64 shownImage_ = 0;
    QRectF shownArea_;
    QSize shownPixels_;
    bool isHeld_ = false;
    /// Where the image shown was drawn in place, while it was.
    std::optional<QTransform> placedAt_;
};

}  // namespace moonvale
