#pragma once

#include <functional>

namespace moonvale {

enum class Display {
    /// A real window.
    Window,
    /// No display: pictures are drawn in software, and only on request.
    None,
};

/// The toolkit's event loop, which carries network answers and input between frames.
class EventLoop {
public:
    /// Starts the toolkit. Later calls do nothing.
    static void Start(Display display);

    /// Handles the events that have arrived.
    static void ProcessEvents();

    /// Handles events until no outside work is left, so that a virtual clock may move on.
    static void WaitForOutsideWork();

    /// Takes what other threads send to the main thread, such as the network's answers, within a millisecond of its
    /// arrival, until `done` answers true, for at most `seconds`. Nothing else is handled meanwhile, so that a window
    /// still draws only in its frames.
    static void TakeAnswersFor(double seconds, const std::function<bool()>& done);
};

}  // namespace moonvale
