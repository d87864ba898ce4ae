#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <variant>
#include <vector>

namespace moonvale {

/// What a cancelled or stopped task ends with. Nobody has to catch it: it is never logged.
class OperationCanceled : public std::runtime_error {
public:
    OperationCanceled() : std::runtime_error("The operation was canceled.") {}
};

namespace detail {

/// The outcome of a task and the coroutine that works on it. Game code uses `Task`.
class TaskState : public std::enable_shared_from_this<TaskState> {
public:
    /// Logs a failure that nobody has looked at.
    virtual ~TaskState();

    bool done() const { return done_; }
    bool failed() const { return failure_ != nullptr; }

    void SetFailure(std::exception_ptr failure) { failure_ = std::move(failure); }
    void RethrowFailure();
    /// Marks the task as done and runs whoever waits for it.
    void Complete();
    void WhenDone(std::function<void()> continuation);

    void Attach(std::coroutine_handle<> frame);
    /// Parks the coroutine until `awaited` is done. A `nested` routine is stopped together with this one.
    void Suspend(TaskState& awaited, bool nested);
    /// Frees the coroutine and completes the task.
    void Finish();
    /// Ends the coroutine where it waits, or at its next wait if it is running.
    void Stop();
    bool stopping() const { return stopping_; }

    static size_t runningCount();
    /// Frees every waiting coroutine without continuing anyone.
    static void AbandonAll();

    std::shared_ptr<void> keepAlive;

private:
    void DestroyFrame();

    std::coroutine_handle<> frame_;
    std::exception_ptr failure_;
    std::vector<std::function<void()>> continuations_;
    std::weak_ptr<TaskState> nested_;
    bool done_ = false;
    bool observed_ = false;
    bool suspended_ = false;
    bool stopping_ = false;
};

template <class T>
struct TaskStateOf : TaskState {
    std::optional<std::conditional_t<std::is_void_v<T>, std::monostate, T>> value;
};

}  // namespace detail
}  // namespace moonvale
