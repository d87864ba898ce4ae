#include "shop/offers/StoryInput.h"

#include "frame/hub/CurrentGameStateProxy.h"
#include "story/stage/UIStoryMediator.h"

namespace moonvale {

bool ReturnInputToCloset(const Facade&) { return false; }

void ReturnInputToStory(const Facade& facade) {
    if (GetCurrentGameStateProxy(facade)->state() != GameState::Chapter || ReturnInputToCloset(facade))
        return;
    if (const auto story = GetUIStoryMediator(facade))
        story->SetChoicesClickable(true);
}

}  // namespace moonvale
