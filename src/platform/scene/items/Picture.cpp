#include "platform/scene/items/Picture.h"

#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QRandomGenerator>

#include "platform/async/FrameLoop.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Templates.h"

namespace moonvale {
namespace {

QImage Smooth(const QImage& image, QSize size) {
    return image.scaled(size.expandedTo({1, 1}), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

/// Drawing only samples neighbouring pixels, which is too coarse for a picture shown much smaller than it is.
QImage Shrunk(const QImage& image, QSize wanted) {
    return image.width() > wanted.width() * 1.6 ? Smooth(image, wanted) : image;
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

int paintedHere = 0;

}  // namespace

int Picture::paintedOnMainThread() { return paintedHere; }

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
    if (painted_ && painted_->sprite != sprite_)
        painted_.reset();
    isDecoding_ = false;
    naturalSize_ = size.expandedTo({0, 0});
    setImplicitSize(naturalSize_.width(), naturalSize_.height());
    Invalidate();
    // The decoding starts as soon as the picture is to be seen, so that it is ready by the time the frame is drawn.
    if (isVisible())
        isReady();
    Q_EMIT sourceChanged();
}

Picture::Look Picture::LookOf(QSizeF natural, double pixelsPerUnit) const {
    return {natural, size(), pixelsPerUnit, fit_, tint_, radius_, blur_, cutOff_, fadeFrom_, fadeTo_};
}

QRectF Picture::Look::FittedArea() const {
    const auto mode = fit == Contain ? Qt::KeepAspectRatio
                      : fit == Cover ? Qt::KeepAspectRatioByExpanding
                                     : Qt::IgnoreAspectRatio;
    QRectF area({}, natural.scaled(size, mode));
    area.moveCenter(QRectF({}, size).center());
    return area;
}

bool Picture::Look::isPainted() const {
    const bool fades = fadeFrom < fadeTo && fadeFrom < FittedArea().intersected(QRectF({}, size)).bottom();
    return fades || fit == Cover || radius > 0 || cutOff < 1 || tint != Qt::white;
}

QSize Picture::DrawnPixels(QSizeF natural) const {
    if (size().isEmpty() || natural.isEmpty())
        return {};
    // Rounded as `Rasterize` rounds, so that the pixels are drawn one to one.
    return (LookOf(natural, 1).FittedArea().size() * Scene::pixelsPerUnit()).toSize();
}

Task<Sprite> Picture::DecodeAsDrawn(const Sprite& sprite) {
    const QSize pixels = sprite ? DrawnPixels(QSizeF(sprite.width(), sprite.height())) : QSize();
    auto decoding = sprite.DecodeAsync(pixels.width(), pixels.height());
    // Pixels that are at hand already arrive at once, and are painted by the frame that shows them; a hidden picture
    // would hold a painting that it may never show.
    const Look look = LookOf(QSizeF(sprite.width(), sprite.height()), Scene::pixelsPerUnit());
    if (decoding.done() || !isVisible() || !look.isPainted() || look.natural.isEmpty())
        return decoding;
    return PaintedAhead(QPointer(this), sprite, look, std::move(decoding));
}

Task<Sprite> Picture::PaintedAhead(QPointer<Picture> picture, Sprite sprite, Look look, Task<Sprite> decoding) {
    const Sprite decoded = co_await decoding;
    if (!decoded || !picture)
        co_return decoded;
    // Painted from the very pixels that the frame would paint from: the picture takes them from the same decoding.
    const QSize wanted = (look.FittedArea().size() * look.pixelsPerUnit).toSize();
    // Shown from the next tick on, as the decoding is.
    auto raster = co_await RunInBackground(
        [look, image = decoded.image(), wanted] { return look.Draw(Shrunk(image, wanted)); }, JobEnd::AwaitsTick);
    if (picture && picture->isVisible() && picture->LookOf(look.natural, look.pixelsPerUnit) == look)
        picture->painted_ = Painted{std::move(sprite), look, std::move(raster)};
    co_return decoded;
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
    if (!data.boolValue) {
        decoded_ = {};
        painted_.reset();
    }
    if (data.boolValue)
        isReady();
}

QImage Picture::Pixels(QSize wanted) const {
    if (!sprite_)
        return Templates::RenderDrawing(source_, wanted);
    return Shrunk(decoded_ ? decoded_.image() : sprite_.image(), wanted);
}

RasterItem::Raster Picture::Rasterize(double pixelsPerUnit) const {
    if (naturalSize_.isEmpty())
        return {};
    const Look look = LookOf(naturalSize_, pixelsPerUnit);
    if (auto painted = std::exchange(painted_, std::nullopt);
        painted && painted->sprite == sprite_ && painted->look == look)
        return std::move(painted->raster);
    if (look.isPainted())
        ++paintedHere;
    return look.Draw(Pixels((look.FittedArea().size() * pixelsPerUnit).toSize()));
}

RasterItem::Raster Picture::Look::Draw(QImage pixels) const {
    const auto area = FittedArea();
    const auto shown = area.intersected(QRectF({}, size));
    if (blur > 0)
        pixels = Smooth(Smooth(pixels, (area.size() / blur).toSize()), (area.size() * 4 / blur).toSize());
    const bool fades = fadeFrom < fadeTo && fadeFrom < shown.bottom();
    if (!isPainted())
        return {pixels, area};

    auto raster = Paint(shown, pixelsPerUnit, [&](QPainter& painter) {
        painter.drawImage(area, pixels);
        if (radius > 0) {
            QPainterPath corners;
            corners.addRect(shown.adjusted(-2, -2, 2, 2));
            corners.addRoundedRect(shown, radius, radius);
            painter.setCompositionMode(QPainter::CompositionMode_DestinationOut);
            painter.fillPath(corners, Qt::black);
        }
        if (fades) {
            QLinearGradient fade(0, fadeFrom, 0, fadeTo);
            fade.setStops({{0, Qt::transparent}, {1, Qt::black}});
            painter.setCompositionMode(QPainter::CompositionMode_DestinationOut);
            painter.fillRect(QRectF(QPointF(shown.left(), fadeFrom), shown.bottomRight()), fade);
        }
        if (cutOff < 1) {
            painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
            painter.drawImage(shown, DissolveMask(cutOff));
        }
    });
    if (tint != Qt::white)
        Multiply(raster.image, tint);
    return raster;
}

}  // namespace moonvale
