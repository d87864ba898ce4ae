#pragma once

#include <span>

#include "frame/hub/Mediator.h"
#include "story/engine/InkChoiceVO.h"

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

    /// What the countdown takes when it runs out: of the choices that cost nothing more, being free or already bought,
    /// the default one, or else the first. None where every choice is for sale, and then the countdown does not run:
    /// only a tap buys.
    const InkChoiceVO* ChoiceToTake(std::span<const InkChoiceVO> choices) const;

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
