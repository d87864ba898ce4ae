/*
 * Steps the frame loop by hand to check which clock a delay follows, how tasks combine, cancel and
 * report failures, how many background jobs run at once, and when routines and their owners end.
 * After and Counter supply the coroutines, and the fixture moves time on through Wait, StepFrame
 * and Await.
 */
#include "platform/async/RoutineRunner.h"

#include <atomic>
#include <thread>

#include "support/FrameTest.h"

namespace moonvale::test {
namespace {

using testing::ElementsAre;
using Tasks = FrameTest;

// A negative value fails only after the delay, so the task can be combined with others before it
// throws.
Task<int> After(double seconds, int value) {
    co_await DelayRealtime(seconds);
    if (value < 0)
        throw std::runtime_error("negative");
    co_return value;
}

struct Counter : Owner {
    Routine CountFrames() {
        // The count is the loop's step, so it grows after a frame has passed, not when the routine
        // starts.
        for (;; ++frames)
            co_await NextFrame();
    }
    Routine Nested() { co_await CountFrames(); }
    Routine StopSelf() {
        co_await NextFrame();
        // Stops the routine from within itself. It still runs on to its next wait and ends there,
        // so the line that adds a frame is not reached.
        runner.StopAllRoutines();
        co_await NextFrame();
        ++frames;
    }
    // Reads a member after a second's wait, so the owner must still exist then.
    Task<int> Later() { co_return co_await After(1, 2) + frames; }

    RoutineRunner runner;
    int frames = 0;
};

TEST_F(Tasks, GameTimeFollowsTheTimeScaleAndRealTimeDoesNot) {
    FrameLoop::SetTimeScale(0);
    const auto game = Delay(0.5);
    const auto real = DelayRealtime(0.5);
    Wait(0.5);
    EXPECT_TRUE(real.done());
    EXPECT_FALSE(game.done());
    FrameLoop::SetTimeScale(2);
    // At double speed a quarter of a second makes up the 0.5 of game time, none of which passed
    // while the scale was 0.
    Wait(0.25);
    EXPECT_TRUE(game.done());
}

TEST_F(Tasks, CombineAndCancel) {
    EXPECT_EQ(Await(WhenAny(std::vector{After(2, 1), After(1, 1)})), 1u);

    const std::vector tasks{After(1, -1), After(2, 5)};
    EXPECT_THROW(Await(WhenAll(tasks)), std::runtime_error);
    // The result is there right after the throw, though this task takes a second longer than the
    // failing one: WhenAll waits for all before it throws.
    EXPECT_EQ(tasks[1].Result(), 5);

    const CancellationSource source;
    const auto delay = DelayRealtime(100, source.token());
    source.Cancel();
    StepFrame();
    EXPECT_THROW(delay.Result(), OperationCanceled);

    EXPECT_EQ(*Await(RunInBackground([] { return std::make_unique<int>(7); })), 7);
}

TEST_F(Tasks, AFailureThatNobodyAwaitsIsLogged) {
    RoutineRunner runner;
    After(0.1, -1);
    runner.StartRoutine(WhenAll(std::vector{After(0.1, -1)}));
    Wait(1);
    // One entry for the dropped task and one for the routine. The task inside WhenAll is awaited,
    // so it adds none of its own.
    EXPECT_THAT(TakeLog(LogLevel::Exception), ElementsAre("negative", "negative"));
}

TEST_F(Tasks, BackgroundWorkLeavesTheFrameMostCores) {
    std::atomic<int> running = 0;
    std::atomic<int> most = 0;
    std::atomic<bool> go = false;
    std::vector<Task<int>> jobs;
    for (int job = 0; job < 16; ++job)
        jobs.push_back(RunInBackground([&] {
            const int now = ++running;
            // Raises the highest count to this job's. A failed exchange loads the current value
            // into seen, so the loop ends once another job has stored one as high.
            for (int seen = most; seen < now && !most.compare_exchange_weak(seen, now);) {
            }
            // Holds each job so that those started overlap. Jobs that start after the signal find
            // it true and pass straight through.
            go.wait(false);
            --running;
            return now;
        }));
    // Long enough for every worker that may start to have started.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    go = true;
    go.notify_all();
    // The jobs hold references to the locals above, so all must end before the test returns.
    Await(WhenAll(jobs));
    EXPECT_GE(most, 2);
    EXPECT_LE(most, 4);
}

TEST_F(Tasks, ATaskKeepsItsOwnerAlive) {
    auto counter = std::make_shared<Counter>();
    const std::weak_ptr weak = counter;
    const auto task = counter->Later();
    counter.reset();
    EXPECT_EQ(Await(task), 2);
    // The task object still exists here, so it is the end of the coroutine that lets the owner go.
    EXPECT_TRUE(weak.expired());
}

TEST_F(Tasks, RoutinesStopWhereTheyWait) {
    Counter counter;
    const auto routine = counter.Nested();
    Wait(0.05);
    routine.Stop();
    counter.runner.StartRoutine(counter.StopSelf());
    Wait(1);
    // The three frames all come from the first wait; neither stopped routine adds another.
    EXPECT_EQ(counter.frames, 3);
    EXPECT_EQ(detail::TaskState::runningCount(), 0u);
}

}  // namespace
}  // namespace moonvale::test
