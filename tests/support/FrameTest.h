#pragma once

#include <gmock/gmock.h>

#include "frame/hub/Facade.h"
#include "platform/Log.h"
#include "platform/async/EventLoop.h"
#include "platform/async/FrameLoop.h"
#include "support/Folders.h"

namespace moonvale::test {

/// An empty hub and home folder on a virtual clock. A test fails when an exception reaches the frame loop, unless it
/// takes it with `TakeLog`.
class FrameTest : public testing::Test {
protected:
    explicit FrameTest(Display display = Display::None);
    ~FrameTest() override;

    /// Runs frames of a sixtieth of a second, each after outside work has ended.
    void Wait(double seconds);
    virtual void StepFrame();

    /// Runs frames until the task is done, for at most ten virtual minutes.
    template <class T>
    T Await(const Task<T>& task) {
        for (const double end = FrameLoop::realTime() + 600; !task.done() && FrameLoop::realTime() < end;)
            StepFrame();
        return task.Result();
    }

    /// What was logged at this level since the last call.
    std::vector<std::string> TakeLog(LogLevel level);

    /// Collects the bodies sent under a topic from now on.
    template <class Body>
    const std::vector<Body>& Record(Topic<Body> topic) {
        const auto bodies = std::make_shared<std::vector<Body>>();
        facade.view().RegisterObserver(topic.name,
                                       {[=](const Notification& sent) { bodies->push_back(sent.body(topic)); }, this});
        return *bodies;
    }
    /// Counts the notifications sent under a topic from now on.
    template <class Body>
    const int& Count(Topic<Body> topic) {
        const auto count = std::make_shared<int>();
        facade.view().RegisterObserver(topic.name, {[count](const Notification&) { ++*count; }, this});
        return *count;
    }

    TemporaryFolder home;
    Facade& facade = Facade::GetInstance();

private:
    std::map<LogLevel, std::vector<std::string>> log_;
    Subscription logSubscription_;
};

}  // namespace moonvale::test
