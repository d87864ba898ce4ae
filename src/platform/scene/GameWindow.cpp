#include "platform/scene/GameWindow.h"

#include <QQuickWindow>
#include <QScreen>
#include <QTimer>
#include <ctime>

#include "platform/Log.h"
#include "platform/async/EventLoop.h"
#include "platform/async/FrameLoop.h"
#include "platform/scene/Scene.h"

namespace moonvale {
namespace {

/// Unlike the steady clock, it runs on while the device sleeps, as the countdown to the next key must.
double SecondsSinceBoot() {
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

}  // namespace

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
    const auto report = [](Signal<bool>& signal, bool& known, bool now) {
        if (std::exchange(known, now) != now)
            RunGuarded([&] { signal.Emit(now); });
    };

    QTimer timer;
    QObject::connect(qApp, &QGuiApplication::applicationStateChanged, &timer, [&](Qt::ApplicationState state) {
        report(Scene::focusChanged(), hasFocus, state == Qt::ApplicationActive);
        report(Scene::pauseChanged(), isPaused, state == Qt::ApplicationSuspended || state == Qt::ApplicationHidden);
    });

    double lastFrame = SecondsSinceBoot();
    QObject::connect(&timer, &QTimer::timeout, [&] {
        const double now = SecondsSinceBoot();
        FrameLoop::Step(now - std::exchange(lastFrame, now));
        if (Scene::isQuitting())
            QGuiApplication::exit();
    });
    timer.setTimerType(Qt::PreciseTimer);
    timer.start(1000 / targetFrameRate);
    parts_->window.show();
    QGuiApplication::exec();

    // Closing the window is leaving the game, which is when it saves.
    report(Scene::focusChanged(), hasFocus, false);
}

}  // namespace moonvale
