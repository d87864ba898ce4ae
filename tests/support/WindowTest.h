#pragma once

#include "app/Application.h"
#include "driver/Driver.h"
#include "support/FrameTest.h"
#include "support/OwnProcess.h"
#include "support/VirtualDisplay.h"

namespace moonvale::test {

/// A scene with a driver. Time passes through `Wait`, `Await` and the script's own lines alike.
class SceneTest : public FrameTest {
protected:
    explicit SceneTest(HeadlessWindow::Output output = HeadlessWindow::Output::Picture)
        : FrameTest(output == HeadlessWindow::Output::Display ? Display::Window : Display::None),
          window(750, 1334, output) {}
    ~SceneTest() override;

    /// Runs driver lines; a line that fails fails the test.
    void Play(const std::string& script) { driver.Run(script); }
    void StepFrame() override { window.Step(); }

    HeadlessWindow window;
    Driver driver{window};
};

/// The window framework and the built-in texts, without the game.
class WindowTest : public SceneTest {
protected:
    WindowTest();
};

/// The whole game with its local services, for a test that also looks behind the screen.
class GameTest : public SceneTest {
protected:
    explicit GameTest(HeadlessWindow::Output output = HeadlessWindow::Output::Picture);

    /// Starts the game with `options`; a second call is a restart on the same home.
    void Launch();

    LaunchOptions options;
    std::optional<Application> application;
};

/// Its display is up before the game's window opens on it.
struct OnADisplay {
    OnADisplay() {
        if (!ranElsewhere)
            display.emplace();
    }

    /// Where the test ran in a process of its own, this one opens no display and the test's body returns at once.
    const bool ranElsewhere = RanInAProcessOfItsOwn();
    std::optional<VirtualDisplay> display;
};

/// The whole game in a window on a display of the test's own, drawn by OpenGL as a player's window is.
class GameOnADisplayTest : protected OnADisplay, public GameTest {
protected:
    GameOnADisplayTest() : GameTest(ranElsewhere ? HeadlessWindow::Output::Picture : HeadlessWindow::Output::Display) {}
};

}  // namespace moonvale::test
