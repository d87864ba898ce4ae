/*
 * Ends a command's hold on the story, lifting the block before it sends `TryToContinueStory`,
 * which a held story ignores.
 */
#include "story/engine/StoryCommand.h"

#include "frame/hub/StoryBlocking.h"
#include "story/engine/StoryTopics.h"

namespace moonvale {

void ContinueStoryAfter(Facade& facade, std::string_view cmdName) {
    if (GetStoryBlockedReasonOrNull(facade) != cmdName)
        return;
    UnblockStoryProxy(facade);
    facade.SendNotification(TryToContinueStory);
}

}  // namespace moonvale
