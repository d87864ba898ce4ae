/*
 * Ties the game's state to Qt Quick items through a table keyed by the item's address. Of makes a
 * state on first use as a QObject child of its item, so deleting the item deletes the state, whose
 * destructor leaves the table. SetTransform stores the values that applyTo later turns into a
 * matrix, and the slots pass a text field's signals on as the game's own. DestroyItem detaches the
 * components of the whole tree before it deletes the item.
 */
#include "platform/scene/NodeState.h"

#include <QFont>
#include <QMatrix4x4>

#include "platform/Log.h"
#include "platform/scene/Component.h"
#include "platform/text/Faces.h"

namespace moonvale {
namespace {

// The map is never deleted, so that an item destroyed while the program's statics go down can
// still take its entry out.
std::unordered_map<const QQuickItem*, NodeState*>& States() {
    static auto* states = new std::unordered_map<const QQuickItem*, NodeState*>;
    return *states;
}

}  // namespace

NodeState::NodeState(QQuickItem& item) : QQuickTransform(&item), item_(item) {
    States()[&item] = this;
    if (item.inherits("QQuickTextInput") || item.inherits("QQuickTextEdit")) {
        connect(&item, SIGNAL(textChanged()), this, SLOT(OnTextChanged()));
        connect(&item, SIGNAL(editingFinished()), this, SLOT(OnEditingFinished()));
    }
    // A QQuickTextEdit has no accepted signal, so the end of editing also submits it: editingEnded
    // goes out first, then submitted, in the order of the connections.
    if (item.inherits("QQuickTextInput"))
        connect(&item, SIGNAL(accepted()), this, SLOT(OnAccepted()));
    else if (item.inherits("QQuickTextEdit"))  // where the enter key starts a new line
        connect(&item, SIGNAL(editingFinished()), this, SLOT(OnAccepted()));
}

NodeState::~NodeState() {
    // When the item deletes its QObject children, its QQuickItem part is already gone, so only its
    // address is used here.
    States().erase(&item_);
    self_.reset();
    // The list is emptied before the loop, so a Detach that looks at components() finds none and
    // cannot disturb the iteration.
    for (const auto& component : std::exchange(components_, {}))
        component->Detach();
}

NodeState* NodeState::Existing(const QQuickItem& item) {
    const auto found = States().find(&item);
    return found == States().end() ? nullptr : found->second;
}

NodeState& NodeState::Of(QQuickItem& item) {
    auto* state = Existing(item);
    return state ? *state : *new NodeState(item);
}

void NodeState::SetTransform(Vec2 offset, Vec2 scale) {
    if (offset == offset_ && scale == scale_)
        return;
    offset_ = offset;
    scale_ = scale;
    // The first real change hooks the transform into the item; an item that is never moved or
    // scaled carries none. Size changes need an update because the transform origin, unless it is
    // the top left corner, moves with the size.
    if (!std::exchange(isTransforming_, true)) {
        appendToItem(&item_);
        connect(&item_, &QQuickItem::widthChanged, this, &NodeState::update);
        connect(&item_, &QQuickItem::heightChanged, this, &NodeState::update);
    }
    update();
}

void NodeState::applyTo(QMatrix4x4* matrix) const {
    // A scale of zero cannot be undone, and positions below the node would be lost.
    const auto invertible = [](float factor) { return std::abs(factor) < 1e-3f ? 1e-3f : factor; };
    const QVector2D origin(item_.transformOriginPoint());
    // The last call acts on a point first. With origin (50, 50), offset (10, 20) and scale 2, the
    // point (60, 50) becomes (10, 0), then (20, 0), then (80, 30): right by 10 and up by 20, as
    // the game's y points up.
    matrix->translate(origin.x() + offset_.x, origin.y() - offset_.y);
    matrix->scale(invertible(scale_.x), invertible(scale_.y));
    matrix->translate(-origin.x(), -origin.y());
}

void NodeState::AddComponent(std::shared_ptr<Component> component) {
    if (components_.empty())
        connect(&item_, &QQuickItem::visibleChanged, this, [this] {
            // Iterates over a copy, since a component may add another to this node while it
            // follows.
            for (const auto components = components_; const auto& each : components)
                each->FollowNode();
        });
    components_.push_back(component);
    component->FollowNode();
}

void NodeState::EndComponents(QQuickItem& item) {
    if (auto* state = Existing(item))
        for (const auto& component : std::exchange(state->components_, {}))
            component->Detach();
    for (auto* child : item.childItems())
        EndComponents(*child);
}

void NodeState::DestroyItem(QQuickItem& item) {
    EndComponents(item);
    delete &item;
}

void NodeState::OnTextChanged() {
    const QString text = item_.property("text").toString();
    if (const auto font = item_.property("font").value<QFont>(); Faces::Provide(font.family(), text)) {
        // The field laid its text out before the face of a letter just typed was known: a changed font lays it out
        // again.
        QFont other = font;
        // Setting an equal font would change nothing, so one with wider word spacing goes in first
        // and the real one is put back.
        other.setWordSpacing(font.wordSpacing() + 1);
        item_.setProperty("font", other);
        item_.setProperty("font", font);
    }
    RunGuarded([this, &text] { edited.Emit(text.toStdString()); });
}

void NodeState::OnAccepted() {
    RunGuarded([this] { submitted.Emit(); });
}

void NodeState::OnEditingFinished() {
    RunGuarded([this] { editingEnded.Emit(); });
}

}  // namespace moonvale
