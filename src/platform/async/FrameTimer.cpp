#include "platform/async/FrameTimer.h"

#include <QTimer>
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
    QTimer timer;
    double lastFrame = SecondsSinceBoot();
};

FrameTimer::FrameTimer(int framesPerSecond, std::function<void()> afterFrame) : parts_(std::make_unique<Parts>()) {
    QObject::connect(&parts_->timer, &QTimer::timeout, [parts = parts_.get(), afterFrame = std::move(afterFrame)] {
        const double now = SecondsSinceBoot();
        FrameLoop::Step(now - std::exchange(parts->lastFrame, now));
        if (afterFrame)
            afterFrame();
    });
    parts_->timer.setTimerType(Qt::PreciseTimer);
    parts_->timer.start(1000 / framesPerSecond);
}

FrameTimer::~FrameTimer() = default;

}  // namespace moonvale
