#pragma once

#include <functional>

#include "platform/async/Task.h"

namespace moonvale {

struct RoutineUtils {
    /// Reports progress once a frame over `animationTime` seconds of real time: 0 at once, exactly 1 at the end.
    static Routine AnimateUnscaled(float animationTime, std::function<void(float)> action);
    static Routine CallAtEndOfFrame(std::function<void()> action);
};

}  // namespace moonvale
