#pragma once

#include <functional>

namespace moonvale {

enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InSine,
    OutSine,
    InOutSine,
    InExpo,
    OutExpo,
    InCirc,
    OutCirc,
    InBack,
    OutBack,
    InOutBack,
    OutElastic,
    OutBounce,
};

/// Turns the share of time that has passed into the share of the way.
using Curve = std::function<float(float)>;

inline constexpr float DefaultOvershoot = 1.70158f;

Curve CurveOf(Ease ease, float overshoot = DefaultOvershoot);

}  // namespace moonvale
