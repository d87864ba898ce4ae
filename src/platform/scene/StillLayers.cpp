#include "platform/scene/StillLayers.h"

#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGRendererInterface>

#include "platform/async/FrameLoop.h"
#include "platform/scene/NodeState.h"
#include "platform/scene/Templates.h"
#include "platform/scene/items/Particles.h"
#include "platform/scene/items/RasterItem.h"

namespace moonvale {
namespace {

bool IsShown(const QQuickItem& item) { return item.isVisible() && item.opacity() > 0; }

/// Drawn at full strength: a texture of a fading part would fade it as a whole rather than each of its items.
bool IsOpaque(const QQuickItem& item) {
    for (const auto* above = &item; above; above = above->parentItem())
        if (above->opacity() < 1)
            return false;
    return true;
}

/// A sheet of one solid colour, which the graphics draw without blending and hardly notice beneath others.
bool IsSolid(const QQuickItem& item) {
    return item.inherits("QQuickRectangle") && item.property("color").value<QColor>().alpha() == 255 &&
           item.property("radius").toReal() == 0;
}

/// The shown items that cost something to draw, counted up to `enough`.
int CountDrawn(const QQuickItem& item, int enough) {
    if (!IsShown(item))
        return 0;
    int count = item.flags().testFlag(QQuickItem::ItemHasContents) && !IsSolid(item) ? 1 : 0;
    for (const auto* child : item.childItems())
        if (count < enough)
            count += CountDrawn(*child, enough - count);
    return count;
}

/// Where in the window the item and its children draw, in the window's coordinates.
QRectF DrawnArea(const QQuickItem& item) {
    if (!IsShown(item))
        return {};
    // Nothing within a clipping item shows beyond it, however many items it holds, as a long list does.
    if (item.clip())
        return item.mapRectToScene(item.boundingRect());
    QRectF area;
    if (qobject_cast<const Particles*>(&item))
        area = item.mapRectFromScene(item.window()->contentItem()->boundingRect());
    else if (const auto* raster = qobject_cast<const RasterItem*>(&item))
        area = raster->shownArea();
    else if (item.flags().testFlag(QQuickItem::ItemHasContents))
        // Glyphs and soft edges may reach a little beyond their item.
        area = item.boundingRect().adjusted(-4, -4, 4, 4);
    QRectF drawn = area.isEmpty() ? QRectF() : item.mapRectToScene(area);
    for (const auto* child : item.childItems())
        drawn |= DrawnArea(*child);
    return drawn;
}

}  // namespace

class StillLayers::Cache {
public:
    explicit Cache(QQuickItem& moving) : moving_(&moving) {
        all().push_back(this);
        Fit();
        frames_ = FrameLoop::lateUpdated().Connect([this] { Fit(); });
    }

    ~Cache() {
        std::erase(all(), this);
        for (auto& cached : cached_)
            Release(cached);
    }

    /// Every cache held at the moment.
    static std::vector<Cache*>& all() {
        static std::vector<Cache*> caches;
        return caches;
    }

    int count() const {
        return static_cast<int>(std::ranges::count_if(cached_, [](const auto& cached) { return cached.texture; }));
    }

private:
    struct Cached {
        QPointer<QQuickItem> item;
        QPointer<QQuickItem> texture;
        QRect pixels;
    };

    /// A part that holds another loop's moving part is not still.
    static bool IsWorthATexture(const QQuickItem& item) {
        return item.rotation() == 0 && IsOpaque(item) && CountDrawn(item, 2) >= 2 &&
               std::ranges::none_of(all(), [&](const Cache* other) { return item.isAncestorOf(other->moving_); });
    }

    /// What the part shows, on whole pixels of the window, so that its texture shows them unchanged.
    static QRect PixelsOf(const QQuickItem& item) {
        if (!IsWorthATexture(item))
            return {};
        const double ratio = item.window()->effectiveDevicePixelRatio();
        const QRectF window(QPointF(), QSizeF(item.window()->size()) * ratio);
        const QRectF drawn = DrawnArea(item);
        const QRectF scaled(drawn.topLeft() * ratio, drawn.size() * ratio);
        return QRectF(QPointF(std::floor(scaled.left()), std::floor(scaled.top())),
                      QPointF(std::ceil(scaled.right()), std::ceil(scaled.bottom())))
            .intersected(window)
            .toRect();
    }

    static void Release(Cached& cached) {
        if (cached.texture) {
            cached.texture->setProperty("sourceItem", QVariant());
            NodeState::DestroyItem(*cached.texture);
        }
        cached.texture = nullptr;
        cached.pixels = {};
    }

    /// The parts beside the moving one are looked at again every frame, since they come, go, move and fade.
    void Fit() {
        if (!moving_ || !moving_->window())
            return;
        for (auto* path = moving_.data(); path->parentItem(); path = path->parentItem())
            for (auto* sibling : path->parentItem()->childItems())
                if (sibling != path)
                    Add(*sibling);
        for (auto& cached : cached_)
            Show(cached);
    }

