#pragma once

#include <QPointer>
#include <optional>

#include "platform/scene/Sprite.h"
#include "platform/scene/items/RasterItem.h"

namespace moonvale {

/// Shows a built-in drawing or a sprite. Its implicit size is the picture's own. An encoded sprite is decoded off the
/// main thread while it is shown, and where the graphics keep their own copy of a texture, the decoded pixels go as
/// soon as they have become one. A hidden picture holds no pixels.
class Picture : public RasterItem {
    Q_OBJECT
    /// The name of a built-in .svg file, without the ending.
    Q_PROPERTY(QString source READ source WRITE SetSource NOTIFY sourceChanged)
    Q_PROPERTY(Fit fit MEMBER fit_ NOTIFY lookChanged)
    /// Multiplies the colours.
    Q_PROPERTY(QColor tint MEMBER tint_ NOTIFY lookChanged)
    Q_PROPERTY(qreal radius MEMBER radius_ NOTIFY lookChanged)
    /// Details smaller than this many units are smeared away.
    Q_PROPERTY(qreal blur MEMBER blur_ NOTIFY lookChanged)
    /// Below 1 the picture is eaten away in cloudy patches; at 0 nothing is left.
    Q_PROPERTY(qreal cutOff MEMBER cutOff_ NOTIFY lookChanged)
    /// Between these two heights, from the item's top, the picture fades to nothing.
    Q_PROPERTY(qreal fadeFrom MEMBER fadeFrom_ NOTIFY lookChanged)
    Q_PROPERTY(qreal fadeTo MEMBER fadeTo_ NOTIFY lookChanged)

public:
    enum Fit { Contain, Cover, Stretch };
    Q_ENUM(Fit)

    using RasterItem::RasterItem;

    QString source() const { return source_; }
    void SetSource(const QString& name);
    const Sprite& sprite() const { return sprite_; }
    void SetSprite(const Sprite& sprite);
    /// The pixels of `sprite` as this picture would draw them now: a large picture shown small is decoded small. A
    /// picture in view that is cut to its shape, faded or tinted is painted so beside its decoding as well, and shows
    /// that painting, instead of painting on the main thread, if it shows `sprite` next while it looks as it did.
    Task<Sprite> DecodeAsDrawn(const Sprite& sprite);
    /// How many pictures have been painted on the main thread so far, cut to their shape, faded or tinted.
    static int paintedOnMainThread();
    /// Has a large built-in drawing rendered by a worker at the size that this picture will draw it at, for a window
    /// that is yet to be shown (`Templates::RenderAhead`).
    void RenderAhead() const;

Q_SIGNALS:
    void sourceChanged();

protected:
    Raster Rasterize(double pixelsPerUnit) const override;
    bool isReady() override;
    void Uploaded() override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;

private:
    /// All that the picture's raster depends on besides its pixels.
    struct Look {
        QSizeF natural;
        QSizeF size;
        double pixelsPerUnit = 1;
        Fit fit = Contain;
        QColor tint;
        qreal radius = 0;
        qreal blur = 0;
        qreal cutOff = 1;
        qreal fadeFrom = 0;
        qreal fadeTo = 0;

        bool operator==(const Look&) const = default;
        QRectF FittedArea() const;
        /// Whether the pixels are painted anew rather than shown as they are.
        bool isPainted() const;
        /// Safe on any thread.
        Raster Draw(QImage pixels) const;
    };
    /// A raster painted off the main thread, for the frame that shows `sprite` looking so.
    struct Painted {
        Sprite sprite;
        Look look;
        Raster raster;
    };

    void Show(QString source, Sprite sprite, QSizeF size);
    Look LookOf(QSizeF natural, double pixelsPerUnit) const;
    QRectF FittedArea() const { return LookOf(naturalSize_, 1).FittedArea(); }
    /// The pixels that `FittedArea` covers on the screen, or an empty size while the picture has no size.
    QSize DrawnPixels(QSizeF natural) const;
    /// Paints the decoded pixels off the main thread for the frame that will show them, while the picture lives and
    /// looks as it did.
    static Task<Sprite> PaintedAhead(QPointer<Picture> picture, Sprite sprite, Look look, Task<Sprite> decoding);
    QImage Pixels(QSize wanted) const;

    QString source_;
    Sprite sprite_;
    /// The pixels of an encoded `sprite_`, while they are needed.
    Sprite decoded_;
    bool isDecoding_ = false;
    /// Taken by the frame that draws it.
    mutable std::optional<Painted> painted_;
    QSizeF naturalSize_;
    Fit fit_ = Contain;
    QColor tint_ = Qt::white;
    qreal radius_ = 0;
    qreal blur_ = 0;
    qreal cutOff_ = 1;
    qreal fadeFrom_ = 0;
    qreal fadeTo_ = 0;
};

}  // namespace moonvale
