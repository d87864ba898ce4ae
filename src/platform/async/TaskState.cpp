/*
 * Carries a coroutine from its start through each suspension to its end. The frame's promise holds
 * a reference to this state, and the running set holds bare pointers, so a state leaves the set
 * just before its frame is destroyed. Finishing destroys the frame first and then runs the
 * continuations, which may resume other coroutines.
 */
#include "platform/async/TaskState.h"

#include <unordered_set>
#include <utility>

#include "platform/Log.h"

namespace moonvale::detail {
namespace {

std::unordered_set<TaskState*>& Running() {
    static auto* running = new std::unordered_set<TaskState*>;
    return *running;
}

}  // namespace

TaskState::~TaskState() {
    if (!failure_ || observed_)
        return;
    // A cancellation that nobody observed is dropped silently; other failures are logged.
    try {
        std::rethrow_exception(failure_);
    } catch (const OperationCanceled&) {
    } catch (...) {
        EngineLog::Uncaught(failure_);
    }
}

void TaskState::RethrowFailure() {
    observed_ = true;
    if (failure_)
        std::rethrow_exception(failure_);
}

void TaskState::Complete() {
    const auto self = shared_from_this();
    done_ = true;
    for (const auto& continuation : std::exchange(continuations_, {}))
        RunGuarded(continuation);
}

void TaskState::WhenDone(std::function<void()> continuation) {
    if (done_)
        continuation();
    else
        continuations_.push_back(std::move(continuation));
}

void TaskState::Attach(std::coroutine_handle<> frame) {
    frame_ = frame;
    Running().insert(this);
}

void TaskState::Suspend(TaskState& awaited, bool nested) {
    suspended_ = true;
    nested_ = nested ? awaited.weak_from_this() : std::weak_ptr<TaskState>{};
    // Stop was called while the coroutine was running, so it takes effect here, at the next
    // suspension.
    if (stopping_)
        return Stop();
    // The weak reference and the frame check make this a no-op for a coroutine that was stopped
    // meanwhile.
    awaited.WhenDone([weak = weak_from_this()] {
        if (const auto self = weak.lock(); self && self->frame_) {
            self->suspended_ = false;
            self->frame_.resume();
        }
    });
}

void TaskState::Finish() {
    const auto self = shared_from_this();
    // The owner must outlive the frame, whose locals may still use it as they are destroyed.
    const auto owner = std::move(keepAlive);
    DestroyFrame();
    Complete();
}

void TaskState::Stop() {
    if (!frame_)
        return;
    stopping_ = true;
    // Locked before Finish, which destroys the frame and with it perhaps the last reference to the
    // nested routine.
    const auto nested = nested_.lock();
    if (suspended_) {
        failure_ = std::make_exception_ptr(OperationCanceled());
        Finish();
    }
    if (nested)
        nested->Stop();
}

void TaskState::DestroyFrame() {
    Running().erase(this);
    std::exchange(frame_, nullptr).destroy();
}

size_t TaskState::runningCount() { return Running().size(); }

void TaskState::AbandonAll() {
    // Destroying a frame can change the set, so each pass starts again from begin().
    while (!Running().empty()) {
        const auto state = (*Running().begin())->shared_from_this();
        const auto owner = std::move(state->keepAlive);
        state->continuations_.clear();
        state->DestroyFrame();
    }
}

}  // namespace moonvale::detail
