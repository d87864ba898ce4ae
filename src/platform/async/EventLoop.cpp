#include "platform/async/EventLoop.h"

#include <QAbstractEventDispatcher>
#include <QGuiApplication>
#include <QTimer>
#include <thread>

#include "platform/async/FrameLoop.h"
#include "platform/text/Faces.h"

namespace moonvale {

void EventLoop::Start(Display display) {
    if (QCoreApplication::instance())
        return;
    if (display == Display::None) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qputenv("QT_QUICK_BACKEND", "software");
    }
    Faces::UseOwn();
    static char name[] = "moonvale";
    static char* arguments[] = {name, nullptr};
    static int count = 1;
    new QGuiApplication(count, arguments);  // Lives as long as the process, and Qt keeps the pointer.
}

void EventLoop::ProcessEvents() {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void EventLoop::WaitForOutsideWork() {
    ProcessEvents();
    while (FrameLoop::hasOutsideWork()) {
        std::this_thread::sleep_for(std::chrono::microseconds(100));
        ProcessEvents();
    }
}

void EventLoop::ProcessEventsFor(double seconds, const std::function<bool()>& done) {
    using Clock = std::chrono::steady_clock;
    const auto end = Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
    // Wakes the wait at its end, if nothing else has.
    QTimer timer;
    timer.setSingleShot(true);
    timer.setTimerType(Qt::PreciseTimer);
    timer.start(std::max(0, static_cast<int>(std::ceil(seconds * 1000))));
    while (!done() && Clock::now() < end)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

void EventLoop::Interrupt() {
    if (auto* const dispatcher = QAbstractEventDispatcher::instance(QCoreApplication::instance()->thread()))
        dispatcher->wakeUp();
}

}  // namespace moonvale
