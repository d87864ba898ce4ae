/*
 * Keeps what the story is showing and, when a record comes with it, blocks the story and notifies
 * on the topic of that record's type.
 */
#include "story/engine/InkStoryStateProxy.h"

#include "frame/hub/StoryBlocking.h"

namespace moonvale {

void InkStoryStateProxy::UpdateState(InkStoryStateVO::State newState) { state_ = {newState}; }

void InkStoryStateProxy::UpdateStateWithDataAndSetStoryAsNotInteractable(InkStoryStateVO::State newState,
                                                                         ICmdData cmdData) {
    // Blocked before the notification, so an observer that finishes at once finds the block there
    // to lift. The name is also read before cmdData is moved away.
    SetStoryIsBlockedBySomethingProxy(facade, cmdData.cmdName());
    const Topic<InkStoryStateVO> topic =
        std::visit([]<class Record>(const Record&) { return moonvale::InkStoryStateChanged<Record>; }, cmdData.record);
    state_ = {newState, std::move(cmdData)};
    SendNotification(topic, state_);
}

}  // namespace moonvale
