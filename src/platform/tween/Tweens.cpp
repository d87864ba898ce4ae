/*
 * Builds the ready-made animations on top of Tween. Most pass a getter and a setter to `To`, whose
 * starter reads the node's value when the tween starts and then leads it to the target. Shaking
 * and punching instead follow a list of points worked out when they are made, on a linear ease,
 * since `Along` eases each leg by itself.
 */
#include "platform/tween/Tweens.h"

#include <numbers>

namespace moonvale::tween {
namespace {

constexpr float Pi = std::numbers::pi_v<float>;

template <class Get, class Set, class T>
Tween To(const Node& node, Get get, Set set, T to, float seconds) {
    return Tween(node, seconds, [=] {
        return [=, from = std::invoke(get, node)](float t) { std::invoke(set, node, Lerp(from, to, t)); };
    });
}

/// Animates one axis and leaves the other to whoever else moves it.
Tween AxisTo(const Node& node, Vec2 (Node::*get)() const, void (Node::*set)(Vec2) const, float Vec2::* axis, float to,
             float seconds) {
    // Reads both axes anew at each step; a pair kept from the start would undo what a MoveY does
    // while a MoveX runs.
    const auto setAxis = [=](const Node& target, float value) {
        auto both = (target.*get)();
        both.*axis = value;
        (target.*set)(both);
    };
    return To(node, [=](const Node& target) { return (target.*get)().*axis; }, setAxis, to, seconds);
}

// Only the pointer in `property` is kept, so its string must outlive the tween, as a literal does.
template <class T>
Tween PropertyTo(const Node& node, T (Node::*get)(const char*) const, const char* property, T to, float seconds) {
    return To(
        node, [=](const Node& target) { return (target.*get)(property); },
        [=](const Node& target, T value) { target.Set(property, value); }, to, seconds);
}

/// Passes through `points` at even intervals.
Vec2 Along(const std::vector<Vec2>& points, float t) {
    // With 5 points, t = 0.6 gives 2.4: the leg from point 2, 0.4 along, eased to 0.64. At t = 1
    // the cap on the index picks the end of the last leg. Fewer than two points would make `size()
    // - 2` wrap around.
    const float at = t * static_cast<float>(points.size() - 1);
    const auto index = std::min(static_cast<size_t>(at), points.size() - 2);
    const float part = at - static_cast<float>(index);
    return Lerp(points[index], points[index + 1], part * (2 - part));
}

// `vibrato` counts swings per second: 10 over 0.25 seconds gives 2. The minimum of 2 leaves at
// least one point between the two ends.
int Swings(int vibrato, float seconds) { return std::max(2, static_cast<int>(static_cast<float>(vibrato) * seconds)); }

}  // namespace

Tween Fade(const Node& node, float alpha, float seconds) {
    return To(node, &Node::alpha, &Node::SetAlpha, alpha, seconds);
}

Tween Move(const Node& node, Vec2 position, float seconds) {
    return To(node, &Node::position, &Node::SetPosition, position, seconds);
}

Tween MoveX(const Node& node, float x, float seconds) {
    return AxisTo(node, &Node::position, &Node::SetPosition, &Vec2::x, x, seconds);
}

Tween MoveY(const Node& node, float y, float seconds) {
    return AxisTo(node, &Node::position, &Node::SetPosition, &Vec2::y, y, seconds);
}

Tween MoveInWorld(const Node& node, Vec2 worldPosition, float seconds) {
    return To(node, &Node::worldPosition, &Node::SetWorldPosition, worldPosition, seconds);
}

Tween Offset(const Node& node, Vec2 offset, float seconds) {
    return To(node, &Node::offset, &Node::SetOffset, offset, seconds);
}

Tween Scale(const Node& node, float scale, float seconds) { return Scale(node, {scale, scale}, seconds); }

Tween Scale(const Node& node, Vec2 scale, float seconds) {
    return To(node, &Node::scale, [](const Node& target, Vec2 value) { target.SetScale(value); }, scale, seconds);
}

Tween ScaleY(const Node& node, float scale, float seconds) {
    return AxisTo(node, &Node::scale, &Node::SetScale, &Vec2::y, scale, seconds);
}

Tween Rotate(const Node& node, float degrees, float seconds) {
    return To(node, &Node::rotation, &Node::SetRotation, degrees, seconds);
}

Tween Size(const Node& node, Vec2 size, float seconds) { return To(node, &Node::size, &Node::SetSize, size, seconds); }

Tween Property(const Node& node, const char* property, float to, float seconds) {
    return PropertyTo(node, &Node::GetNumber, property, to, seconds);
}

Tween Property(const Node& node, const char* property, Color to, float seconds) {
    return PropertyTo(node, &Node::GetColor, property, to, seconds);
}

Tween Shake(const Node& node, float seconds, float strength, int vibrato, bool fadeOut) {
    // Turning by the golden angle looks random and comes out the same every time.
    constexpr float GoldenAngle = 2.39996f;
    const int swings = Swings(vibrato, seconds);
    std::vector<Vec2> points(swings + 1);
    // The first and last points keep the default of Vec2, on which the return to `home` rests.
    // Fading over 5 swings, the four between reach 1, 0.8, 0.6 and 0.4 of the strength.
    for (int index = 1; index < swings; ++index) {
        const float angle = GoldenAngle * static_cast<float>(index);
        const float left = fadeOut ? 1 - static_cast<float>(index - 1) / static_cast<float>(swings) : 1;
        points[index] = Vec2{std::cos(angle), std::sin(angle)} * (strength * left);
    }
    const auto start = [=] { return [=, home = node.offset()](float t) { node.SetOffset(home + Along(points, t)); }; };
    return Tween(node, seconds, start).SetEase(Ease::Linear);
}

Tween PunchScale(const Node& node, Vec2 punch, float seconds, int vibrato, float elasticity) {
    const int swings = Swings(vibrato, seconds);
    std::vector<Vec2> points(swings + 1);
    for (int index = 1; index < swings; ++index) {
        const float left = 1 - static_cast<float>(index - 1) / static_cast<float>(swings);
        // Odd points go with the punch, even ones against it, scaled by `elasticity`: with 4
        // swings and 0.5, the factors are 1, -0.375 and 0.5.
        points[index] = punch * (index % 2 == 1 ? left : -left * elasticity);
    }
    // The scale found at the start is the one it returns to, so the node must have its resting
    // scale by then.
    const auto start = [=] { return [=, home = node.scale()](float t) { node.SetScale(home + Along(points, t)); }; };
    return Tween(node, seconds, start).SetEase(Ease::Linear);
}

Tween Jump(const Node& node, Vec2 position, float height, int jumps, float seconds) {
    const auto start = [=] {
        return [=, from = node.position()](float t) {
            // Two jumps peak at t = 0.25 and 0.75 and touch down at 0.5. At the end the lift is a
            // plain 0, as the sine of a rounded pi is not quite zero.
            const float lift = t < 1 ? height * std::abs(std::sin(t * Pi * static_cast<float>(jumps))) : 0;
            node.SetPosition(Lerp(from, position, t) + Vec2{0, lift});
        };
    };
    return Tween(node, seconds, start).SetEase(Ease::Linear);
}

Tween Value(TweenOwner owner, float from, float to, float seconds, std::function<void(float)> set) {
    return Tween(std::move(owner), seconds, [=] { return [=](float t) { set(Lerp(from, to, t)); }; });
}

Tween DelayedCall(TweenOwner owner, float seconds, Tween::Callback callback) {
    // Without a starter the duration is mere waiting. If the owner ends first, the callback does
    // not run.
    return Tween(std::move(owner), seconds, nullptr).OnComplete(std::move(callback));
}

}  // namespace moonvale::tween
