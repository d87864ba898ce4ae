#include "platform/scene/items/Shapes.h"

#include <array>

#include <QPainter>
#include <QPainterPath>

#include "platform/async/FrameLoop.h"
#include "platform/scene/Scene.h"
#include "platform/scene/StillBackdrop.h"

namespace moonvale {
namespace {

double FitRadius(double radius, const QRectF& box) { return std::min({radius, box.width() / 2, box.height() / 2}); }

QRectF Grown(const QRectF& box, double by) { return box.adjusted(-by, -by, by, by); }

/// Everything that a plate's pixels depend on.
struct PlateLook {
    QSizeF size;
    double pixelsPerUnit;
    qreal radius;
    QRgba64 color;
    std::optional<QRgba64> endColor;
    bool isHorizontal;
    QRgba64 borderColor;
    qreal borderWidth;
    QRgba64 glowColor;
    qreal glowSize;
    qreal glowOffset;

    bool operator==(const PlateLook&) const = default;
};

/// Plates that look alike, as the covers of a shelf or the buttons of a row do, share one raster, so that a plate
/// coming into view is drawn only when another like it is shown. A raster that no plate shows any more goes.
class PlateRasters {
public:
    struct Raster {
        QImage image;
        QRectF area;
    };

    std::optional<Raster> Find(const PlateLook& look) const {
        const auto found = std::ranges::find(rasters_, look, &Entry::look);
        return found == rasters_.end() ? std::nullopt : std::optional(found->raster);
    }

    /// A raster that `lingers` stays for a moment after the last plate that showed it.
    void Keep(const PlateLook& look, const Raster& raster, bool lingers) {
        rasters_.push_back({look, raster, lingers ? LingeringFrames : 0});
        if (!frames_)
            frames_ = FrameLoop::lateUpdated().Connect([this] { LetGo(); });
    }

private:
    /// Half a second: while a shelf scrolls, the covers that show a raster come and go, each for the frames it is near.
    static constexpr int LingeringFrames = 30;

    struct Entry {
        PlateLook look;
        Raster raster;
        int lingers = 0;
        int unshownFrames = 0;
    };

    /// A raster that only this holds is shown by no plate: where the graphics keep copies of their own, that is as
    /// soon as the plates that asked for it have become textures.
    void LetGo() {
        for (auto& entry : rasters_)
            entry.unshownFrames = entry.raster.image.isDetached() ? entry.unshownFrames + 1 : 0;
        std::erase_if(rasters_, [](const Entry& entry) { return entry.unshownFrames > entry.lingers; });
        if (rasters_.empty())
            frames_.reset();
    }

