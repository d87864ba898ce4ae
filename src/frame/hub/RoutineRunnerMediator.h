#pragma once

#include "frame/hub/Mediator.h"
#include "platform/async/RoutineRunner.h"

namespace moonvale {

/// Holds the runner for the per-frame routines of code that is no view.
class RoutineRunnerMediator final : public Mediator {
public:
    static constexpr std::string_view Name = "RoutineRunnerMediator";

    explicit RoutineRunnerMediator(Facade& facade) : Mediator(facade, Name) {}

    void OnRemove() override { runner.StopAllRoutines(); }

    RoutineRunner runner;
};
inline constexpr Accessor<RoutineRunnerMediator> GetRoutineRunnerMediator;

inline RoutineRunner& GetRoutineRunner(const Facade& facade) { return GetRoutineRunnerMediator(facade)->runner; }

}  // namespace moonvale
