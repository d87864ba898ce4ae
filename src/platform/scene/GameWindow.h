#pragma once

#include <memory>

namespace moonvale {

/// The real, resizable window with its scene. It redraws only when something has changed.
class GameWindow {
public:
    GameWindow();
    ~GameWindow();

    /// Steps the frame loop in real time until the window is closed or the game quits.
    void Run(int targetFrameRate);

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

}  // namespace moonvale
