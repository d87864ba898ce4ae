/*
 * Plays popups one at a time. The queue starts an action, the popup runs its routine and
 * deactivates its node, and OnDisable() then asks the queue for the next one. A popup that never
 * gets disabled therefore holds up those behind it.
 */
#include "frame/windows/popups/UIPopup.h"

#include "frame/common/RoutineUtils.h"
#include "frame/hub/CurrentGameStateProxy.h"
#include "platform/async/FrameLoop.h"
#include "platform/tween/Ease.h"

namespace moonvale {

void PopupsQueueProxy::ShowOrEnqueue(Callback popupAction) {
    queue_.push_back(std::move(popupAction));
    if (!animationInProgress_)
        EndAnimation();
}

void PopupsQueueProxy::EndAnimation() {
    // Ending one popup and starting the next are the same step: the flag stays true while
    // something is waiting and turns false on an empty queue, which lets ShowOrEnqueue() start at
    // once.
    animationInProgress_ = !queue_.empty();
    if (!animationInProgress_)
        return;
    // Taken out before it runs, so an action that adds to the queue does not meet itself there.
    const auto next = std::move(queue_.front());
    queue_.pop_front();
    try {
        next();
    } catch (...) {
        // A failed action may have no popup to report its end, so the queue moves on before the
        // error is passed up.
        EndAnimation();
        throw;
    }
}

void UIPopup::Show() {
    CloseInstantly();
    const auto game = GetCurrentGameStateProxy.IfRegistered(Facade::GetInstance());
    node.Set("overStory", game && game->state() == GameState::Chapter);
    node.SetActive(true);
    PutOnTop();
    isShowing_ = true;
    StartRoutine(ShowRoutine());
}

void UIPopup::CloseInstantly() {
    if (isShowing_)
        node.SetActive(false);
}

Routine UIPopup::ShowRoutine() {
    PutOnTop();
    co_await RoutineUtils::AnimateUnscaled(fadeDuration, [this, grow = CurveOf(Ease::OutBack)](float t) {
        canvasGroup_.SetScale({1, grow(t)});
        canvasGroup_.SetAlpha(t);
    });
    co_await DelayRealtime(visibilityDuration);
    co_await RoutineUtils::AnimateUnscaled(fadeDuration, [this](float t) {
        // Grows while it fades: halfway through, the scale is 1.15 and the alpha 0.5.
        canvasGroup_.SetScale(1 + 0.3f * t);
        canvasGroup_.SetAlpha(1 - t);
    });
    node.SetActive(false);
}

void UIPopup::OnDisable() {
    // Clearing the flag here means that each Show() is reported at most once, and that a node
    // disabled without being shown reports nothing.
    if (!std::exchange(isShowing_, false))
        return;
    // The next popup may be this one again, which cannot be shown while it is being hidden.
    FrameLoop::AtEndOfFrame([] {
        if (const auto queue = GetPopupsQueueProxy.IfRegistered(Facade::GetInstance()))
            queue->EndAnimation();
    });
}

}  // namespace moonvale
