/*
 * Gives taps back once an offer is gone: the closet is tried first, and the story's choices are
 * freed only when the closet did not take them.
 */
#include "shop/offers/StoryInput.h"

#include "frame/hub/CurrentGameStateProxy.h"
#include "story/closet/LookClosetWindow.h"
#include "story/stage/UIStoryMediator.h"

namespace moonvale {

bool ReturnInputToCloset(const Facade& facade) {
    const auto closet = GetLookClosetWindowMediator(facade);
    if (!closet || !closet->window->node.active())
        return false;
    closet->window->SetButtonsRaycastTarget(true);
    return true;
}

void ReturnInputToStory(const Facade& facade) {
    // The closet call stands in the condition for its effect; outside a chapter the short circuit
    // keeps it from running.
    if (GetCurrentGameStateProxy(facade)->state() != GameState::Chapter || ReturnInputToCloset(facade))
        return;
    if (const auto story = GetUIStoryMediator(facade))
        story->SetChoicesClickable(true);
}

}  // namespace moonvale
