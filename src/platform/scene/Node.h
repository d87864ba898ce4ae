#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/Checked.h"
#include "platform/scene/Geometry.h"

class QQuickItem;

namespace moonvale {

class NodeState;

/// A weak handle to something in the scene. Using a node that is empty or destroyed throws `MissingObject`.
///
/// Positions are those of a node's centre, in canvas units with y pointing up. Moving a node displaces it from the
/// place its layout gives it, so anchors keep working. Scale and rotation turn about its `transformOrigin`.
class Node {
public:
    using Value = std::variant<bool, int, float, std::string, Color>;

    Node() = default;
    explicit Node(QQuickItem* item);

    /// Creates the template `resource`.qml as the last child of `parent`, named after the resource.
    static Node Instantiate(std::string_view resource, const Node& parent);
    /// Whether the program carries the template `resource`.qml.
    static bool HasTemplate(std::string_view resource);
    /// Has the templates that are about to be created compiled meanwhile, off the main thread, in this order.
    static void Preload(std::span<const std::string_view> resources);
    /// Hides the node now and destroys it, with its children and components, at the end of the frame.
    void Destroy() const;

    explicit operator bool() const { return !state_.expired(); }
    bool operator==(const Node& other) const { return state_.lock() == other.state_.lock(); }
    /// Expires when the node is destroyed.
    std::weak_ptr<void> lifetime() const { return state_; }

    std::string name() const;
    void SetName(std::string_view name) const;
    /// The names from the window down, joined by "/".
    std::string path() const;

    /// The nearest descendant of that name; "a/b" looks for b below a. Throws when there is none.
    template <std::derived_from<Node> T = Node>
    T Find(std::string_view path) const {
        const auto found = TryFind(path);
        if (!found)
            throw MissingObject(this->path() + "/" + std::string(path));
        return T(found);
    }
    /// Empty when there is none.
    Node TryFind(std::string_view path) const;

    Node parent() const;
    /// In drawing order: a later child is drawn above an earlier one.
    std::vector<Node> children() const;
    bool IsWithin(const Node& ancestor) const;
    /// Drops anchors to anything but the parent.
    void SetParent(const Node& parent) const;
    int siblingIndex() const;
    /// An index beyond either end means that end.
    void SetSiblingIndex(int index) const;
    void SetAsLastSibling() const;

    bool active() const;
    /// Active, and so is every ancestor.
    bool activeInHierarchy() const;
    void SetActive(bool active) const;
    /// For a window built long before it is first shown: its large drawings, in the active nodes within, are rendered
    /// by a worker meanwhile, at the sizes that they will be shown at.
    void RenderDrawingsAhead() const;

    /// Applies to the children too.
    float alpha() const;
    void SetAlpha(float alpha) const;
    /// When false, taps pass through the node and its children to whatever lies beneath.
    bool blocksTaps() const;
    void SetBlocksTaps(bool blocks) const;
    /// When false, the node and its children catch taps but ignore them.
    bool interactable() const;
    void SetInteractable(bool interactable) const;

    /// From the parent's centre.
    Vec2 position() const;
    void SetPosition(Vec2 position) const;
    /// From the place the layout gives the node.
    Vec2 offset() const;
    void SetOffset(Vec2 offset) const;
    /// From the canvas's centre.
    Vec2 worldPosition() const;
    void SetWorldPosition(Vec2 position) const;
    Bounds worldBounds() const;
    /// A point of the canvas, seen from this node's centre.
    Vec2 WorldToLocal(Vec2 point) const;

    Vec2 size() const;
    /// These take the dimension away from the layout for good.
    void SetSize(Vec2 size) const;
    void SetWidth(float width) const;
    void SetHeight(float height) const;
    /// The size the content asks for: a text's, a column's.
    Vec2 preferredSize() const;
    /// Rows and columns settle before the next picture; this settles them now, for measuring.
    void LayOutNow() const;

    Vec2 scale() const;
    void SetScale(Vec2 scale) const;
    void SetScale(float scale) const { SetScale({scale, scale}); }
    /// Degrees, counter-clockwise.
    float rotation() const;
    void SetRotation(float degrees) const;

    /// A property of the template, such as `selected` or `color`. Throws when the item has no such property.
    void Set(const char* property, const Value& value) const;
    float GetNumber(const char* property) const;
    bool GetFlag(const char* property) const;
    std::string GetText(const char* property) const;
    Color GetColor(const char* property) const;

    /// For the platform's own code.
    QQuickItem& item() const;
    NodeState& state() const;

private:
    std::weak_ptr<NodeState> state_;
};

}  // namespace moonvale
