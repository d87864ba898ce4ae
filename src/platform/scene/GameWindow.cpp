/*
 * Opens the game's window with its scene and runs the application's event loop until the window
 * closes or the scene quits. While it runs, changes of the application's state become focus and
 * pause signals, and the frame timer steps the game. After the loop ends, a loss of focus is
 * reported if none was before.
 */
#include "platform/scene/GameWindow.h"

#include <QQuickWindow>
#include <QScreen>
#include <QTimer>

#include "platform/Log.h"
#include "platform/async/EventLoop.h"
#include "platform/async/FrameLoop.h"
#include "platform/async/FrameTimer.h"
#include "platform/scene/Scene.h"

namespace moonvale {

// The scene is built on the window, so the window comes first and is destroyed last.
struct GameWindow::Parts {
    QQuickWindow window;
    Scene scene{window};
};

GameWindow::GameWindow() {
    // Items draw themselves from game state, which belongs to the main thread.
    qputenv("QSG_RENDER_LOOP", "basic");
    EventLoop::Start(Display::Window);
    parts_ = std::make_unique<Parts>();

    auto& window = parts_->window;
    const double height = std::min<double>(window.screen()->availableSize().height() * 0.9, Scene::ReferenceSize.y);
    window.setTitle("Moonvale");
    window.setMinimumSize({240, 420});
    window.resize(qRound(height * Scene::ReferenceSize.x / Scene::ReferenceSize.y), qRound(height));
}

GameWindow::~GameWindow() = default;

void GameWindow::Run(int targetFrameRate) {
    bool hasFocus = true;
    bool isPaused = false;
    // The new value is stored before the signal goes out, so a repeated state is dropped. While
    // the frame loop is held, the signal is posted to it instead.
    const auto report = [](Signal<bool>& signal, bool& known, bool now) {
        if (std::exchange(known, now) == now)
            return;
        if (FrameLoop::isHeld())
            FrameLoop::Post([&signal, now] { signal.Emit(now); });
        else
            RunGuarded([&] { signal.Emit(now); });
    };

    // Serves as the connection's context: its destruction on return disconnects the handler before
    // the captured flags go.
    QTimer timer;
    QObject::connect(qApp, &QGuiApplication::applicationStateChanged, &timer, [&](Qt::ApplicationState state) {
        report(Scene::focusChanged(), hasFocus, state == Qt::ApplicationActive);
        report(Scene::pauseChanged(), isPaused, state == Qt::ApplicationSuspended || state == Qt::ApplicationHidden);
    });

    const FrameTimer frames(targetFrameRate, [] {
        if (Scene::isQuitting())
            QGuiApplication::exit();
    });
    parts_->window.show();
    QGuiApplication::exec();

    // Closing the window is leaving the game, which is when it saves.
    report(Scene::focusChanged(), hasFocus, false);
}

}  // namespace moonvale
