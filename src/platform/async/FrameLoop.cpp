#include "platform/async/FrameLoop.h"

#include <QThread>
#include <QThreadPool>
#include <algorithm>
#include <atomic>
#include <mutex>

#include "platform/Log.h"

namespace moonvale {
namespace {

/// After a stall, animations go on from where they were instead of jumping to their end.
constexpr double MaximumDeltaTime = 1.0 / 3;
/// Sums of frame times miss a round duration by a hair; that must not cost a frame.
constexpr double Tolerance = 1e-9;

using Actions = std::vector<std::function<void()>>;

struct Wait {
    std::function<bool()> due;
    std::function<void()> finish;
    /// The loop's real time at which a wait of real time ends.
    std::optional<double> realTimeEnd;
    /// Its task, which the wait's own `finish` holds besides whoever awaits it.
    std::weak_ptr<void> task;
};

struct Loop {
    double time = 0;
    double realTime = 0;
    float deltaTime = 0;
    float unscaledDeltaTime = 0;
    float timeScale = 1;
    int64_t frameCount = 0;
    std::vector<Wait> waits;
    Actions atEndOfFrame;
    bool isStepping = false;
    double deferredTime = 0;
};

Loop loop;
std::mutex postedMutex;
Actions posted;
std::atomic<int> outsideWork = 0;
std::mutex wakeMutex;
std::function<void()> wake;
int holds = 0;

/// Workers on every core made frames wait, since drawing spreads its large fills over threads of its own. A few keep
/// up with the loading and leave the frame its cores.
struct WorkerPool : QThreadPool {
    WorkerPool() { setMaxThreadCount(std::clamp(QThread::idealThreadCount() / 4, 2, 4)); }
};

QThreadPool& Pool() {
    static WorkerPool pool;
    return pool;
}

Actions TakePosted() {
    const std::lock_guard lock(postedMutex);
    return std::exchange(posted, {});
}

void RunAll(const Actions& actions) {
    for (const auto& action : actions)
        RunGuarded(action);
}

/// A wait that begins during a frame is first looked at in the next one.
void RunDueWaits(std::vector<Wait> waits) {
    std::vector<Wait> pending;
    for (auto& wait : waits) {
        if (wait.due())
            RunGuarded(wait.finish);
        else
            pending.push_back(std::move(wait));
    }
    std::ranges::move(loop.waits, std::back_inserter(pending));
    loop.waits = std::move(pending);
}

Task<> WaitFor(std::function<bool()> due, CancellationToken token = {}, std::optional<double> realTimeEnd = {}) {
    const CompletionSource<> source;
    auto task = source.task();
    loop.waits.push_back({[due = std::move(due), token] { return token.cancelled() || due(); },
                          [source, token] { token.cancelled() ? source.TrySetCanceled() : source.TrySetResult(); },
                          realTimeEnd, task.state()});
    return task;
}

}  // namespace

void FrameLoop::Step(double unscaledDeltaTime) {
    // Whoever waits in a nested event loop, such as the keychain's, must not find a frame running inside it, halfway
    // through its own changes. The time goes to the frame after.
    if (loop.isStepping || holds > 0) {
        loop.deferredTime += unscaledDeltaTime;
        return;
    }
    struct Stepping {
        Stepping() { loop.isStepping = true; }
        ~Stepping() { loop.isStepping = false; }
    } stepping;
    unscaledDeltaTime += std::exchange(loop.deferredTime, 0);

    const double deltaTime = std::min(unscaledDeltaTime, MaximumDeltaTime) * loop.timeScale;
    ++loop.frameCount;
    loop.realTime += unscaledDeltaTime;
    loop.time += deltaTime;
    loop.unscaledDeltaTime = static_cast<float>(unscaledDeltaTime);
    loop.deltaTime = static_cast<float>(deltaTime);

    auto waits = std::exchange(loop.waits, {});
    RunAll(TakePosted());
    RunDueWaits(std::move(waits));
    RunGuarded([] { updated().Emit(); });
    RunGuarded([] { lateUpdated().Emit(); });
    while (!loop.atEndOfFrame.empty())
        RunAll(std::exchange(loop.atEndOfFrame, {}));
}

double FrameLoop::time() { return loop.time; }
double FrameLoop::realTime() { return loop.realTime; }
float FrameLoop::deltaTime() { return loop.deltaTime; }
float FrameLoop::unscaledDeltaTime() { return loop.unscaledDeltaTime; }
int64_t FrameLoop::frameCount() { return loop.frameCount; }
float FrameLoop::timeScale() { return loop.timeScale; }
void FrameLoop::SetTimeScale(float scale) { loop.timeScale = scale; }

Signal<>& FrameLoop::updated() {
    static Signal<> signal;
    return signal;
}

Signal<>& FrameLoop::lateUpdated() {
    static Signal<> signal;
    return signal;
}

void FrameLoop::AtEndOfFrame(std::function<void()> action) { loop.atEndOfFrame.push_back(std::move(action)); }

void FrameLoop::Post(std::function<void()> action) {
    {
        const std::lock_guard lock(postedMutex);
        posted.push_back(std::move(action));
    }
    Wake();
}

void FrameLoop::Wake() {
    const std::lock_guard lock(wakeMutex);
    if (wake)
        wake();
}

void FrameLoop::SetWake(std::function<void()> newWake) {
    const std::lock_guard lock(wakeMutex);
    wake = std::move(newWake);
}

std::optional<double> FrameLoop::untilRealTimeWaitEnds() {
    std::optional<double> first;
    // A poll's interval that nobody awaits any more, once what it polled for has come, ends at a tick as before.
    for (const auto& wait : loop.waits)
        if (wait.realTimeEnd && wait.task.use_count() > 1)
            first = std::min(first.value_or(*wait.realTimeEnd), *wait.realTimeEnd);
    if (first)
        return std::max(*first - loop.realTime, 0.0);
    return first;
}

std::shared_ptr<void> FrameLoop::BeginOutsideWork() {
    ++outsideWork;
    return {&outsideWork, [](void*) { --outsideWork; }};
}

bool FrameLoop::hasOutsideWork() { return outsideWork > 0; }

std::shared_ptr<void> FrameLoop::Hold() {
    ++holds;
    return {&holds, [](void*) { --holds; }};
}

bool FrameLoop::isHeld() { return holds > 0 || loop.isStepping; }

void FrameLoop::Reset() {
    Pool().waitForDone();
    // Letting go of an object can queue more work, so repeat until nothing is left.
    do {
        detail::TaskState::AbandonAll();
        TakePosted();
        std::exchange(loop, {});
    } while (!loop.waits.empty() || !loop.atEndOfFrame.empty() || detail::TaskState::runningCount() > 0);
}

Task<> NextFrame() {
    return WaitFor([] { return true; });
}

Task<> DelayFrames(int frames) {
    return WaitFor([end = loop.frameCount + frames] { return loop.frameCount >= end; });
}

Task<> EndOfFrame() {
    const CompletionSource<> source;
    FrameLoop::AtEndOfFrame([source] { source.TrySetResult(); });
    return source.task();
}

Task<> Delay(double seconds, CancellationToken token) {
    return WaitFor([end = loop.time + seconds - Tolerance] { return loop.time >= end; }, std::move(token));
}

Task<> DelayRealtime(double seconds, CancellationToken token) {
    const double end = loop.realTime + seconds - Tolerance;
    return WaitFor([end] { return loop.realTime >= end; }, std::move(token), end);
}

Routine WaitUntil(std::function<bool()> condition) {
    while (!condition())
        co_await NextFrame();
}

void detail::RunInBackground(std::function<void()> work, std::function<void()> finish, JobEnd end) {
    const auto ended = std::make_shared<std::atomic<bool>>(false);
    loop.waits.push_back({[ended] { return ended->load(); }, std::move(finish)});
    Pool().start([work = std::move(work), ended, end, busy = FrameLoop::BeginOutsideWork()]() mutable {
        work();
        *ended = true;
        busy.reset();
        if (end == JobEnd::Wakes && !FrameLoop::hasOutsideWork())
            FrameLoop::Wake();
    });
}

}  // namespace moonvale
