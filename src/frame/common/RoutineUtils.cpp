/*
 * Coroutines that drive an action over real time or call it once at the end of a frame.
 */
#include "frame/common/RoutineUtils.h"

#include "platform/async/FrameLoop.h"

namespace moonvale {

Routine RoutineUtils::AnimateUnscaled(float animationTime, std::function<void(float)> action) {
    const double start = FrameLoop::realTime();
    // A zero or negative time skips the loop and its division, leaving the final call with 1.
    while (animationTime > 0 && FrameLoop::realTime() - start <= animationTime) {
        action(static_cast<float>((FrameLoop::realTime() - start) / animationTime));
        co_await NextFrame();
    }
    action(1);
}

Routine RoutineUtils::CallAtEndOfFrame(std::function<void()> action) {
    co_await EndOfFrame();
    if (action)
        action();
}

}  // namespace moonvale
