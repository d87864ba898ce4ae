/*
 * Builds the fixtures that have a window: one registers just the window framework in the hub, the
 * other prepares options from which `Launch` starts the whole game.
 */
#include "support/WindowTest.h"

#include "driver/GameVerbs.h"
#include "frame/hub/RoutineRunnerMediator.h"
#include "frame/windows/CommonCanvasMediator.h"
#include "frame/windows/ViewManagerMediator.h"
#include "frame/windows/WindowStack.h"
#include "frame/windows/popups/UIPopup.h"
#include "lobby/localization/LocalizationProxy.h"
#include "platform/scene/Scene.h"

namespace moonvale::test {

// The window and the driver are members and still exist here, so the hub is cleared before they
// go; the base class then repeats this on an empty hub.
SceneTest::~SceneTest() {
    FrameLoop::Reset();
    facade.Clear();
}

WindowTest::WindowTest() {
    facade.Register<LocalizationProxy>("en")->InitAndGetLocalizedStringFromResource("#loading");
    facade.Register<CommonCanvasMediator>()->Listen(Scene::backPressed(),
                                                    [this] { facade.SendNotification(BackAreaPressed); });
    facade.Register<RoutineRunnerMediator>();
    facade.Register<ViewManagerMediator>();
    facade.Register<WindowSynchronizerMediator>();
    facade.Register<OnBackAreaPressedCommand>();
    facade.Register<CurrentClosableWindowStackProxy>();
    facade.Register<PopupsQueueProxy>();
    facade.Register<OverdrawReductionProxy>();
}

GameTest::GameTest(HeadlessWindow::Output output) : SceneTest(output) {
    options.device = {.home = home.path(), .language = "en", .now = DateTime::Parse("2026-03-02T12:00:00Z"), .seed = 1};
    options.content = BuildFolder() / "content";
    options.live = SourceFolder() / "content/live/quiet.json";
    // The application is looked up at each use, so the verbs reach the game of the latest
    // `Launch`; before the first one there is none.
    AddGameVerbs(driver, [this]() -> Application& { return *application; });
}

// Reads `options` anew, so changes made between two calls take effect, and the old game is
// destroyed before the next is built.
void GameTest::Launch() {
    application.reset();
    application.emplace(options);
}

}  // namespace moonvale::test
