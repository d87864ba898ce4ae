#pragma once

#include <functional>
#include <memory>

namespace moonvale {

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
