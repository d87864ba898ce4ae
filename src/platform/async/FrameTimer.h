#pragma once

#include <functional>
#include <memory>
#include <optional>

namespace moonvale {

/// How long after the start of the last frame the first wait of real time (`DelayRealtime`) ends, if any is waited on.
/// Whoever steps the loop in real time runs a frame then, as for a wake, so that the wait ends on time and not at the
/// tick after. A virtual clock needs none.
std::optional<double> UntilRealTimeWaitEnds();

/// Steps the frame loop in real time from the toolkit's event loop, as long as it exists: at every tick, as soon as
/// the loop is woken (`FrameLoop::Wake`), and as a wait of real time ends. A frame that waits in a nested event loop
/// meets its ticks too, which then only lengthen the next frame.
class FrameTimer {
public:
    /// `afterFrame` runs after each frame.
    FrameTimer(int framesPerSecond, std::function<void()> afterFrame = {});
    ~FrameTimer();

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

}  // namespace moonvale