    /// A texture is shown over its item's area, so an item without one lends its texture to each of its children.
    void Add(QQuickItem& item) {
        if (ShowsATexture(item) ||
            std::ranges::any_of(cached_, [&](const auto& cached) { return cached.item == &item; }))
            return;
        if (item.width() > 0 && item.height() > 0)
            return cached_.push_back({&item, nullptr, {}});
        if (IsShown(item))
            for (auto* child : item.childItems())
                Add(*child);
    }

    void Show(Cached& cached) const {
        auto* item = cached.item.data();
        const QRect wanted = item ? PixelsOf(*item) : QRect();
        if (wanted.isEmpty())
            return Release(cached);
        if (!cached.texture) {
            cached.texture = &Templates::Create("StillTexture", *item->parentItem());
            cached.texture->setProperty("sourceItem", QVariant::fromValue(item));
        }
        // It takes the part's place in the drawing order.
        const auto siblings = item->parentItem()->childItems();
        if (const auto next = siblings.indexOf(item) + 1; next >= siblings.size() || siblings[next] != cached.texture)
            cached.texture->stackAfter(item);
        // A part that moves or grows keeps the texture it has while it fits, rather than taking a new one each frame,
        // and one that has shrunk to less than half of it takes a smaller one.
        const auto size = [](QRect pixels) { return qint64(pixels.width()) * pixels.height(); };
        if (cached.pixels.contains(wanted) && 2 * size(wanted) >= size(cached.pixels))
            return;
        cached.pixels = cached.pixels.contains(wanted) ? wanted : cached.pixels | wanted;
        const double ratio = item->window()->effectiveDevicePixelRatio();
        const QRectF area(QPointF(cached.pixels.topLeft()) / ratio, QSizeF(cached.pixels.size()) / ratio);
        const QRectF place = item->parentItem()->mapRectFromScene(area);
        cached.texture->setPosition(place.topLeft());
        cached.texture->setSize(place.size());
        cached.texture->setProperty("sourceRect", item->mapRectFromScene(area));
        cached.texture->setProperty("textureSize", cached.pixels.size());
    }

    QPointer<QQuickItem> moving_;
    std::vector<Cached> cached_;
    std::shared_ptr<void> frames_;
};

/// In software a frame draws only what changed, the moving part's rectangle with whatever lies beneath and above it.
/// What costs there is a picture that the frame shifts by part of a pixel or scales, so each one beside the moving part
/// is drawn once as the frame would draw it, and the frame copies it.
class StillLayers::Holder {
public:
    explicit Holder(QQuickItem& moving) : moving_(&moving) {
        Hold();
        frames_ = FrameLoop::lateUpdated().Connect([this] { Hold(); });
    }

    ~Holder() {
        for (auto& each : pictures_)
            if (each.item)
                each.item->Hold(false);
    }

    int count() const {
        return static_cast<int>(std::ranges::count_if(
            pictures_, [](const auto& each) { return each.item && each.item->isDrawnInPlace(); }));
    }

private:
    /// Frames that a picture stays where it is before it is held: one that moves would be drawn anew every frame.
    static constexpr int StillFrames = 3;

    struct Still {
        QPointer<RasterItem> item;
        QTransform at;
        int frames = 0;
    };

    void Hold() {
        if (moving_ && moving_->window())
            Hold(*moving_->window()->contentItem());
    }

    void Hold(QQuickItem& item) {
        if (&item == moving_ || !IsShown(item))
            return;
        if (auto* raster = qobject_cast<RasterItem*>(&item)) {
            const QTransform at = item.itemTransform(nullptr, nullptr);
            auto found = std::ranges::find_if(pictures_, [&](const auto& each) { return each.item == raster; });
            if (found == pictures_.end()) {
                pictures_.push_back({raster, at, 0});
            } else if (found->at != at) {
                *found = {raster, at, 0};
                raster->Hold(false);
            } else if (++found->frames >= StillFrames) {
                raster->Hold(true);
            }
        }
        for (auto* child : item.childItems())
            Hold(*child);
    }

    QPointer<QQuickItem> moving_;
    std::vector<Still> pictures_;
    std::shared_ptr<void> frames_;
};

StillLayers::StillLayers() = default;

StillLayers::StillLayers(const Node& moving, Pictures pictures) {
    const auto* window = moving.item().window();
    if (window && window->rendererInterface()->graphicsApi() != QSGRendererInterface::Software)
        cache_ = std::make_unique<Cache>(moving.item());
    else if (window && pictures == Pictures::DrawnInPlace)
        holder_ = std::make_unique<Holder>(moving.item());
}

StillLayers::~StillLayers() = default;
StillLayers::StillLayers(StillLayers&&) noexcept = default;
StillLayers& StillLayers::operator=(StillLayers&&) noexcept = default;

bool StillLayers::ShowsATexture(const QQuickItem& item) {
    return item.inherits("QQuickShaderEffectSource") && item.objectName() == "StillTexture";
}

int StillLayers::count() const { return cache_ ? cache_->count() : holder_ ? holder_->count() : 0; }

int StillLayers::shownTextures() {
    int count = 0;
    for (const auto* cache : Cache::all())
        count += cache->count();
    return count;
}

}  // namespace moonvale
