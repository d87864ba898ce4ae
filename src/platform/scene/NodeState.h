#pragma once

#include <QQuickItem>
#include <memory>
#include <vector>

#include "platform/Signal.h"
#include "platform/scene/Geometry.h"

namespace moonvale {

class Component;

/// What the game adds to a toolkit item: its displacement and scale, its components and its input signals.
/// It is made on first use and dies with the item.
class NodeState final : public QQuickTransform {
    Q_OBJECT

public:
    static NodeState& Of(QQuickItem& item);
    /// Without making one.
    static NodeState* Existing(const QQuickItem& item);
    ~NodeState() override;

    std::weak_ptr<NodeState> handle() const { return self_; }
    QQuickItem& item() const { return item_; }

    Vec2 offset() const { return offset_; }
    Vec2 scale() const { return scale_; }
    void SetTransform(Vec2 offset, Vec2 scale);
    void applyTo(QMatrix4x4* matrix) const override;

    void AddComponent(std::shared_ptr<Component> component);
    const std::vector<std::shared_ptr<Component>>& components() const { return components_; }
    /// Ends the components of the item and of everything below it, then deletes it.
    static void DestroyItem(QQuickItem& item);

    /// The toolkit only tells whether an item shows, which also depends on its ancestors.
    bool isActive = true;
    bool isInteractable = true;

    Signal<> clicked;
    Signal<Vec2> tapped;
    Signal<Vec2> pressed;
    Signal<Vec2> dragged;
    Signal<Vec2> released;
    Signal<bool> toggled;
    Signal<float> slid;
    Signal<std::string> edited;
    Signal<> submitted;
    Signal<> editingEnded;

public Q_SLOTS:
    void OnTextChanged();
    void OnAccepted();
    void OnEditingFinished();

private:
    explicit NodeState(QQuickItem& item);
    static void EndComponents(QQuickItem& item);

    QQuickItem& item_;
    std::shared_ptr<NodeState> self_{this, [](NodeState*) {}};
    Vec2 offset_;
    Vec2 scale_{1, 1};
    bool isTransforming_ = false;
    std::vector<std::shared_ptr<Component>> components_;
};

/// The toolkit's y points down from an item's corner; the game's points up from its centre.
inline Vec2 FromItemPoint(const QQuickItem& item, QPointF point) {
    return {static_cast<float>(point.x() - item.width() / 2), static_cast<float>(item.height() / 2 - point.y())};
}
inline QPointF ToItemPoint(const QQuickItem& item, Vec2 point) {
    return {item.width() / 2 + point.x, item.height() / 2 - point.y};
}

inline QString ToQString(std::string_view text) { return QString::fromUtf8(text.data(), std::ssize(text)); }

}  // namespace moonvale
