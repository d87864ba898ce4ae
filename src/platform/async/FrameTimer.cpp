#include "platform/async/FrameTimer.h"

#include <QTimer>
#include <atomic>
#include <cmath>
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
        ArmWaitEnd();
    }

    /// A wait of real time that ends before the next tick runs a frame as it ends; rounded up, so that it has ended. A
    /// frame held up in a nested event loop has its waits looked at by the tick after.
    void ArmWaitEnd() {
        const auto until = FrameLoop::untilRealTimeWaitEnds();
        const double left = until ? lastFrame + *until - SecondsSinceBoot() : 0;
        if (!until || FrameLoop::isHeld() || left * 1000 >= timer.remainingTime()) {
            waitEnd.stop();
            return;
        }
        waitEnd.start(static_cast<int>(std::ceil(std::max(left, 0.0) * 1000)));
    }

    QTimer timer;
    QTimer waitEnd;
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
    parts->waitEnd.setSingleShot(true);
    parts->waitEnd.setTimerType(Qt::PreciseTimer);
    QObject::connect(&parts->waitEnd, &QTimer::timeout, [parts] {
        if (!parts->isWoken)
            parts->StepFrame();
    });

    // An answer that a routine waits on runs a frame as it arrives, a short one, so that a chain of requests costs
    // their round trips and not a tick or two each. Queued, it never runs inside the frame or hold that woke it.
    FrameLoop::SetWake([parts] {
        if (!parts->isWoken.exchange(true))
            QMetaObject::invokeMethod(&parts->timer, [parts] { parts->StepFrame(); }, Qt::QueuedConnection);
    });
}

FrameTimer::~FrameTimer() { FrameLoop::SetWake({}); }

}  // namespace moonvale
