#include "platform/scene/StillBackdrop.h"

#include <QJSValue>
#include <QPainter>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGRenderNode>
#include <QSGRendererInterface>

#include "platform/async/FrameLoop.h"
#include "platform/scene/items/RasterItem.h"
#include "platform/text/TextItem.h"

namespace moonvale {
namespace {

/// Frames that everything beneath stays as it is before a copy is taken: what changes every frame is drawn anyway.
constexpr int StillFrames = 3;

/// Where the item shows what it draws itself, in its own units.
QRectF ShownArea(const QQuickItem& item) {
    if (const auto* raster = qobject_cast<const RasterItem*>(&item))
        return raster->shownArea();
    if (const auto* text = qobject_cast<const TextItem*>(&item))
        return text->shownPicture().second;
    return item.boundingRect();
}

/// Where the item and its children may draw, in the window's coordinates, however faded they are now.
QRectF Reach(const QQuickItem& item) {
    if (!item.isVisible())
        return {};
    QRectF area = item.flags().testFlag(QQuickItem::ItemHasContents)
                      ? item.mapRectToScene(ShownArea(item).adjusted(-4, -4, 4, 4))
                      : QRectF();
    for (const auto* child : item.childItems())
        area |= Reach(*child);
    return area;
}

/// Only a window drawn in software draws a part's rectangle alone, with what lies beneath it.
bool IsDrawnInSoftware(const QQuickItem& item) {
    const auto* window = item.window();
    return window && item.parentItem() && window->rendererInterface()->graphicsApi() == QSGRendererInterface::Software;
}

bool HasGradient(const QQuickItem& rectangle) {
    const auto gradient = rectangle.property("gradient").value<QJSValue>();
    return !gradient.isUndefined() && !gradient.isNull();
}

/// One item that draws beneath the copy, as much of it as its pixels there depend on.
struct Seen {
    const QQuickItem* item = nullptr;
    QTransform at;
    double opacity = 1;
    QRectF clip;
    qint64 content = 0;
    QRectF area;
    QRgb color = 0;
    QRgb borderColor = 0;
    double radius = 0;
    double borderWidth = 0;

    bool operator==(const Seen&) const = default;
};

/// What draws within `box` beneath `copy`, in the order the frame draws it, or nothing where an item there is of a kind
/// whose changes cannot be told.
class Beneath {
public:
    Beneath(const QQuickItem& copy, const QRectF& box) : copy_(copy), box_(box) {}

    std::optional<std::vector<Seen>> Look(const QQuickItem& root) {
        Walk(root, 1, QRectF(-1e9, -1e9, 2e9, 2e9));
        if (!isKnown_)
            return std::nullopt;
        return std::move(seen_);
    }

private:
    void Walk(const QQuickItem& item, double opacity, QRectF clip) {
        if (&item == &copy_) {
            isDone_ = true;
            return;
        }
        if (!item.isVisible())
            return;
        opacity *= item.opacity();
        if (item.clip()) {
            clip &= item.mapRectToScene(item.boundingRect());
            // Nothing within shows in the rectangle, as the rest of a long shelf does not.
            if (!clip.intersects(box_) && !item.isAncestorOf(&copy_))
                return;
        }
        if (opacity > 0 && clip.intersects(box_) && item.flags().testFlag(QQuickItem::ItemHasContents)) {
            const QRectF area = item.mapRectToScene(ShownArea(item).adjusted(-2, -2, 2, 2)) & clip;
            if (area.intersects(box_))
                See(item, opacity, clip);
        }
        // Drawn in the order of their z, and in their own order where that is the same.
        auto children = item.childItems();
        if (std::ranges::any_of(children, [](const QQuickItem* child) { return child->z() != 0; })) {
            std::vector<std::pair<qreal, qsizetype>> order;
            for (qsizetype index = 0; index < children.size(); ++index)
                order.emplace_back(children[index]->z(), index);
            std::ranges::sort(order);
            QList<QQuickItem*> sorted;
            for (const auto& [z, index] : order)
                sorted.push_back(children[index]);
            children = std::move(sorted);
        }
        for (const auto* child : children) {
            if (isDone_ || !isKnown_)
                return;
            Walk(*child, opacity, clip);
        }
    }

