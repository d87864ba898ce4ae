/*
 * Sets up the loop and the device before a test's body and clears the hub after it, while a log
 * subscription sorts messages by level for `TakeLog`.
 */
#include "support/FrameTest.h"

#include "platform/async/EventLoop.h"
#include "platform/device/Device.h"

namespace moonvale::test {

FrameTest::FrameTest(Display display)
    : logSubscription_(EngineLog::written().Connect(
          [this](LogLevel level, std::string_view text) { log_[level].emplace_back(text); })) {
    EventLoop::Start(display);
    Device::Configure({.home = home.path(), .language = "en", .now = DateTime(2025, 3, 10, 12), .seed = 1});
}

FrameTest::~FrameTest() {
    EXPECT_THAT(TakeLog(LogLevel::Exception), testing::IsEmpty());
    FrameLoop::Reset();
    facade.Clear();
    FrameLoop::Reset();
}

void FrameTest::StepFrame() {
    EventLoop::WaitForOutsideWork();
    FrameLoop::Step(1.0 / 60);
}

void FrameTest::Wait(double seconds) {
    // Rounds to whole frames: 0.05 seconds are 3 frames, and less than half a frame is none.
    for (auto frames = std::lround(seconds * 60); frames > 0; --frames)
        StepFrame();
}

// The exchange leaves an empty list behind, so each message is handed out once.
std::vector<std::string> FrameTest::TakeLog(LogLevel level) { return std::exchange(log_[level], {}); }

}  // namespace moonvale::test
