/*
 * Turns an Ease into a callable curve by looking up the matching Qt easing type in a table.
 */
#include "platform/tween/Ease.h"

#include <QEasingCurve>

namespace moonvale {

Curve CurveOf(Ease ease, float overshoot) {
    using enum QEasingCurve::Type;
    // Indexed by the value of `ease`, so the order must follow the enum; the assert below compares
    // only the counts.
    static constexpr std::array types{Linear,     InQuad,    OutQuad,    InOutQuad,  InCubic, OutCubic,
                                      InOutCubic, InQuart,   OutQuart,   InOutQuart, InSine,  OutSine,
                                      InOutSine,  InExpo,    OutExpo,    InCirc,     OutCirc, InBack,
                                      OutBack,    InOutBack, OutElastic, OutBounce};
    static_assert(types.size() == static_cast<size_t>(Ease::OutBounce) + 1);
    QEasingCurve curve(types[static_cast<size_t>(ease)]);
    if (overshoot != DefaultOvershoot)
        curve.setOvershoot(overshoot);
    // Ends on exactly 1, so a tween lands on its target.
    return [curve](float t) { return t >= 1 ? 1 : static_cast<float>(curve.valueForProgress(t)); };
}

}  // namespace moonvale
