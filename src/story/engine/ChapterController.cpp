/*
 * Sets up what a chapter needs while it is loaded: two state proxies first, then the commands that
 * answer the story's notifications. After that, control moves between the commands through topics
 * rather than through this class, so a new chapter command has to be added to the list in
 * Initialize to be heard. The mediator owns the controller, and removing the mediator from the
 * facade unregisters the commands again.
 */
#include "story/engine/ChapterController.h"

#include "story/audio/UIAudioCallWindow.h"
#include "story/closet/ClosetChoiceCommands.h"
#include "story/closet/ClosetCommands.h"
#include "story/engine/ChapterEndCommands.h"
#include "story/engine/ChapterStateCommands.h"
#include "story/engine/ChoiceCommands.h"
#include "story/engine/CurrentChapterCustomStateProxy.h"
#include "story/engine/InkStoryStateProxy.h"
#include "story/engine/NameInputCommands.h"
#include "story/engine/RunnerCommands.h"
#include "story/engine/StageCommands.h"

namespace moonvale {

// Has to be called by whoever creates the controller, since neither the controller's constructor
// nor the mediator's does it. Teardown undoes the command registrations only; the two proxies are
// registered on the facade directly and are not part of it.
void ChapterController::Initialize() {
    facade_.Register<InkStoryStateProxy>();
    facade_.Register<CurrentChapterCustomStateProxy>();

    commands_.AddAndRegister<ValidateAndContinueStoryCommand>();
    commands_.AddAndRegister<ParseNextCmdAndContinueCommand>();
    commands_.AddAndRegister<RemoveCharacterMotionOrTypingProxyCommand>();
    commands_.AddAndRegister<DisplayDialogueLineCommand>();
    commands_.AddAndRegister<FadeToBgCommand>();
    commands_.AddAndRegister<PanToBgCommand>();
    commands_.AddAndRegister<PlayMusicCommand>();
    commands_.AddAndRegister<OpenNameInputWindowCommand>();
    commands_.AddAndRegister<OpenFaceClosetCommand>();
    commands_.AddAndRegister<ApplyInputFieldReturnValueCommand>();
    commands_.AddAndRegister<DisplayChoicesCommand>();
    commands_.AddAndRegister<OnPhenotypeChosenCommand>();
    commands_.AddAndRegister<SelectChoiceAndContinueCommand>();
    commands_.AddAndRegister<SmallPanBgCommand>();
    commands_.AddAndRegister<DisplayShowItemPanelCommand>();
    commands_.AddAndRegister<ContinueStoryAfterItemIsShownCommand>();
    commands_.AddAndRegister<OpenOutfitClosetCommand>();
    commands_.AddAndRegister<OpenOutfitClosetAllAvailableCommand>();
    commands_.AddAndRegister<OnOutfitChosenCommand>();
    commands_.AddAndRegister<OpenHairClosetCommand>();
    commands_.AddAndRegister<OnHaircutChosenCommand>();
    commands_.AddAndRegister<ForceWearOutfitCommand>();
    commands_.AddAndRegister<ForceWearHaircutCommand>();
    commands_.AddAndRegister<ForceWearPhenotypeCommand>();
    commands_.AddAndRegister<EndChapterCommand>();
    commands_.AddAndRegister<SaveCurrentBackgroundToCustomStateCommand>();
    commands_.AddAndRegister<SaveCurrentMusicTrackToCustomStateCommand>();
    commands_.AddAndRegister<InitializeLoadedChapterCommand>();
    commands_.AddAndRegister<SaveChapterProgressCommand>();
    commands_.AddAndRegister<LockClosetCommand>();
    commands_.AddAndRegister<UnlockClosetCommand>();
    commands_.AddAndRegister<ForceWearFormerOutfitCommand>();
    commands_.AddAndRegister<OpenUserClosetCommand>();
    commands_.AddAndRegister<RandomRewardCommand>();
    commands_.AddAndRegister<StartChooseItemCommand>();
    commands_.AddAndRegister<PrepareTimerCommand>();
    commands_.AddAndRegister<BreadcrumbCommand>();
    // Stands for both steps that follow StoryEnded and runs them in its own order. The two
    // subcommands are left out of this list, because registering them as well would make each run
    // a second time.
    commands_.AddAndRegister<ChapterCompletedMacroCommand>();
    commands_.AddAndRegister<ShowCardCommand>();
    commands_.AddAndRegister<CheckBookCompletionProgressCommand>();
    commands_.AddAndRegister<AchievementCommand>();
    commands_.AddAndRegister<FeedbackCommand>();
    commands_.AddAndRegister<FeedbackImportantChoiceCommand>();
    commands_.AddAndRegister<StatCommand>();
    commands_.AddAndRegister<AudioCallCommand>();
}

ChapterControllerMediator::ChapterControllerMediator(Facade& facade, ChapterController controller)
    : Mediator(facade, Name), controller_(std::move(controller)) {
    // The flag starts false and nothing here sets it back, so each chapter needs a mediator of its
    // own.
    Observe(ChapterInitialized, [this] { isChapterInitialized_ = true; });
}

}  // namespace moonvale
