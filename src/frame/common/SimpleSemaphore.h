#pragma once

#include <deque>
#include <mutex>

#include "platform/async/Task.h"

namespace moonvale {

/// A first-in-first-out lock for tasks. Every holder calls `Release` exactly once.
class SimpleSemaphore {
public:
    Task<> WaitAsync();
    /// The next waiter goes on inside this call.
    void Release();

private:
    std::mutex mutex_;
    /// One for each caller that holds the lock or waits for it, oldest first.
    std::deque<CompletionSource<>> taskCompletionSources_;
};

}  // namespace moonvale
