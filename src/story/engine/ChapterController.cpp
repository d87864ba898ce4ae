#include "story/engine/ChapterController.h"

#include "story/engine/CurrentChapterCustomStateProxy.h"
#include "story/engine/InkStoryStateProxy.h"
#include "story/engine/RunnerCommands.h"

namespace moonvale {

void ChapterController::Initialize() {
    facade_.Register<InkStoryStateProxy>();
    facade_.Register<CurrentChapterCustomStateProxy>();

    commands_.AddAndRegister<ValidateAndContinueStoryCommand>();
    commands_.AddAndRegister<ParseNextCmdAndContinueCommand>();
    commands_.AddAndRegister<RemoveCharacterMotionOrTypingProxyCommand>();
}

ChapterControllerMediator::ChapterControllerMediator(Facade& facade, ChapterController controller)
    : Mediator(facade, Name), controller_(std::move(controller)) {
    Observe(ChapterInitialized, [this] { isChapterInitialized_ = true; });
}

}  // namespace moonvale
