#pragma once

#include <QQuickItem>

#include "platform/scene/Geometry.h"

namespace moonvale {

/// The item that catches the pointer; what lies beneath it hears nothing. Game code listens through `Button`, `Toggle`
/// and `Slider`. Inside a scroll view, a drag goes to the view.
///
/// A tap that began before the item came into reach (was shown, or began to block taps) is not the item's: it was aimed
/// at what was there before, such as the button that opened the item's window. The second tap of a double tap is part
/// of the first (`Scene::DoubleTapInterval`).
class TapArea : public QQuickItem {
    Q_OBJECT
    Q_PROPERTY(bool pressed MEMBER isPressed_ NOTIFY changed)
    /// For the look only: `Node::SetInteractable` sets it.
    Q_PROPERTY(bool interactable MEMBER isInteractable_ NOTIFY changed)
    Q_PROPERTY(bool checkable MEMBER isCheckable_ NOTIFY changed)
    Q_PROPERTY(bool checked MEMBER isChecked_ NOTIFY changed)
    Q_PROPERTY(bool slidable MEMBER isSlidable_ NOTIFY changed)
    Q_PROPERTY(qreal value MEMBER value_ NOTIFY changed)

public:
    explicit TapArea(QQuickItem* parent = nullptr);

    void Click(Vec2 point);
    /// See `Scene::ForgetTheLastTap`.
    static void ForgetTheLastPress();

Q_SIGNALS:
    void changed();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseUngrabEvent() override;
    void wheelEvent(QWheelEvent* event) override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;

private:
    void Follow(const QMouseEvent& event);
    void EndPress();

    bool isPressed_ = false;
    bool isInteractable_ = true;
    bool isCheckable_ = false;
    bool isChecked_ = false;
    bool isSlidable_ = false;
    qreal value_ = 0;
    Vec2 pointer_;
    /// Taps are numbered as they begin. This is the last one begun before the item came into reach.
    std::uint64_t lastTapBeforeReach_;
    std::uint64_t tap_ = 0;
};

}  // namespace moonvale
