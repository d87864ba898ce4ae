/*
 * Callers form a chain: each queues its own completion source and waits for the one before it.
 */
#include "frame/common/SimpleSemaphore.h"

namespace moonvale {

Task<> SimpleSemaphore::WaitAsync() {
    const std::scoped_lock lock(mutex_);
    auto predecessor = taskCompletionSources_.empty() ? Task<>() : taskCompletionSources_.back().task();
    taskCompletionSources_.emplace_back();
    return predecessor;
}

void SimpleSemaphore::Release() {
    std::unique_lock lock(mutex_);
    if (taskCompletionSources_.empty())
        throw std::logic_error("You're trying to release semaphore without awaiting it first. This is not allowed.");
    const auto holder = taskCompletionSources_.front();
    taskCompletionSources_.pop_front();
    // Unlocked before completing, since the next waiter runs inside `TrySetResult` and may use
    // this semaphore, whose mutex is not recursive.
    lock.unlock();
    holder.TrySetResult();
}

}  // namespace moonvale
