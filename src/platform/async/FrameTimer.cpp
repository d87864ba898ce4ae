#include "platform/async/FrameTimer.h"

#include <QTimer>
#include <atomic>
#include <ctime>

#include "platform/async/FrameLoop.h"

namespace moonvale {
namespace {

/// Unlike the steady clock, it runs on while the device sleeps, as the countdown to the next key must.
double SecondsSinceBoot() {
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

}  // namespace

struct FrameTimer::Parts {
    void StepFrame() {
        isWoken = false;
        const double now = SecondsSinceBoot();
        FrameLoop::Step(now - std::exchange(lastFrame, now));
        if (afterFrame)
            afterFrame();
    }

    QTimer timer;
    std::function<void()> afterFrame;
    double lastFrame = SecondsSinceBoot();
    /// A frame is on its way already, so a second wake before it adds none.
    std::atomic<bool> isWoken = false;
};

FrameTimer::FrameTimer(int framesPerSecond, std::function<void()> afterFrame) : parts_(std::make_unique<Parts>()) {
    auto* parts = parts_.get();
    parts->afterFrame = std::move(afterFrame);
    QObject::connect(&parts->timer, &QTimer::timeout, [parts] { parts->StepFrame(); });
    parts->timer.setTimerType(Qt::PreciseTimer);
    parts->timer.start(1000 / framesPerSecond);

    // An answer that a routine waits on runs a frame as it arrives, a short one, so that a chain of requests costs
    // their round trips and not a tick or two each. Queued, it never runs inside the frame or hold that woke it.
    FrameLoop::SetWake([parts] {
        if (!parts->isWoken.exchange(true))
            QMetaObject::invokeMethod(&parts->timer, [parts] { parts->StepFrame(); }, Qt::QueuedConnection);
    });
}

FrameTimer::~FrameTimer() { FrameLoop::SetWake({}); }

}  // namespace moonvale