    void See(const QQuickItem& item, double opacity, const QRectF& clip) {
        Seen seen{&item, item.itemTransform(nullptr, nullptr), opacity, clip};
        if (const auto* raster = qobject_cast<const RasterItem*>(&item)) {
            seen.content = raster->shownImage();
            seen.area = raster->shownArea();
        } else if (const auto* text = qobject_cast<const TextItem*>(&item)) {
            std::tie(seen.content, seen.area) = text->shownPicture();
        } else if (item.inherits("QQuickRectangle") && !HasGradient(item)) {
            const auto* border = item.property("border").value<QObject*>();
            seen.area = item.boundingRect();
            seen.color = item.property("color").value<QColor>().rgba();
            seen.radius = item.property("radius").toReal();
            seen.borderColor = border ? border->property("color").value<QColor>().rgba() : 0;
            seen.borderWidth = border ? border->property("width").toReal() : 0;
        } else {
            isKnown_ = false;
        }
        seen_.push_back(seen);
    }

    const QQuickItem& copy_;
    const QRectF box_;
    std::vector<Seen> seen_;
    bool isDone_ = false;
    bool isKnown_ = true;
};

}  // namespace

/// Lies just beneath the moving part, over the rectangle of its travel on whole pixels of the window, or over the area
/// that it changes within.
class StillBackdrop::Copy final : public QQuickItem {
public:
    Copy(QQuickItem& moving, QPointF travel, std::optional<QRectF> area = {})
        : QQuickItem(moving.parentItem()), moving_(&moving), travel_(travel), area_(area) {
        setFlag(ItemHasContents);
        stackBefore(&moving);
        Fit();
        connect(window(), &QQuickWindow::beforeRendering, this, &Copy::Look, Qt::DirectConnection);
        connect(
            window(), &QQuickWindow::sceneGraphInvalidated, this, [this] { node_ = nullptr; }, Qt::DirectConnection);
        frames_ = FrameLoop::lateUpdated().Connect([this] { Fit(); });
        all().push_back(this);
    }

    ~Copy() override { std::erase(all(), this); }

    /// Every copy held at the moment.
    static std::vector<Copy*>& all() {
        static std::vector<Copy*> copies;
        return copies;
    }

    bool isCopied() const { return isOpaque_; }

private:
    class Shown final : public QSGRenderNode {
    public:
        explicit Shown(Copy& copy) : copy_(&copy) {}

        void render(const RenderState* state) override {
            if (copy_)
                copy_->Render(*state);
        }
        StateFlags changedStates() const override { return {}; }
        RenderingFlags flags() const override {
            return copy_ && copy_->isOpaque_ ? RenderingFlags(BoundedRectRendering | OpaqueRendering)
                                             : RenderingFlags(BoundedRectRendering);
        }
        QRectF rect() const override { return copy_ ? copy_->boundingRect() : QRectF(); }

    private:
        QPointer<Copy> copy_;
    };

    /// The travel's rectangle, taken anew when the part has been placed elsewhere.
    void Fit() {
        if (!moving_ || !window())
            return;
        const QRectF reach = area_ ? moving_->mapRectToScene(*area_) : Reach(*moving_);
        // The box ends with the window, and what reaches beyond it needs none.
        if (reach.isEmpty() || (!box_.isEmpty() && box_.contains(reach & QRectF(QPointF(), window()->size()))))
            return;
        const QPointF shift = moving_->parentItem()->mapToScene(travel_) - moving_->parentItem()->mapToScene({});
        const QRectF box = reach | reach.translated(shift) | reach.translated(-shift);
        const double ratio = window()->effectiveDevicePixelRatio();
        pixels_ = QRectF(box.topLeft() * ratio, box.size() * ratio).toAlignedRect() &
                  QRect(QPoint(), window()->size() * ratio);
        box_ = QRectF(QPointF(pixels_.topLeft()) / ratio, QSizeF(pixels_.size()) / ratio);
        const QRectF place = parentItem()->mapRectFromScene(box_);
        setPosition(place.topLeft());
        setSize(place.size());
        Forget();
        update();
    }

