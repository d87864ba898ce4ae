#pragma once

#include "platform/scene/items/RasterItem.h"

namespace moonvale {

class StillBackdrop;

/// A rounded panel with a gradient, a border and a soft glow or shadow around it. A plain `Rectangle` is cheaper
/// where the corners are square.
class Plate : public RasterItem {
    Q_OBJECT
    Q_PROPERTY(qreal radius MEMBER radius_ NOTIFY radiusChanged)
    Q_PROPERTY(QColor color MEMBER color_ NOTIFY colorChanged)
    /// When set, the colour turns into this one towards the bottom, or towards the right with `horizontal`.
    Q_PROPERTY(QColor endColor MEMBER endColor_ NOTIFY endColorChanged)
    Q_PROPERTY(bool horizontal MEMBER isHorizontal_ NOTIFY lookChanged)
    Q_PROPERTY(QColor borderColor MEMBER borderColor_ NOTIFY borderColorChanged)
    Q_PROPERTY(qreal borderWidth MEMBER borderWidth_ NOTIFY lookChanged)
    Q_PROPERTY(QColor glowColor MEMBER glowColor_ NOTIFY lookChanged)
    Q_PROPERTY(qreal glowSize MEMBER glowSize_ NOTIFY lookChanged)
    /// Moves the glow down, which makes it a shadow.
    Q_PROPERTY(qreal glowOffset MEMBER glowOffset_ NOTIFY lookChanged)
    /// In software, its raster stays for a moment after the last plate that showed it, for plates that come and go as
    /// a list scrolls.
    Q_PROPERTY(bool lingers MEMBER lingers_)

public:
    explicit Plate(QQuickItem* parent = nullptr);

    /// How many plates have been drawn rather than shown from the raster of one that looks the same.
    static int drawnCount();

Q_SIGNALS:
    /// These have notifiers of their own, so that a template can derive the other properties from them.
    void radiusChanged();
    void colorChanged();
    void endColorChanged();
    void borderColorChanged();

protected:
    Raster Rasterize(double pixelsPerUnit) const override;

private:
    Raster Draw(double pixelsPerUnit) const;
    void PaintGlow(QPainter& painter, double radius) const;

    qreal radius_ = 0;
    QColor color_ = Qt::transparent;
    QColor endColor_;
    bool isHorizontal_ = false;
    QColor borderColor_ = Qt::transparent;
    qreal borderWidth_ = 0;
    QColor glowColor_ = Qt::transparent;
    qreal glowSize_ = 0;
    qreal glowOffset_ = 0;
    bool lingers_ = false;
};

/// An arc that runs clockwise from the top; a `value` of 1 closes it.
class Ring : public RasterItem {
    Q_OBJECT
    Q_PROPERTY(qreal value MEMBER value_ NOTIFY lookChanged)
    Q_PROPERTY(qreal thickness MEMBER thickness_ NOTIFY lookChanged)
    Q_PROPERTY(QColor color MEMBER color_ NOTIFY lookChanged)

public:
    using RasterItem::RasterItem;

protected:
    Raster Rasterize(double pixelsPerUnit) const override;

private:
    qreal value_ = 1;
    qreal thickness_ = 8;
    QColor color_ = Qt::white;
};

/// A sheet of colour with a rounded hole where the item `maskedBy` lies; the hole follows that item. The sheet is drawn
/// at half the resolution, which softens the hole's edge. Only the hole's reach, somewhat more than the hole it had
/// when it came, is drawn anew while the hole moves or pulses within it: the rest of the sheet stays as it is, so that
/// a frame redraws that reach, and what lies beneath it, rather than the whole screen.
class MaskableImage : public RasterItem {
    Q_OBJECT
    Q_PROPERTY(QColor color MEMBER color_ NOTIFY lookChanged)
    Q_PROPERTY(QQuickItem* maskedBy MEMBER maskedBy_ NOTIFY lookChanged)
    /// Anything beyond half the hole's shorter side gives a pill.
    Q_PROPERTY(qreal holeRadius MEMBER holeRadius_ NOTIFY lookChanged)
    /// While set, what lies beneath the reach is copied once it stays still (`StillBackdrop`), for a hole that pulses.
    Q_PROPERTY(bool stillBeneath READ isStillBeneath WRITE SetStillBeneath)

public:
    explicit MaskableImage(QQuickItem* parent = nullptr);
    ~MaskableImage() override;

    bool isStillBeneath() const { return isStillBeneath_; }
    void SetStillBeneath(bool isStillBeneath);

protected:
    Raster Rasterize(double pixelsPerUnit) const override;
    void geometryChange(const QRectF& geometry, const QRectF& previous) override;

private:
    class Reach;

    /// The sheet's pixels: how many there are, and how many of them make a unit across and down.
    struct Grid {
        QSize size;
        QPointF perUnit;
    };
    Grid GridAt(double pixelsPerUnit) const;
    /// The reach on the sheet's pixels, empty without one.
    QRect ReachOn(const Grid& grid) const;
    /// Where pixels of the sheet lie in the item.
    static QRectF InUnits(const Grid& grid, const QRect& part);
    /// The sheet with its hole, just the pixels `part` of it.
    QImage Paint(const Grid& grid, const QRect& part) const;
    /// The same into `image`, which has the part's size.
    void Paint(const Grid& grid, const QRect& part, QImage& image) const;
    void FollowTheHole();
    /// What lies beneath the reach, copied while `stillBeneath` is set.
    void KeepBeneath();

    QColor color_ = Qt::black;
    QQuickItem* maskedBy_ = nullptr;
    qreal holeRadius_ = 1000;
    QRectF hole_;
    /// Where the hole may move without the rest of the sheet being drawn again, in the item's units.
    QRectF reach_;
    Reach* reachItem_ = nullptr;
    bool isStillBeneath_ = false;
    std::unique_ptr<StillBackdrop> beneath_;
    std::shared_ptr<void> frames_;
};

}  // namespace moonvale
