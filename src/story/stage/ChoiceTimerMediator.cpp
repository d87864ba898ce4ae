/*
 * Drives the countdown of a timed choice through two flags, prepared and active. PrepareTimer
 * stores the settings, and StartTimer moves to active and hands the panel a callback that chooses
 * the default. An answer ends it through InterruptTimer instead, and each change in the window
 * stack updates the pause.
 */
#include "story/stage/ChoiceTimerMediator.h"

#include "frame/common/CollectionExtensions.h"
#include "frame/windows/WindowStack.h"
#include "frame/windows/WindowTopics.h"
#include "story/engine/InkStoryStateProxy.h"
#include "story/engine/StoryTopics.h"
#include "story/stage/UIStoryMediator.h"

namespace moonvale {
namespace {

ChoiceTimerPanel& Panel(const Facade& facade) { return GetUIStoryMediator(facade)->uiStory->choiceTimerPanel; }

}  // namespace

void ChoiceTimerMediator::PrepareTimer(float duration, int defaultChoice) {
    duration_ = duration;
    defaultChoiceIndex_ = defaultChoice;
    isTimerPrepared_ = true;
    Panel(facade).PrepareAnimation();
}

ChoiceTimerMediator::ChoiceTimerMediator(Facade& facade) : Mediator(facade, Name) {
    Observe(ClosableWindowStackChanged, [this] { PauseBehindWindows(); });
}

void ChoiceTimerMediator::StartTimer() {
    isTimerPrepared_ = false;
    isTimerActive_ = true;
    Panel(facade).Show();
    Panel(facade).StartAnimation(duration_, Guard([this] { ChooseDefault(); }));
    // A window may already be open, and then no change of the stack would come to pause the new
    // countdown.
    PauseBehindWindows();
}

void ChoiceTimerMediator::PauseBehindWindows() const {
    // A player who opens the closet or the shop at a timed choice cannot see the time run out.
    if (isTimerActive_)
        Panel(facade).SetPaused(GetCurrentClosableWindowStackProxy(facade)->HasSomeWindow());
}

void ChoiceTimerMediator::InterruptTimer() {
    if (std::exchange(isTimerActive_, false))
        Panel(facade).InterruptAnimation();
}

const InkChoiceVO* ChoiceTimerMediator::ChoiceToTake(std::span<const InkChoiceVO> choices) const {
    const InkChoiceVO* named = FirstOrDefault(
        choices, [this](const InkChoiceVO& choice) { return choice.choiceIndex + 1 == defaultChoiceIndex_; });
    if (named && !named->id.empty() && !named->isForSale())
        return named;
    return FirstOrDefault(choices, [](const InkChoiceVO& choice) { return !choice.isForSale(); });
}

void ChoiceTimerMediator::ChooseDefault() {
    // Cleared before the notification, so that an InterruptTimer call made in response finds
    // nothing to stop.
    isTimerActive_ = false;
    const ChoicesCmdDataVO* published = GetInkStoryStateProxy(facade)->state().choices();
    if (const InkChoiceVO* choice = published ? ChoiceToTake(published->choices) : nullptr)
        SendNotification(ChoiceSelected, InkChoiceVO(*choice));
}

}  // namespace moonvale
