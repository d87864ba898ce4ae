/*
 * Creates the Qt application once and then drives its event queue by hand: one pass, passes until
 * no outside work is left, or just calls queued from other threads up to a deadline.
 */
#include "platform/async/EventLoop.h"

#include <QGuiApplication>
#include <thread>

#include "platform/async/FrameLoop.h"
#include "platform/text/Faces.h"

namespace moonvale {

void EventLoop::Start(Display display) {
    if (QCoreApplication::instance())
        return;
    if (display == Display::None) {
        // Qt reads these while it starts, so they must be set before the application is
        // constructed.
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
    // processEvents leaves deferred deletions pending, so they are sent separately.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void EventLoop::WaitForOutsideWork() {
    ProcessEvents();
    while (FrameLoop::hasOutsideWork()) {
        std::this_thread::sleep_for(std::chrono::microseconds(100));
        ProcessEvents();
    }
}

void EventLoop::TakeAnswersFor(double seconds, const std::function<bool()>& done) {
    using Clock = std::chrono::steady_clock;
    const auto end = Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
    for (;;) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
        const auto now = Clock::now();
        // Tested after a delivery, so even zero seconds delivers once. With 0.4 ms left, the sleep
        // below lasts about 0.4 ms, not 1.
        if (done() || now >= end)
            return;
        std::this_thread::sleep_for(std::min<Clock::duration>(end - now, std::chrono::milliseconds(1)));
    }
}

}  // namespace moonvale
