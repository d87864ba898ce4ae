#pragma once

#include "platform/tween/Tween.h"

/// The tweens that the game uses: `tween::Fade(panel, 1, 0.3f).SetEase(Ease::OutBack).OnComplete(...)`.
/// Each belongs to the node it animates.
namespace moonvale::tween {

Tween Fade(const Node& node, float alpha, float seconds);
Tween Move(const Node& node, Vec2 position, float seconds);
Tween MoveX(const Node& node, float x, float seconds);
Tween MoveY(const Node& node, float y, float seconds);
Tween MoveInWorld(const Node& node, Vec2 worldPosition, float seconds);
/// To a displacement from the place the layout gives the node; `{}` is back home.
Tween Offset(const Node& node, Vec2 offset, float seconds);
Tween Scale(const Node& node, float scale, float seconds);
Tween Scale(const Node& node, Vec2 scale, float seconds);
Tween ScaleY(const Node& node, float scale, float seconds);
Tween Rotate(const Node& node, float degrees, float seconds);
Tween Size(const Node& node, Vec2 size, float seconds);
/// A property of the template: "height", "value", "color".
Tween Property(const Node& node, const char* property, float to, float seconds);
Tween Property(const Node& node, const char* property, Color to, float seconds);

/// Jolts the node about its place, `vibrato` times a second, and leaves it where it was.
Tween Shake(const Node& node, float seconds, float strength, int vibrato = 10, bool fadeOut = true);
/// Swings the scale out by `punch` and back, `vibrato` times a second; `elasticity` is how far it swings the other way.
Tween PunchScale(const Node& node, Vec2 punch, float seconds, int vibrato = 10, float elasticity = 1);
Tween Jump(const Node& node, Vec2 position, float height, int jumps, float seconds);

Tween Value(TweenOwner owner, float from, float to, float seconds, std::function<void(float)> set);
/// Runs `callback` after a while, on game time unless it is made `Unscaled`.
Tween DelayedCall(TweenOwner owner, float seconds, Tween::Callback callback);

}  // namespace moonvale::tween