    /// After the frame's changes have reached the scene graph and before it is drawn.
    void Look() {
        auto beneath = Beneath(*this, box_).Look(*window()->contentItem());
        if (!beneath || beneath != beneath_) {
            beneath_ = std::move(beneath);
            stillFrames_ = 0;
            return Forget();
        }
        if (++stillFrames_ < StillFrames || !node_)
            return;
        if (!copied_.isNull() && !isOpaque_) {
            isOpaque_ = true;
            node_->markDirty(QSGNode::DirtyMaterial);
        } else if (copied_.isNull() && !isCapturing_) {
            // The frame draws the whole rectangle, and the copy is taken from it.
            isCapturing_ = true;
            node_->markDirty(QSGNode::DirtyMaterial);
        }
    }

    void Forget() {
        copied_ = {};
        isCapturing_ = false;
        if (std::exchange(isOpaque_, false) && node_)
            node_->markDirty(QSGNode::DirtyMaterial);
    }

    void Render(const QSGRenderNode::RenderState& state) {
        auto* window = this->window();
        auto* painter = static_cast<QPainter*>(
            window->rendererInterface()->getResource(window, QSGRendererInterface::PainterResource));
        auto* device = painter ? painter->device() : nullptr;
        if (!device || device->devType() != QInternal::Image || !state.clipRegion())
            return Forget();
        const double ratio = window->effectiveDevicePixelRatio();
        const QRegion drawn = QTransform::fromScale(ratio, ratio).map(*state.clipRegion()) & pixels_;
        if (isOpaque_) {
            painter->save();
            painter->resetTransform();
            painter->setOpacity(1);
            painter->setClipRegion(drawn);
            painter->setCompositionMode(QPainter::CompositionMode_Source);
            painter->drawImage(pixels_.topLeft(), copied_);
            painter->restore();
        } else if (std::exchange(isCapturing_, false) && QRegion(pixels_).subtracted(drawn).isEmpty()) {
            // What the frame has drawn beneath, which is what it would draw there again.
            copied_ = static_cast<QImage*>(device)->copy(pixels_);
        }
    }

    QSGNode* updatePaintNode(QSGNode* node, UpdatePaintNodeData*) override {
        if (!node)
            node = node_ = new Shown(*this);
        node->markDirty(QSGNode::DirtyGeometry);
        return node;
    }

    QPointer<QQuickItem> moving_;
    QPointF travel_;
    std::optional<QRectF> area_;
    QRectF box_;
    QRect pixels_;
    std::optional<std::vector<Seen>> beneath_;
    int stillFrames_ = 0;
    QImage copied_;
    bool isCapturing_ = false;
    bool isOpaque_ = false;
    QSGRenderNode* node_ = nullptr;
    std::shared_ptr<void> frames_;
};

/// The copy goes with the window's items when they go first.
struct StillBackdrop::Held {
    QPointer<Copy> copy;

    ~Held() { delete copy.data(); }
};

StillBackdrop::StillBackdrop() = default;

StillBackdrop::StillBackdrop(const Node& moving, Vec2 travel) {
    if (auto& item = moving.item(); IsDrawnInSoftware(item))
        held_ = std::make_unique<Held>(new Copy(item, {travel.x, travel.y}));
}

StillBackdrop::StillBackdrop(const Node& changing, const QRectF& area) {
    if (auto& item = changing.item(); !area.isEmpty() && IsDrawnInSoftware(item))
        held_ = std::make_unique<Held>(new Copy(item, {}, area));
}

StillBackdrop::~StillBackdrop() = default;
StillBackdrop::StillBackdrop(StillBackdrop&&) noexcept = default;
StillBackdrop& StillBackdrop::operator=(StillBackdrop&&) noexcept = default;

bool StillBackdrop::isCopied() const { return held_ && held_->copy && held_->copy->isCopied(); }

int StillBackdrop::shownCopies() {
    return static_cast<int>(std::ranges::count_if(Copy::all(), [](const Copy* copy) { return copy->isCopied(); }));
}

bool StillBackdrop::IsCopy(const QQuickItem& item) {
    return !Copy::all().empty() && dynamic_cast<const Copy*>(&item) != nullptr;
}

}  // namespace moonvale
