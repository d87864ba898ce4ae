#include "app/MainController.h"

#include "frame/hub/AppTopics.h"
#include "frame/hub/RoutineRunnerMediator.h"
#include "frame/windows/CommonCanvasMediator.h"
#include "frame/windows/ViewManagerMediator.h"
#include "frame/windows/WindowStack.h"
#include "frame/windows/popups/UIPopup.h"
#include "platform/async/FrameLoop.h"
#include "platform/scene/Scene.h"

namespace moonvale {

MainController::MainController() {
    Listen(Scene::focusChanged(),
           [this](bool hasFocus) { facade_.SendNotification(OnApplicationFocusChanged, hasFocus); });
    Listen(Scene::pauseChanged(),
           [this](bool isPaused) { facade_.SendNotification(OnApplicationPauseStatusChanged, isPaused); });
    Listen(Scene::backPressed(), [this] { facade_.SendNotification(BackAreaPressed); });
}

MainController::~MainController() {
    commands_.UnregisterAllAndClear();
    mediators_.UnregisterAllAndClear();
    proxies_.UnregisterAllAndClear();
}

Task<> MainController::Start() {
    mediators_.AddAndRegister<CommonCanvasMediator>();
    co_await NextFrame();

    CreateAndRegisterMediators();
    CreateAndRegisterCommands();
    CreateAndRegisterProxies();
}

void MainController::CreateAndRegisterMediators() {
    mediators_.AddAndRegister<RoutineRunnerMediator>();
    mediators_.AddAndRegister<ViewManagerMediator>();
    mediators_.AddAndRegister<WindowSynchronizerMediator>();
}

void MainController::CreateAndRegisterCommands() { commands_.AddAndRegister<OnBackAreaPressedCommand>(); }

void MainController::CreateAndRegisterProxies() {
    proxies_.AddAndRegister<CurrentClosableWindowStackProxy>();
    proxies_.AddAndRegister<PopupsQueueProxy>();
    proxies_.AddAndRegister<OverdrawReductionProxy>();
}

}  // namespace moonvale
