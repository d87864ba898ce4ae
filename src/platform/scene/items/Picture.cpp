#include "platform/scene/items/Picture.h"

#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QRandomGenerator>

#include "platform/scene/Scene.h"
#include "platform/scene/Templates.h"

namespace moonvale {
namespace {

QImage Smooth(const QImage& image, QSize size) {
    return image.scaled(size.expandedTo({1, 1}), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

void Multiply(QImage& image, QColor tint) {
    const QRgb by = qPremultiply(tint.rgba());
    for (auto& pixel : std::span(reinterpret_cast<QRgb*>(image.bits()), image.sizeInBytes() / sizeof(QRgb)))
        pixel = qRgba(qRed(pixel) * qRed(by) / 255, qGreen(pixel) * qGreen(by) / 255, qBlue(pixel) * qBlue(by) / 255,
                      qAlpha(pixel) * qAlpha(by) / 255);
}

/// Opaque where a fixed cloudy noise lies below `cutOff`, with a soft edge.
QImage DissolveMask(double cutOff) {
    constexpr double Softness = 0.15;
    QImage noise(9, 13, QImage::Format_Grayscale8);
    QRandomGenerator generator(7);
    std::generate_n(noise.bits(), noise.sizeInBytes(), [&] { return static_cast<uchar>(generator.bounded(256)); });
    noise = Smooth(noise, noise.size() * 12).convertToFormat(QImage::Format_Grayscale8);

    QImage mask(noise.size(), QImage::Format_Alpha8);
    std::transform(noise.constBits(), noise.constBits() + noise.sizeInBytes(), mask.bits(), [&](uchar level) {
        return static_cast<uchar>(255 * std::clamp((cutOff * (1 + Softness) - level / 255.0) / Softness, 0.0, 1.0));
    });
    return mask;
}

}  // namespace

void Picture::SetSource(const QString& name) {
    if (name != source_ || sprite_)
        Show(name, {}, name.isEmpty() ? QSizeF() : Templates::DrawingSize(name));
}

void Picture::SetSprite(const Sprite& sprite) {
    if (sprite != sprite_ || !source_.isEmpty())
        Show({}, sprite, sprite ? QSizeF(sprite.width(), sprite.height()) : QSizeF());
}

void Picture::Show(QString source, Sprite sprite, QSizeF size) {
    source_ = std::move(source);
    sprite_ = std::move(sprite);
    decoded_ = {};
    isDecoding_ = false;
    naturalSize_ = size.expandedTo({0, 0});
    setImplicitSize(naturalSize_.width(), naturalSize_.height());
    Invalidate();
    // The decoding starts as soon as the picture is to be seen, so that it is ready by the time the frame is drawn.
    if (isVisible())
        isReady();
    Q_EMIT sourceChanged();
}

QRectF Picture::FittedArea(QSizeF natural) const {
    const auto mode = fit_ == Contain ? Qt::KeepAspectRatio
                      : fit_ == Cover ? Qt::KeepAspectRatioByExpanding
                                      : Qt::IgnoreAspectRatio;
    QRectF area({}, natural.scaled(size(), mode));
    area.moveCenter(boundingRect().center());
    return area;
}

QSize Picture::DrawnPixels(QSizeF natural) const {
    if (size().isEmpty() || natural.isEmpty())
        return {};
    // Rounded as `Rasterize` rounds, so that the pixels are drawn one to one.
    return (FittedArea(natural).size() * Scene::pixelsPerUnit()).toSize();
}

Task<Sprite> Picture::DecodeAsDrawn(const Sprite& sprite) const {
    const QSize pixels = sprite ? DrawnPixels(QSizeF(sprite.width(), sprite.height())) : QSize();
    return sprite.DecodeAsync(pixels.width(), pixels.height());
}

void Picture::RenderAhead() const {
    if (!source_.isEmpty() && !sprite_)
        Templates::RenderAhead(source_, DrawnPixels(naturalSize_));
}

bool Picture::isReady() {
    if (!sprite_.isEncoded())
        return true;
    // A picture that has grown by more than a little since it was decoded is decoded again; until then it shows the
    // smaller pixels.
    const QSize wanted = DrawnPixels(naturalSize_).boundedTo(QSize(sprite_.width(), sprite_.height()));
    if (decoded_ && decoded_.width() * 10 >= wanted.width() * 9 && decoded_.height() * 10 >= wanted.height() * 9)
        return true;
    if (isDecoding_)
        return false;
    const auto decoding = DecodeAsDrawn(sprite_);
    if (decoding.done()) {
        decoded_ = decoding.Result();
        return static_cast<bool>(decoded_);
    }
    isDecoding_ = true;
    decoding.WhenDone([picture = QPointer(this), sprite = sprite_, decoding] {
        if (!picture || picture->sprite_ != sprite)
            return;
        // Pixels that arrive for a picture hidden meanwhile would be held for as long as it stays hidden.
        if (!picture->isVisible()) {
            picture->isDecoding_ = false;
            return;
        }
        picture->decoded_ = decoding.Result();
        // A picture that cannot be decoded is not tried again, and shows nothing.
        picture->isDecoding_ = !picture->decoded_;
        picture->Invalidate();
    });
    return false;
}

void Picture::Uploaded() {
    // The software backend draws from the image itself, and would need it again for every change.
    if (!texturesAreImages())
        decoded_ = {};
}

void Picture::itemChange(ItemChange change, const ItemChangeData& data) {
    RasterItem::itemChange(change, data);
    if (change != ItemVisibleHasChanged)
        return;
    // A hidden item gives its texture back, and with it whatever pixels it held for it: in software, too, where the
    // texture was those pixels. Shown again, it is decoded again, as in a window that the graphics draw.
    if (!data.boolValue)
        decoded_ = {};
    if (data.boolValue)
        isReady();
}

QImage Picture::Pixels(QSize wanted) const {
    if (!sprite_)
        return Templates::RenderDrawing(source_, wanted);
    const QImage& image = decoded_ ? decoded_.image() : sprite_.image();
    // Drawing only samples neighbouring pixels, which is too coarse for a picture shown much smaller than it is.
    return image.width() > wanted.width() * 1.6 ? Smooth(image, wanted) : image;
}

RasterItem::Raster Picture::Rasterize(double pixelsPerUnit) const {
    if (naturalSize_.isEmpty())
        return {};
    const auto area = FittedArea();
    const auto shown = area.intersected(boundingRect());
    auto pixels = Pixels((area.size() * pixelsPerUnit).toSize());
    if (blur_ > 0)
        pixels = Smooth(Smooth(pixels, (area.size() / blur_).toSize()), (area.size() * 4 / blur_).toSize());
    const bool fades = fadeFrom_ < fadeTo_ && fadeFrom_ < shown.bottom();
    if (!fades && fit_ != Cover && radius_ <= 0 && cutOff_ >= 1 && tint_ == Qt::white)
        return {pixels, area};

    auto raster = Paint(shown, pixelsPerUnit, [&](QPainter& painter) {
        painter.drawImage(area, pixels);
        if (radius_ > 0) {
            QPainterPath corners;
            corners.addRect(shown.adjusted(-2, -2, 2, 2));
            corners.addRoundedRect(shown, radius_, radius_);
            painter.setCompositionMode(QPainter::CompositionMode_DestinationOut);
            painter.fillPath(corners, Qt::black);
        }
        if (fades) {
            QLinearGradient fade(0, fadeFrom_, 0, fadeTo_);
            fade.setStops({{0, Qt::transparent}, {1, Qt::black}});
            painter.setCompositionMode(QPainter::CompositionMode_DestinationOut);
            painter.fillRect(QRectF(QPointF(shown.left(), fadeFrom_), shown.bottomRight()), fade);
        }
        if (cutOff_ < 1) {
            painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
            painter.drawImage(shown, DissolveMask(cutOff_));
        }
    });
    if (tint_ != Qt::white)
        Multiply(raster.image, tint_);
    return raster;
}

}  // namespace moonvale
