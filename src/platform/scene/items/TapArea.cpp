/*
 * Turns mouse events on an item into the signals of its `NodeState`. A press sets `isPressed_`,
 * without which moves and releases are ignored; a release or a lost grab clears it through
 * `EndPress`, and a release inside the item goes on to `Click`. One tap counter, shared by the
 * items, lets an item tell a tap that began before it came into reach.
 */
#include "platform/scene/items/TapArea.h"

#include "platform/Log.h"
#include "platform/async/FrameLoop.h"
#include "platform/scene/NodeState.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Widgets.h"

namespace moonvale {
namespace {

/// The taps of all items, numbered as they begin.
struct Taps {
    std::uint64_t last = 0;
    std::optional<double> lastPressTime;
    Vec2 lastPressPoint;

    /// The number of the tap that a press at `point` begins or, soon after a press near it, continues.
    std::uint64_t Press(Vec2 point) {
        const double now = FrameLoop::realTime();
        const bool continues = lastPressTime && now >= *lastPressTime &&
                               now - *lastPressTime <= Scene::DoubleTapInterval &&
                               (point - lastPressPoint).length() <= Scene::DoubleTapReach;
        // Updated on every press, so a third quick press is measured from the second and a whole
        // run shares one number.
        lastPressTime = now;
        lastPressPoint = point;
        return continues ? last : ++last;
    }
} taps;

}  // namespace

void TapArea::ForgetTheLastPress() { taps.lastPressTime.reset(); }

TapArea::TapArea(QQuickItem* parent) : QQuickItem(parent), lastTapBeforeReach_(taps.last) {
    setAcceptedMouseButtons(Qt::LeftButton);
}

void TapArea::Click(Vec2 point) {
    const Node node(this);
    if (!node.interactable())
        return;
    auto& state = node.state();
    if (isCheckable_) {
        // Set as a property so that `changed` is emitted; `isChecked_` already holds the new state
        // when `toggled` goes out.
        setProperty("checked", !isChecked_);
        state.toggled.Emit(isChecked_);
    }
    state.tapped.Emit(point);
    state.clicked.Emit();
}

void TapArea::mousePressEvent(QMouseEvent* event) {
    if (!Node(this).interactable())
        return;
    setProperty("pressed", true);
    // A slider keeps the grab, so a surrounding view can't take its drag. Otherwise the view may,
    // and the press ends in `mouseUngrabEvent` without a click.
    setKeepMouseGrab(isSlidable_);
    RunGuarded([&] {
        const auto& canvas = Scene::canvas().item();
        pointer_ = FromItemPoint(canvas, canvas.mapFromScene(event->scenePosition()));
        tap_ = taps.Press(pointer_);
        NodeState::Of(*this).pressed.Emit(pointer_);
        Follow(*event);
    });
}

void TapArea::mouseMoveEvent(QMouseEvent* event) {
    if (isPressed_)
        RunGuarded([&] {
            Follow(*event);
            NodeState::Of(*this).dragged.Emit(pointer_);
        });
}

void TapArea::mouseReleaseEvent(QMouseEvent* event) {
    if (!isPressed_)
        return;
    // A button shrinks under the finger, which must not slip off its edge for that.
    const double slack = width() * (1 / std::max(scale(), 0.5) - 1) / 2;
    // The position is in the item's own units, which grow as it shrinks: at width 100 and scale
    // 0.8 the slack is 100 * (1.25 - 1) / 2 = 12.5 on every side.
    const bool isInside = boundingRect().adjusted(-slack, -slack, slack, slack).contains(event->position());
    // Comes before the checks below, since a listener to `released` may hide or disable the item,
    // which then must not click.
    EndPress();
    if (isInside && isVisible() && isEnabled() && tap_ > lastTapBeforeReach_)
        RunGuarded([this] { Click(pointer_); });
}

/// The toolkit sends this in addition to the second press.
void TapArea::mouseDoubleClickEvent(QMouseEvent*) {}

void TapArea::mouseUngrabEvent() { EndPress(); }

void TapArea::itemChange(ItemChange change, const ItemChangeData& value) {
    QQuickItem::itemChange(change, value);
    // If tap 7 opens a window, its items store 7. The second press of a double tap is still 7 and
    // is ignored; the next separate tap is 8 and counts.
    if ((change == ItemVisibleHasChanged || change == ItemEnabledHasChanged) && value.boolValue)
        lastTapBeforeReach_ = taps.last;
}

// Inside a scroll view the event is left unaccepted, so that it travels on to the view.
void TapArea::wheelEvent(QWheelEvent* event) { event->setAccepted(!ScrollView::Around(Node(this))); }

void TapArea::Follow(const QMouseEvent& event) {
    const auto& canvas = Scene::canvas().item();
    pointer_ = FromItemPoint(canvas, canvas.mapFromScene(event.scenePosition()));
    // A width of zero would divide by zero. At width 200, x = 50 gives 0.25, and a drag past
    // either end stays at 0 or 1.
    if (isSlidable_ && width() > 0) {
        setProperty("value", std::clamp(event.position().x() / width(), 0.0, 1.0));
        NodeState::Of(*this).slid.Emit(static_cast<float>(value_));
    }
}

void TapArea::EndPress() {
    // A release and the loss of the grab can both end one press; `released` goes out once.
    if (!isPressed_)
        return;
    setProperty("pressed", false);
    RunGuarded([this] { NodeState::Of(*this).released.Emit(pointer_); });
}

}  // namespace moonvale
