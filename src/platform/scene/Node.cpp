/*
 * Carries out a node's operations on the Qt Quick item behind its weak handle. Calls pass through
 * state(), which throws once the item is gone, and reach either the item itself or the state kept
 * with it, such as the active flag and the offset. Positions are converted between Qt's
 * coordinates, with y down from the top left corner, and the scene's, with y up from a centre.
 * Template properties are read and written by name.
 */
#include "platform/scene/Node.h"

#include <QQmlProperty>

#include "platform/async/FrameLoop.h"
#include "platform/scene/NodeState.h"
#include "platform/scene/Scene.h"
#include "platform/scene/StillBackdrop.h"
#include "platform/scene/StillLayers.h"
#include "platform/scene/Templates.h"
#include "platform/scene/items/Picture.h"

namespace moonvale {
namespace {

// Searches level by level, so a shallow match wins over a deeper one, and the earlier wins within
// a level. The root itself isn't tested.
QQuickItem* FindNearest(const QQuickItem& root, const QString& name) {
    auto queue = root.childItems();
    // The queue grows inside the loop, so it is walked by index; an iterator could become invalid.
    for (qsizetype next = 0; next < queue.size(); ++next) {
        if (queue[next]->objectName() == name)
            return queue[next];
        queue.append(queue[next]->childItems());
    }
    return nullptr;
}

// Settles visible children before their parent, whose size may depend on theirs.
void Polish(QQuickItem& item) {
    for (auto* child : item.childItems())
        if (child->isVisible())
            Polish(*child);
    item.ensurePolished();
}

QQmlProperty PropertyOf(const Node& node, const char* name) {
    QQmlProperty property(&node.item(), name);
    if (!property.isValid())
        throw MissingObject(node.path() + "." + name);
    return property;
}

/// The children that the game made. A part drawn from a texture has the item that shows the texture beside it.
QList<QQuickItem*> GameChildren(const QQuickItem& item) {
    // Items added for drawing are left out, so that sibling indexes count the game's nodes alone.
    auto children = item.childItems();
    children.removeIf(
        [](const QQuickItem* child) { return StillLayers::ShowsATexture(*child) || StillBackdrop::IsCopy(*child); });
    return children;
}

// The item's centre as its layout places it, without the offset, seen from the parent's centre: a
// 20 by 20 child in the top left corner of a 100 by 100 parent is at (-40, 40). The item must have
// a parent.
Vec2 LayoutPosition(const QQuickItem& item) {
    return FromItemPoint(*item.parentItem(), item.position() + QPointF(item.width(), item.height()) / 2);
}

// Goes by the active flag, since inside a hidden window isVisible() is false for every item. The
// starting item itself is not tested, so it may still be inactive.
void RenderDrawingsAheadWithin(QQuickItem& item) {
    if (const auto* picture = qobject_cast<Picture*>(&item))
        picture->RenderAhead();
    for (auto* child : item.childItems())
        if (NodeState::Of(*child).isActive)
            RenderDrawingsAheadWithin(*child);
}

}  // namespace

// A null item leaves the handle empty, which is how a failed search or a missing parent is passed
// on.
Node::Node(QQuickItem* item) {
    if (item)
        state_ = NodeState::Of(*item).handle();
}

// The lock ends on return, so the reference is good only while the item lives; don't keep it
// across frames.
NodeState& Node::state() const {
    const auto state = state_.lock();
    if (!state)
        throw MissingObject("Node");
    return *state;
}

QQuickItem& Node::item() const { return state().item(); }

Node Node::Instantiate(std::string_view resource, const Node& parent) {
    return Node(&Templates::Create(resource, parent.item()));
}

bool Node::HasTemplate(std::string_view resource) { return Templates::Has(resource); }

void Node::Preload(std::span<const std::string_view> resources) {
    for (const auto resource : resources)
        Templates::Preload(resource);
}

// Unlike most operations, this accepts an empty handle. The node may also be gone by the end of
// the frame, through its parent or a second call, so the handle is tested again there.
void Node::Destroy() const {
    if (!*this)
        return;
    SetActive(false);
    FrameLoop::AtEndOfFrame([node = *this] {
        if (node)
            NodeState::DestroyItem(node.item());
    });
}

std::string Node::name() const { return item().objectName().toStdString(); }
void Node::SetName(std::string_view name) const { item().setObjectName(ToQString(name)); }

std::string Node::path() const {
    QStringList names;
    // Unnamed items are skipped, so the path lists fewer steps than the tree may have.
    for (const auto* at = &item(); at; at = at->parentItem())
        if (!at->objectName().isEmpty())
            names.prepend(at->objectName());
    return names.join('/').toStdString();
}

Node Node::TryFind(std::string_view path) const {
    auto* found = &item();
    // Each name is sought below the previous match, without going back: if the nearest "a" holds
    // no "b", another "a" isn't tried. Once a name is missing, the rest stays null.
    for (const auto& name : ToQString(path).split('/'))
        found = found ? FindNearest(*found, name) : nullptr;
    return Node(found);
}

Node Node::parent() const { return Node(item().parentItem()); }

std::vector<Node> Node::children() const {
    const auto items = GameChildren(item());
    return std::vector<Node>(items.begin(), items.end());
}

// Qt doesn't count an item as its own ancestor, so equality is tested separately.
bool Node::IsWithin(const Node& ancestor) const { return *this == ancestor || ancestor.item().isAncestorOf(&item()); }

void Node::SetParent(const Node& parent) const {
    // The QObject parent owns the item and the parent item places and draws it. Both change, or
    // the old parent would still destroy the item with itself.
    item().setParent(&parent.item());
    item().setParentItem(&parent.item());
}

int Node::siblingIndex() const { return static_cast<int>(GameChildren(*item().parentItem()).indexOf(&item())); }

// The side depends on the direction, because the node leaves its old place. Among A, B, C, moving
// A to 2 stacks it after C and gives B, C, A; moving C to 0 stacks it before A.
void Node::SetSiblingIndex(int index) const {
    const auto siblings = GameChildren(*item().parentItem());
    index = std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    if (const int current = siblingIndex(); index < current)
        item().stackBefore(siblings[index]);
    else if (index > current)
        item().stackAfter(siblings[index]);
}

void Node::SetAsLastSibling() const { SetSiblingIndex(std::numeric_limits<int>::max()); }

// Qt reports an item under a hidden parent as invisible whatever its own setting, so the stored
// flag answers in that case.
bool Node::active() const {
    const auto* parent = item().parentItem();
    return parent && !parent->isVisible() ? state().isActive : item().isVisible();
}

bool Node::activeInHierarchy() const { return item().isVisible(); }

void Node::SetActive(bool active) const {
    // Stored first, because setVisible() can run handlers at once, and they should read the new
    // value.
    state().isActive = active;
    item().setVisible(active);
}

void Node::RenderDrawingsAhead() const { RenderDrawingsAheadWithin(item()); }

float Node::alpha() const { return static_cast<float>(item().opacity()); }
void Node::SetAlpha(float alpha) const { item().setOpacity(alpha); }
bool Node::blocksTaps() const { return item().isEnabled(); }
void Node::SetBlocksTaps(bool blocks) const { item().setEnabled(blocks); }

// One ancestor that is switched off is enough. Items without a state count as interactable, and
// asking doesn't create one for them.
bool Node::interactable() const {
    for (const auto* at = &item(); at; at = at->parentItem())
        if (const auto* state = NodeState::Existing(*at); state && !state->isInteractable)
            return false;
    return true;
}

void Node::SetInteractable(bool interactable) const {
    state().isInteractable = interactable;
    // Tested first, since setProperty() on an undeclared name would add a dynamic property to the
    // item.
    if (item().metaObject()->indexOfProperty("interactable") >= 0)
        item().setProperty("interactable", interactable);
}

Vec2 Node::position() const { return LayoutPosition(item()) + offset(); }
// Only the offset changes: with a layout place of (10, 0), a position of (25, 0) becomes an offset
// of (15, 0).
void Node::SetPosition(Vec2 position) const { SetOffset(position - LayoutPosition(item())); }
Vec2 Node::offset() const { return state().offset(); }
// Offset and scale are set together, so the current scale is handed back unchanged, as SetScale
// does with the offset.
void Node::SetOffset(Vec2 offset) const { state().SetTransform(offset, scale()); }

Vec2 Node::worldPosition() const { return worldBounds().center; }
// Positions count from the parent's centre, so the point is converted by the parent, not by this
// node.
void Node::SetWorldPosition(Vec2 position) const { SetPosition(parent().WorldToLocal(position)); }

// The upright box around the node as it appears on the canvas: a square of 10 turned by 45 degrees
// measures about 14.1 each way.
Bounds Node::worldBounds() const {
    const auto& canvas = Scene::canvas().item();
    const auto box = item().mapRectToItem(&canvas, QRectF({}, item().size()));
    return {FromItemPoint(canvas, box.center()), {static_cast<float>(box.width()), static_cast<float>(box.height())}};
}

Vec2 Node::WorldToLocal(Vec2 point) const {
    const auto& canvas = Scene::canvas().item();
    return FromItemPoint(item(), item().mapFromItem(&canvas, ToItemPoint(canvas, point)));
}

Vec2 Node::size() const { return {static_cast<float>(item().width()), static_cast<float>(item().height())}; }

void Node::SetSize(Vec2 size) const {
    SetWidth(size.x);
    SetHeight(size.y);
}

// Written as a QML property because that also removes a binding, which could otherwise set the old
// width again.
void Node::SetWidth(float width) const { Set("width", width); }
void Node::SetHeight(float height) const { Set("height", height); }

Vec2 Node::preferredSize() const {
    return {static_cast<float>(item().implicitWidth()), static_cast<float>(item().implicitHeight())};
}

void Node::LayOutNow() const {
    // Sizes travel up from the content and down from the parents, so it takes two passes.
    Polish(item());
    Polish(item());
}

Vec2 Node::scale() const { return state().scale(); }
void Node::SetScale(Vec2 scale) const { state().SetTransform(offset(), scale); }
// Qt turns clockwise for positive angles, so the sign changes in both directions.
float Node::rotation() const { return static_cast<float>(-item().rotation()); }
void Node::SetRotation(float degrees) const { item().setRotation(-degrees); }

void Node::Set(const char* property, const Value& value) const {
    const auto toVariant = []<class T>(const T& held) -> QVariant {
        // An easing may overshoot, so a channel of 1.2 is written as 1.
        const auto channel = [](float part) { return std::clamp(part, 0.f, 1.f); };
        if constexpr (std::same_as<T, std::string>)
            return ToQString(held);
        else if constexpr (std::same_as<T, Color>)
            return QColor::fromRgbF(channel(held.r), channel(held.g), channel(held.b), channel(held.a));
        else
            return held;
    };
    // A missing property throws MissingObject from PropertyOf; this exception means that the
    // property exists but refused the value.
    if (!PropertyOf(*this, property).write(std::visit(toVariant, value)))
        throw std::invalid_argument("Cannot set " + path() + "." + property);
}

// A value that Qt can't convert to a number reads as 0, without an exception.
float Node::GetNumber(const char* property) const { return PropertyOf(*this, property).read().toFloat(); }
bool Node::GetFlag(const char* property) const { return PropertyOf(*this, property).read().toBool(); }

std::string Node::GetText(const char* property) const {
    return PropertyOf(*this, property).read().toString().toStdString();
}

Color Node::GetColor(const char* property) const {
    const auto color = PropertyOf(*this, property).read().value<QColor>();
    return {color.redF(), color.greenF(), color.blueF(), color.alphaF()};
}

}  // namespace moonvale
