/*
 * Ties coroutines to their owner: each task holds the owner strongly, while the owner lists its
 * tasks weakly, which avoids a cycle.
 */
#include "platform/async/Owner.h"

#include <utility>

namespace moonvale {

void Owner::Adopt(detail::TaskState& task) const {
    task.keepAlive = std::const_pointer_cast<Owner>(weak_from_this().lock());
    std::erase_if(tasks_, [](const auto& entry) { return entry.expired(); });
    tasks_.push_back(task.weak_from_this());
}

void Owner::End() {
    // Goes first, so guarded callbacks are already disarmed while tasks stop.
    alive_.reset();
    subscriptions_.clear();
    for (const auto& entry : std::exchange(tasks_, {}))
        if (const auto task = entry.lock())
            task->Stop();
}

}  // namespace moonvale
