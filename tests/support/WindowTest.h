#pragma once

#include "app/Application.h"
#include "driver/Driver.h"
#include "support/FrameTest.h"

namespace moonvale::test {

/// A scene with a driver. Time passes through `Wait`, `Await` and the script's own lines alike.
class SceneTest : public FrameTest {
protected:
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
    GameTest();

    /// Starts the game with `options`; a second call is a restart on the same home.
    void Launch();

    LaunchOptions options;
    std::optional<Application> application;
};

}  // namespace moonvale::test