    std::vector<Entry> rasters_;
    Subscription frames_;
};

int drawnPlates = 0;

PlateRasters& SharedPlateRasters() {
    static PlateRasters rasters;
    return rasters;
}

}  // namespace

Plate::Plate(QQuickItem* parent) : RasterItem(parent) {
    for (const auto signal :
         {&Plate::radiusChanged, &Plate::colorChanged, &Plate::endColorChanged, &Plate::borderColorChanged})
        connect(this, signal, this, &Plate::Invalidate);
}

RasterItem::Raster Plate::Rasterize(double pixelsPerUnit) const {
    const PlateLook look{size(),
                         pixelsPerUnit,
                         radius_,
                         color_.rgba64(),
                         endColor_.isValid() ? std::optional(endColor_.rgba64()) : std::nullopt,
                         isHorizontal_,
                         borderColor_.rgba64(),
                         borderWidth_,
                         glowColor_.rgba64(),
                         glowSize_,
                         glowOffset_};
    if (const auto shared = SharedPlateRasters().Find(look))
        return {shared->image, shared->area};
    auto raster = Draw(pixelsPerUnit);
    SharedPlateRasters().Keep(look, {raster.image, raster.area}, lingers_ && texturesAreImages());
    return raster;
}

int Plate::drawnCount() { return drawnPlates; }

RasterItem::Raster Plate::Draw(double pixelsPerUnit) const {
    ++drawnPlates;
    const auto box = boundingRect();
    const double radius = FitRadius(radius_, box);
    const bool glows = glowSize_ > 0 && glowColor_.alpha() > 0;
    const double margin = glows ? std::ceil(glowSize_ + std::abs(glowOffset_)) : 0;
    return Paint(Grown(box, margin), pixelsPerUnit, [&](QPainter& painter) {
        if (glows)
            PaintGlow(painter, radius);
        QLinearGradient fill(box.topLeft(), isHorizontal_ ? box.topRight() : box.bottomLeft());
        fill.setStops({{0, color_}, {1, endColor_}});
        // Replacing the pixels keeps the glow from showing through a translucent plate.
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.setBrush(endColor_.isValid() ? QBrush(fill) : QBrush(color_));
        painter.drawRoundedRect(box, radius, radius);
        if (borderWidth_ > 0) {
            const double inner = std::max(0.0, radius - borderWidth_);
            QPainterPath border;
            border.addRoundedRect(box, radius, radius);
            border.addRoundedRect(Grown(box, -borderWidth_), inner, inner);
            painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
            painter.fillPath(border, borderColor_);
        }
    });
}

/// A glow has no detail, so it is worked out coarsely, from each point's distance to the outline, and stretched.
void Plate::PaintGlow(QPainter& painter, double radius) const {
    const auto area = Grown(boundingRect().translated(0, glowOffset_), glowSize_);
    const double step = std::max(1.5, glowSize_ / 6);
    QImage glow((area.size() / step).toSize().expandedTo({1, 1}), QImage::Format_ARGB32_Premultiplied);
    const auto beyondCore = [&](int pixel, int pixels, double extent) {
        return std::max(0.0, std::abs((pixel + 0.5) / pixels - 0.5) * extent - (extent / 2 - glowSize_ - radius));
    };
    const QRgb color = glowColor_.rgba();
    for (int y = 0; y < glow.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(glow.scanLine(y));
        const double down = beyondCore(y, glow.height(), area.height());
        for (int x = 0; x < glow.width(); ++x) {
            const double across = beyondCore(x, glow.width(), area.width());
            const double fade =
                1 - std::clamp((std::sqrt(across * across + down * down) - radius) / glowSize_, 0.0, 1.0);
            line[x] = qPremultiply((color & RGB_MASK) | static_cast<QRgb>(qAlpha(color) * fade * fade * fade) << 24);
        }
    }
    painter.drawImage(area, glow);
}

RasterItem::Raster Ring::Rasterize(double pixelsPerUnit) const {
    return Paint(boundingRect(), pixelsPerUnit, [&](QPainter& painter) {
        constexpr int Turn = 360 * 16;
        painter.setPen(QPen(color_, thickness_, Qt::SolidLine, Qt::RoundCap));
        painter.drawArc(Grown(boundingRect(), -thickness_ / 2), Turn / 4, -qRound(std::clamp(value_, 0.0, 1.0) * Turn));
    });
}

/// The part of the sheet that holds the hole's reach, drawn above the rest on the same pixels.
class MaskableImage::Reach final : public RasterItem {
public:
    explicit Reach(MaskableImage& sheet) : RasterItem(&sheet), sheet_(sheet) {}

protected:
    Raster Rasterize(double pixelsPerUnit) const override {
        const Grid grid = sheet_.GridAt(pixelsPerUnit);
        const QRect part = sheet_.ReachOn(grid);
        if (part.isEmpty())
            return {};
        QImage& image = Spare(part.size());
        sheet_.Paint(grid, part, image);
        return {image, InUnits(grid, part)};
    }

private:
    /// An image of `size` that no texture shows any more, or a new one. While the hole pulses, the reach is drawn every
    /// frame into one of two images, the one the last frame's texture does not hold: a new image of its size each
    /// frame would be mapped afresh and cleared by the system.
    QImage& Spare(QSize size) const {
        auto& image = images_[std::exchange(next_, 1 - next_)];
        if (image.size() != size || !image.isDetached())
            image = QImage(size, QImage::Format_ARGB32_Premultiplied);
        return image;
    }

