#pragma once

#include "frame/hub/Mediator.h"

namespace moonvale {

/// The countdown of a timed choice: prepared by the story, started by the next text choices, and ended by an answer or
/// by choosing the default. It waits while a window covers the choices.
class ChoiceTimerMediator final : public Mediator {
public:
    static constexpr std::string_view Name = "ChoiceTimerMediator";

    explicit ChoiceTimerMediator(Facade& facade);

    /// `defaultChoice` counts from 1.
    void PrepareTimer(float duration, int defaultChoice);
    bool IsTimerPrepared() const { return isTimerPrepared_; }
    float GetTimerDuration() const { return duration_; }
    int GetDefaultChoiceIndex() const { return defaultChoiceIndex_; }

    void StartTimer();
    /// Stops a running countdown. One that is only prepared keeps waiting for its choices.
    void InterruptTimer();
    /// Forgets the countdown, so that it cannot turn up at a later choice or in another book.
    void Reset() { isTimerPrepared_ = isTimerActive_ = false; }

private:
    void ChooseDefault();
    void PauseBehindWindows() const;

    bool isTimerPrepared_ = false;
    bool isTimerActive_ = false;
    float duration_ = 0;
    int defaultChoiceIndex_ = 0;
};
inline constexpr Accessor<ChoiceTimerMediator> GetChoiceTimerMediator;

}  // namespace moonvale
