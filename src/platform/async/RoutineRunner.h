#pragma once

#include <vector>

#include "platform/async/Task.h"

namespace moonvale {

/// Hosts per-frame routines and stops them when it ends.
class RoutineRunner {
public:
    RoutineRunner() = default;
    RoutineRunner(const RoutineRunner&) = delete;
    RoutineRunner& operator=(const RoutineRunner&) = delete;
    ~RoutineRunner() { StopAllRoutines(); }

    Routine StartRoutine(Routine routine) {
        routines_.push_back(routine);
        // Letting go of a routine as it ends is what gets its failure logged.
        routine.WhenDone([this, alive = std::weak_ptr(alive_)] {
            if (!alive.expired())
                std::erase_if(routines_, [](const Routine& hosted) { return hosted.done(); });
        });
        return routine;
    }

    void StopAllRoutines() {
        for (const auto& routine : std::exchange(routines_, {}))
            routine.Stop();
    }

private:
    std::shared_ptr<bool> alive_ = std::make_shared<bool>();
    std::vector<Routine> routines_;
};

}  // namespace moonvale
