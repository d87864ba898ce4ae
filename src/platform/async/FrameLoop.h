#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "platform/Signal.h"
#include "platform/async/Task.h"

namespace moonvale {

/// The one loop and the one clock. The window steps it in real time; the driver and the tests step it as they please.
/// Times are in seconds.
class FrameLoop {
public:
    /// Runs one frame: posted work, due waits, `updated`, `lateUpdated`, then the end-of-frame work. Called during a
    /// frame or a hold, as by a timer in a nested event loop, it only adds its time to the next frame.
    static void Step(double unscaledDeltaTime);

    /// Game time since start-up. It follows the time scale and skips long stalls.
    static double time();
    static double realTime();
    static float deltaTime();
    static float unscaledDeltaTime();
    static int64_t frameCount();

    static float timeScale();
    static void SetTimeScale(float scale);

    /// Every frame: views update here.
    static Signal<>& updated();
    /// Every frame, after `updated`: tweens advance here.
    static Signal<>& lateUpdated();

    static void AtEndOfFrame(std::function<void()> action);

    /// Runs `action` on the main thread at the start of the next frame, which it wakes. Safe from any thread.
    static void Post(std::function<void()> action);

    /// Tells whoever steps the loop in real time that a frame now, rather than at its next tick, would let a routine
    /// go on: an answer that it waits on has arrived, or work was posted. Safe from any thread.
    static void Wake();
    /// How the one who steps the loop in real time hears `Wake`, or none. It may be called on any thread, and must
    /// run no frame inside the call. A virtual clock needs none: it steps as soon as outside work has ended.
    static void SetWake(std::function<void()> wake);
    /// How long after the start of the last frame the first wait of real time (`DelayRealtime`) that is still awaited
    /// ends, if any. Whoever steps the loop in real time runs a frame then, as for a wake, so that the wait ends on
    /// time and not at the tick after. A virtual clock needs none.
    static std::optional<double> untilRealTimeWaitEnds();

    /// Work outside the loop (a request on its way, a picture being decoded) holds one of these until it has ended.
    /// A virtual clock stands still while any exists, so that equal inputs give equal runs. May end on any thread.
    [[nodiscard]] static std::shared_ptr<void> BeginOutsideWork();
    static bool hasOutsideWork();

    /// Main-thread code that waits in a nested event loop holds one of these, so that no frame runs meanwhile.
    [[nodiscard]] static std::shared_ptr<void> Hold();
    /// Whether game code is running, or waiting in a nested event loop: what arrives then must wait for a frame.
    static bool isHeld();

    /// Waits for background work, drops everything that is pending and sets the clock back to zero.
    static void Reset();
};

Task<> NextFrame();
Task<> DelayFrames(int frames);
Task<> EndOfFrame();
/// Waits in game time, and at least until the next frame. Cancelling ends it with `OperationCanceled`.
Task<> Delay(double seconds, CancellationToken token = {});
Task<> DelayRealtime(double seconds, CancellationToken token = {});
/// Tests `condition` now and then once a frame. It is no longer tested once nobody waits for it.
Routine WaitUntil(std::function<bool()> condition);

/// What the end of a job on another thread does to the frame loop.
enum class JobEnd {
    /// Wakes it (`FrameLoop::Wake`) if no other work outside the loop is left, so that a routine that waits on the job
    /// goes on at once, as it would on a virtual clock.
    Wakes,
    /// Leaves it to its next tick.
    AwaitsTick,
};

namespace detail {
/// Runs `work` on a pool thread and then `finish` on the main thread; jobs that end in one frame keep their order.
void RunInBackground(std::function<void()> work, std::function<void()> finish, JobEnd end);
}  // namespace detail

/// Runs `work`, which must touch no game state, on another thread. Its result or failure arrives on the frame loop.
template <class Work, class T = std::invoke_result_t<Work>>
Task<T> RunInBackground(Work work, JobEnd end = JobEnd::Wakes) {
    struct Job {
        Work work;
        decltype(detail::TaskStateOf<T>::value) value;
        std::exception_ptr failure;
    };
    const auto job = std::make_shared<Job>(Job{std::move(work)});
    const CompletionSource<T> source;
    detail::RunInBackground(
        [job = job.get()] {
            try {
                if constexpr (std::is_void_v<T>) {
                    job->work();
                    job->value.emplace();
                } else {
                    job->value.emplace(job->work());
                }
            } catch (...) {
                job->failure = std::current_exception();
            }
        },
        [job, source] {
            job->value ? source.TrySetResult(std::move(*job->value)) : source.TrySetException(job->failure);
        },
        end);
    return source.task();
}

}  // namespace moonvale
