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

    /// Handles events as they arrive until `done` answers true, for at most `seconds`.
    static void ProcessEventsFor(double seconds, const std::function<bool()>& done);
    /// Has a waiting `ProcessEventsFor` ask its `done` again. Safe from any thread.
    static void Interrupt();
};

}  // namespace moonvale
