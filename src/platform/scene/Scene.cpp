/*
 * Builds the canvas and its four layers in a window, fits them to the screen and offers them to
 * the game through static functions that reach the one current scene. Fit runs at construction and
 * again when the window's size or screen changes; it derives the scale, the canvas size and the
 * borders, from which ShowBackdropIfSeen decides whether the backdrop shows. Key presses come in
 * through an event filter on the window and go out as signals that belong to no scene.
 */
#include "platform/scene/Scene.h"

#include <QKeyEvent>
#include <QQuickWindow>

#include "platform/Log.h"
#include "platform/scene/NodeState.h"
#include "platform/scene/Templates.h"
#include "platform/scene/items/RasterItem.h"
#include "platform/scene/items/TapArea.h"

namespace moonvale {
namespace {

Scene* current = nullptr;

// The static functions that need a scene come through here and throw without one; exists() asks
// without throwing.
Scene& Current() {
    if (!current)
        throw MissingObject("Scene");
    return *current;
}

// Searches depth first, last child first, because later siblings are painted over earlier ones and
// children over their parent. An ignored, hidden or disabled item takes its whole subtree out of
// the search.
QQuickItem* TopmostAt(QQuickItem& item, QPointF scenePoint, const QQuickItem* ignored) {
    if (!item.isVisible() || !item.isEnabled() || &item == ignored)
        return nullptr;
    const bool isInside = item.contains(item.mapFromScene(scenePoint));
    // Only a clipping item can rule out its children by its own bounds; elsewhere a child may
    // stick out of its parent and still be hit.
    if (item.clip() && !isInside)
        return nullptr;
    const auto children = item.childItems();
    for (auto child = children.rbegin(); child != children.rend(); ++child)
        if (auto* hit = TopmostAt(**child, scenePoint, ignored))
            return hit;
    // An item that accepts no mouse button lets the point through to what lies behind it, though
    // its children were still tried.
    return isInside && item.acceptedMouseButtons() != Qt::NoButton ? &item : nullptr;
}

void VisitAll(QQuickItem& item, const std::function<void(QQuickItem&)>& visit) {
    visit(item);
    for (auto* child : item.childItems())
        VisitAll(*child, visit);
}

}  // namespace

class Scene::KeyFilter final : public QObject {
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto& key = static_cast<QKeyEvent&>(*event);
        if (key.key() != Qt::Key_Escape && key.key() != Qt::Key_Back) {
            // Returning false lets the key travel on to the focused item, so typing still works. A
            // held key emits again with each repeat.
            RunGuarded([&] { keyPressed().Emit(key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter); });
            return false;
        }
        // Holding the key down goes back once, but its repeats are swallowed too.
        if (!key.isAutoRepeat())
            RunGuarded([] { backPressed().Emit(); });
        return true;
    }
};

Scene::Scene(QQuickWindow& window) : window_(window), keyFilter_(std::make_unique<KeyFilter>()) {
    current = this;
    ForgetTheLastTap();
    canvas_ = Node(new QQuickItem(window.contentItem()));
    // Fit places the canvas by its top left corner, which scaling about the centre would shift.
    canvas_.item().setTransformOrigin(QQuickItem::TopLeft);
    // The order is the stacking order: a later sibling is painted over the earlier ones.
    for (auto* layer : {&world_, &borders_, &interface_, &overlay_})
        *layer = Node(new QQuickItem(&canvas_.item()));
    // Windows slide in from beyond the edges, which a wide screen would otherwise show.
    interface_.item().setClip(true);
    overlay_.item().setClip(true);

    window.setColor(QColor(0x08, 0x05, 0x14));
    window.installEventFilter(keyFilter_.get());
    // Scene is no QObject, so the key filter serves as the context: these connections end when it
    // is destroyed with the scene.
    QObject::connect(&window, &QWindow::widthChanged, keyFilter_.get(), [this] { Fit(); });
    QObject::connect(&window, &QWindow::heightChanged, keyFilter_.get(), [this] { Fit(); });
    QObject::connect(&window, &QWindow::screenChanged, keyFilter_.get(), [this] { Fit(); });
    Fit();
}

// The backdrop is the canvas's sibling and needs its own call. The current scene is cleared last,
// so components can still reach it while they detach.
Scene::~Scene() {
    if (backdrop_)
        NodeState::DestroyItem(backdrop_.item());
    NodeState::DestroyItem(canvas_.item());
    Templates::Unload();
    current = nullptr;
}

