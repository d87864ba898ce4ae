#include "app/AppCommands.h"

#include "cloudsave/CloudSaveCommands.h"
#include "cloudsave/CloudSaveTopics.h"
#include "frame/hub/CurrentGameStateProxy.h"
#include "frame/hub/RoutineRunnerMediator.h"
#include "frame/windows/WindowStack.h"
#include "lobby/menus/SettingsWindow.h"
#include "lobby/menus/TopMenuPanel.h"
#include "platform/Log.h"
#include "platform/async/FrameLoop.h"
#include "platform/scene/Scene.h"
#include "services/analytics/SessionDurationProxy.h"
#include "story/economy/KeysCommands.h"
#include "story/engine/InkStoryStateProxy.h"
#include "story/engine/StoryTopics.h"

namespace moonvale {
namespace {

using StoryState = InkStoryStateVO::State;

StoryState CurrentStoryState(const Facade& facade) {
    const auto story = GetInkStoryStateProxy.IfRegistered(facade);
    return story ? story->state().currentState : StoryState::Init;
}

}  // namespace

void CloseApplicationCommand::Execute(const Notification&) { Scene::Quit(); }

void OnApplicationFocusChangedCommand::Execute(const Notification& notification) {
    const bool hasFocus = Body(notification);
    const auto story = CurrentStoryState(facade);
    if (!hasFocus && GetCurrentGameStateProxy(facade)->state() == GameState::Chapter &&
        (story == StoryState::Command || story == StoryState::Choice)) {
        SendNotification(SaveChapterProgress);
        SendNotification(SynchronizeGameState, SynchronizationRequestConfig::Important());
    }
    if (const auto session = GetSessionDurationProxy.IfRegistered(facade))
        session->SetFocus(hasFocus);
}

void ShowOrHideBackButtonBasedOnWindowStackCommand::Execute(const Notification&) {
    if (const auto topMenu = GetTopMenuPanelMediator.IfRegistered(facade)) {
        const auto stack = GetCurrentClosableWindowStackProxy(facade);
        topMenu->view->SetCloseButtonActive(stack->HasSomeWindow());
        // From the top, so that the menu's own old place does not shift the windows' indices.
        topMenu->PutOnTop();
        topMenu->SetSiblingIndex(stack->GetTopMenuSiblingIndex());
        if (const auto settings = GetSettingsWindowMediator(facade); settings && !stack->HasSomeWindow())
            settings->KeepAbove(topMenu->view->node);
    }
}

void TickerCommand::Execute(const Notification&) { GetRoutineRunner(facade).StartRoutine(Tick()); }

Routine TickerCommand::Tick() const {
    for (float waited = 0;;) {
        co_await NextFrame();
        waited += FrameLoop::unscaledDeltaTime();
        if (waited > 1) {
            waited = 0;
            // Keys and cloud saves hang on the tick: no observer's failure may end it.
            RunGuarded([this] { SendNotification(OneSecondHasPassed); });
        }
    }
}

void RegisterOneSecondPassedCallbackCommand::Execute(const Notification&) {
    facade.Register<OneSecondHasPassedMacroCommand>();
}

OneSecondHasPassedMacroCommand::OneSecondHasPassedMacroCommand(Facade& facade) : Command(facade) {
    AddSubCommand<CheckIfKeysRestoredCommand>();
    AddSubCommand<NotifyServerProfileHelperCommand>();
}

}  // namespace moonvale
