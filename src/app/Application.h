#pragma once

#include <memory>

#include "app/LaunchOptions.h"
#include "backend/Backend.h"
#include "platform/Signal.h"

namespace moonvale {

class MainController;

/// One run of the game in the current scene, be it in a real window or under the driver. Where the game cannot write
/// its folders, the run is only a window that says so.
class Application {
public:
    explicit Application(const LaunchOptions& options);
    /// Before the window opens: sets up the device, whose settings and cache choose the scene graph that draws it.
    static void PrepareWindow(const LaunchOptions& options);
    ~Application();

    Backend& backend() { return *backend_; }

private:
    Subscription crashReports_;
    std::optional<Backend> backend_;
    std::shared_ptr<MainController> mainController_;
};

}  // namespace moonvale