void Scene::Fit() {
    // An empty window counts as one pixel each way, which keeps the scale above zero for the
    // divisions below.
    const QSizeF screen = window_.size().expandedTo({1, 1});
    // The smaller ratio makes the reference area fit whole. A 2000 by 1334 window gives scale 1
    // and a 750 by 1334 canvas with 625 units free on each side; a 750 by 2000 one gives a canvas
    // 1760 high with 120 units free above and below.
    const double scale = std::min(screen.width() / ReferenceSize.x, screen.height() / ReferenceSize.y);
    const QSizeF size(ReferenceSize.x, std::min<double>(screen.height() / scale, MaximumHeight));
    pixelsPerUnit_ = static_cast<float>(scale * window_.effectiveDevicePixelRatio());

    auto& canvas = canvas_.item();
    canvas.setScale(scale);
    // Rounding puts the canvas's corner on a whole pixel of the window's coordinates.
    canvas.setPosition({std::round((screen.width() - size.width() * scale) / 2),
                        std::round((screen.height() - size.height() * scale) / 2)});
    for (const auto& node : {canvas_, interface_, overlay_})
        node.item().setSize(size);
    const QSizeF borders((screen.width() / scale - size.width()) / 2, (screen.height() / scale - size.height()) / 2);
    for (const auto& layer : {world_, borders_}) {
        // A negative position reaches out of the canvas to the window's corner: in the wide
        // example, x is -625 and the width 750 + 2 * 625 = 2000.
        layer.item().setPosition({-borders.width(), -borders.height()});
        layer.item().setSize(size + 2 * borders);
    }
    ShowBackdropIfSeen();
    // Comes last, when the new scale and sizes are in place for whatever is drawn again.
    VisitAll(canvas, [](QQuickItem& item) {
        if (auto* raster = qobject_cast<RasterItem*>(&item))
            raster->Invalidate();
    });
}

void Scene::Clear() {
    // Goes two levels down, so the layers themselves stay for the next game, as does the backdrop.
    for (const auto& layer : canvas().children())
        for (const auto& node : layer.children())
            NodeState::DestroyItem(node.item());
    Current().isQuitting_ = false;
}

void Scene::SetBackdrop(std::string_view resource) {
    auto& scene = Current();
    if (scene.backdrop_)
        NodeState::DestroyItem(scene.backdrop_.item());
    auto& backdrop = Templates::Create(resource, *scene.window_.contentItem());
    // Stacking works between siblings, hence the window's content item as parent. Without it the
    // newer item would cover the canvas.
    backdrop.stackBefore(&scene.canvas_.item());
    scene.backdrop_ = Node(&backdrop);
    scene.ShowBackdropIfSeen();
}

void Scene::ShowBackdropIfSeen() const {
    // A screen of the canvas's own shape has no borders, and draws and holds nothing for them.
    if (backdrop_)
        backdrop_.item().setVisible(world_.item().size() != canvas_.item().size());
}

bool Scene::exists() { return current != nullptr; }
Node Scene::canvas() { return Current().canvas_; }
Node Scene::world() { return Current().world_; }
Node Scene::borders() { return Current().borders_; }
Node Scene::interface() { return Current().interface_; }
Node Scene::overlay() { return Current().overlay_; }
float Scene::pixelsPerUnit() { return Current().pixelsPerUnit_; }
float Scene::safeAreaTopInset() { return Current().safeAreaTopInset_; }
void Scene::SetSafeAreaTopInset(float units) { Current().safeAreaTopInset_ = units; }

void Scene::SetThemeValue(std::string_view name, double value) { Templates::SetThemeValue(ToQString(name), value); }

// The point counts from the canvas's centre with y up: on a 750 by 1334 canvas, (0, 667) is item
// point (375, 0), the middle of the top edge.
Node Scene::Raycast(Vec2 point, const Node& ignored) {
    auto& root = canvas().item();
    return Node(TopmostAt(root, root.mapToScene(ToItemPoint(root, point)), ignored ? &ignored.item() : nullptr));
}

std::size_t Scene::keptDrawingBytes() { return Templates::KeptRenderings(); }
int Scene::drawingRenderings() { return Templates::Renderings(); }
int Scene::drawingsRead() { return Templates::DrawingsRead(); }

int Scene::nodeCount() {
    int count = 0;
    // The canvas and its four layers count too, so the result is at least 5.
    VisitAll(canvas().item(), [&](QQuickItem&) { ++count; });
    return count;
}

// A static inside the function is made on first use and outlives each scene, so listeners may
// connect before one exists and stay connected after it.
Signal<bool>& Scene::keyPressed() {
    static Signal<bool> signal;
    return signal;
}

Signal<>& Scene::backPressed() {
    static Signal<> signal;
    return signal;
}

void Scene::ForgetTheLastTap() { TapArea::ForgetTheLastPress(); }

Signal<bool>& Scene::focusChanged() {
    static Signal<bool> signal;
    return signal;
}

Signal<bool>& Scene::pauseChanged() {
    static Signal<bool> signal;
    return signal;
}

// Only raises a flag for isQuitting to report; Clear lowers it again.
void Scene::Quit() { Current().isQuitting_ = true; }
bool Scene::isQuitting() { return Current().isQuitting_; }

}  // namespace moonvale
