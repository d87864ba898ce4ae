#pragma once

#include <concepts>
#include <utility>

#include "platform/async/Owner.h"
#include "platform/async/TaskState.h"

namespace moonvale {

namespace detail {
template <class T>
struct Promise;
struct RoutinePromise;
}  // namespace detail

/// Work that continues on the frame loop. A coroutine starts at once and runs to its end whether or not anyone keeps
/// its task; a failure that nobody awaits is logged. Any number of coroutines may await one task.
///
/// Coroutines take their parameters by value, and no capturing lambda is a coroutine.
template <class T = void>
class Task {
public:
    using promise_type = detail::Promise<T>;
    using State = detail::TaskStateOf<T>;

    /// No work: counts as done.
    Task() = default;
    explicit Task(std::shared_ptr<State> state) : state_(std::move(state)) {}

    bool done() const { return !state_ || state_->done(); }
    bool failed() const { return state_ && state_->done() && state_->failed(); }

    /// The value of a task that is done; throws what it failed with. A value that cannot be copied is moved out.
    T Result() const {
        if (!done() || (!state_ && !std::is_void_v<T>))
            throw std::logic_error("The task has no result yet");
        if (state_)
            state_->RethrowFailure();
        if constexpr (std::copy_constructible<T>)
            return *state_->value;
        else if constexpr (!std::is_void_v<T>)
            return std::move(*state_->value);
    }

    /// Calls `continuation` when the task has ended in any way; at once if it already has.
    void WhenDone(std::function<void()> continuation) const {
        state_ ? state_->WhenDone(std::move(continuation)) : continuation();
    }

    const std::shared_ptr<State>& state() const { return state_; }

private:
    std::shared_ptr<State> state_;
};

/// A per-frame routine: a task that can be stopped where it waits, together with the routine it awaits.
class Routine : public Task<> {
public:
    using promise_type = detail::RoutinePromise;

    using Task::Task;
    Routine(Task<> task) : Task(std::move(task)) {}

    bool running() const { return !done() && !state()->stopping(); }
    void Stop() const {
        if (const auto stopped = state())
            stopped->Stop();
    }
};

/// A task that is completed by hand, for turning a callback into something to await. Copies share the task, and only
/// the first outcome counts.
template <class T = void>
class CompletionSource {
public:
    Task<T> task() const { return Task<T>(state_); }

    template <class... Value>
    bool TrySetResult(Value&&... value) const {
        if (state_->done())
            return false;
        state_->value.emplace(std::forward<Value>(value)...);
        state_->Complete();
        return true;
    }

    bool TrySetException(std::exception_ptr failure) const {
        if (state_->done())
            return false;
        state_->SetFailure(std::move(failure));
        state_->Complete();
        return true;
    }

    bool TrySetCanceled() const { return TrySetException(std::make_exception_ptr(OperationCanceled())); }

private:
    std::shared_ptr<detail::TaskStateOf<T>> state_ = std::make_shared<detail::TaskStateOf<T>>();
};

namespace detail {

template <class T>
struct Awaiter {
    Task<T> awaited;
    TaskState& waiting;
    bool nested;

    bool await_ready() const { return awaited.done(); }
    void await_suspend(std::coroutine_handle<>) { waiting.Suspend(*awaited.state(), nested); }
    T await_resume() const { return awaited.Result(); }
};

struct FinalAwaiter {
    TaskState& state;

    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<>) noexcept { state.Finish(); }
    void await_resume() const noexcept {}
};

template <class T>
struct PromiseBase {
    PromiseBase() = default;
    template <std::derived_from<Owner> Self, class... Parameters>
    explicit PromiseBase(Self& self, Parameters&...) {
        self.Adopt(*state);
    }

    /// Must be exactly the coroutine's return type: anything else is kept in the frame, which may be gone by the time
    /// it is converted.
    template <class Result, class Self>
    Result Begin(Self& self) {
        state->Attach(std::coroutine_handle<Self>::from_promise(self));
        return Result(state);
    }
    std::suspend_never initial_suspend() const noexcept { return {}; }
    FinalAwaiter final_suspend() const noexcept { return {*state}; }
    void unhandled_exception() { state->SetFailure(std::current_exception()); }

    template <class U>
    Awaiter<U> await_transform(Task<U> task) {
        return {std::move(task), *state, false};
    }
    Awaiter<void> await_transform(Routine routine) { return {std::move(routine), *state, true}; }

    std::shared_ptr<TaskStateOf<T>> state = std::make_shared<TaskStateOf<T>>();
};

template <class T>
struct Promise : PromiseBase<T> {
    using PromiseBase<T>::PromiseBase;
    Task<T> get_return_object() { return this->template Begin<Task<T>>(*this); }
    void return_value(T value) { this->state->value.emplace(std::move(value)); }
};

template <>
struct Promise<void> : PromiseBase<void> {
    using PromiseBase::PromiseBase;
    Task<> get_return_object() { return Begin<Task<>>(*this); }
    void return_void() {}
};

struct RoutinePromise : PromiseBase<void> {
    using PromiseBase::PromiseBase;
    Routine get_return_object() { return Begin<Routine>(*this); }
    void return_void() {}
};

}  // namespace detail

/// Done when all are done; fails with the first failure in the order given.
template <class T>
Task<> WhenAll(std::vector<Task<T>> tasks) {
    std::exception_ptr firstFailure;
    for (const auto& task : tasks) {
        try {
            CompletionSource<> ended;
            task.WhenDone([ended] { ended.TrySetResult(); });
            co_await ended.task();
            if (task.state())
                task.state()->RethrowFailure();
        } catch (...) {
            if (!firstFailure)
                firstFailure = std::current_exception();
        }
    }
    if (firstFailure)
        std::rethrow_exception(firstFailure);
}

/// The index of the first task to end, whether it succeeded or failed.
template <class T>
Task<size_t> WhenAny(const std::vector<Task<T>>& tasks) {
    CompletionSource<size_t> first;
    for (size_t index = 0; index < tasks.size(); ++index)
        tasks[index].WhenDone([first, index] { first.TrySetResult(index); });
    return first.task();
}

/// Tells a task that its result is no longer wanted. The default token is never cancelled.
class CancellationToken {
public:
    CancellationToken() = default;
    explicit CancellationToken(std::shared_ptr<const bool> flag) : flag_(std::move(flag)) {}

    bool cancelled() const { return flag_ && *flag_; }
    void ThrowIfCancelled() const {
        if (cancelled())
            throw OperationCanceled();
    }

private:
    std::shared_ptr<const bool> flag_;
};

class CancellationSource {
public:
    CancellationToken token() const { return CancellationToken(flag_); }
    void Cancel() const { *flag_ = true; }

private:
    std::shared_ptr<bool> flag_ = std::make_shared<bool>(false);
};

}  // namespace moonvale