    const MaskableImage& sheet_;
    mutable std::array<QImage, 2> images_;
    mutable int next_ = 0;
};

MaskableImage::MaskableImage(QQuickItem* parent) : RasterItem(parent), reachItem_(new Reach(*this)) {
    connect(this, &MaskableImage::lookChanged, reachItem_, &RasterItem::Invalidate);
    frames_ = FrameLoop::lateUpdated().Connect([this] { FollowTheHole(); });
}

MaskableImage::~MaskableImage() = default;

void MaskableImage::FollowTheHole() {
    // A pulsing hole grows by a fifth; the margin keeps the reach's edges on the plain colour.
    constexpr double ReachScale = 1.25;
    constexpr double ReachMargin = 8;
    const bool hasHole = maskedBy_ && maskedBy_->isVisible();
    const auto hole = hasHole ? mapRectFromItem(maskedBy_, maskedBy_->boundingRect()) : QRectF();
    if (std::exchange(hole_, hole) == hole)
        return;
    reachItem_->Invalidate();
    if (hasHole && reach_.contains(Grown(hole, ReachMargin)))
        return;
    const QSizeF reach = hole.size() * ReachScale;
    reach_ = hasHole ? Grown(QRectF(hole.center() - QPointF(reach.width(), reach.height()) / 2, reach), ReachMargin)
                     : QRectF();
    Invalidate();
    KeepBeneath();
}

void MaskableImage::SetStillBeneath(bool isStillBeneath) {
    if (std::exchange(isStillBeneath_, isStillBeneath) != isStillBeneath)
        KeepBeneath();
}

void MaskableImage::KeepBeneath() {
    beneath_.reset();
    const Grid grid = GridAt(Scene::pixelsPerUnit());
    // The reach as it is drawn, on the sheet's pixels.
    if (const QRect part = isStillBeneath_ ? ReachOn(grid) : QRect(); !part.isEmpty())
        beneath_ = std::make_unique<StillBackdrop>(Node(this), InUnits(grid, part));
}

void MaskableImage::geometryChange(const QRectF& geometry, const QRectF& previous) {
    RasterItem::geometryChange(geometry, previous);
    reachItem_->setSize(geometry.size());
}

MaskableImage::Grid MaskableImage::GridAt(double pixelsPerUnit) const {
    // Half the resolution softens the hole's edge and keeps a pulsing hole cheap.
    const QSize size = (boundingRect().size() * pixelsPerUnit / 2).toSize();
    return {size, size.isEmpty() ? QPointF() : QPointF(size.width() / width(), size.height() / height())};
}

QRectF MaskableImage::InUnits(const Grid& grid, const QRect& part) {
    return {part.x() / grid.perUnit.x(), part.y() / grid.perUnit.y(), part.width() / grid.perUnit.x(),
            part.height() / grid.perUnit.y()};
}

QRect MaskableImage::ReachOn(const Grid& grid) const {
    if (reach_.isEmpty() || grid.size.isEmpty())
        return {};
    const QRectF reach(reach_.left() * grid.perUnit.x(), reach_.top() * grid.perUnit.y(),
                       reach_.width() * grid.perUnit.x(), reach_.height() * grid.perUnit.y());
    const auto whole = [](double value) { return static_cast<int>(value); };
    return QRect(QPoint(whole(std::floor(reach.left())), whole(std::floor(reach.top()))),
                 QPoint(whole(std::ceil(reach.right())) - 1, whole(std::ceil(reach.bottom())) - 1)) &
           QRect(QPoint(), grid.size);
}

QImage MaskableImage::Paint(const Grid& grid, const QRect& part) const {
    QImage image(part.size(), QImage::Format_ARGB32_Premultiplied);
    Paint(grid, part, image);
    return image;
}

void MaskableImage::Paint(const Grid& grid, const QRect& part, QImage& image) const {
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    painter.setPen(Qt::NoPen);
    // Whole pixels apart, the part has the same pixels as the whole sheet there.
    painter.translate(-part.topLeft());
    painter.scale(grid.perUnit.x(), grid.perUnit.y());
    painter.fillRect(Grown(boundingRect(), 2), color_);
    painter.setCompositionMode(QPainter::CompositionMode_DestinationOut);
    painter.setBrush(Qt::black);
    painter.drawRoundedRect(hole_, FitRadius(holeRadius_, hole_), FitRadius(holeRadius_, hole_));
}

RasterItem::Raster MaskableImage::Rasterize(double pixelsPerUnit) const {
    const Grid grid = GridAt(pixelsPerUnit);
    if (grid.size.isEmpty())
        return {};
    QImage image = Paint(grid, QRect(QPoint(), grid.size));
    const QRect reach = ReachOn(grid);
    if (reach.isEmpty())
        return {image, boundingRect()};
    // The reach shows above, and the rest is one colour, which unsmoothed keeps its edge with the reach sharp.
    QPainter painter(&image);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.fillRect(reach, Qt::transparent);
    painter.end();
    return {image, boundingRect(), true};
}

}  // namespace moonvale
