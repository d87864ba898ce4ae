/*
 * Runs the game in a real window: reads the options, opens window and sound, builds the
 * Application and returns 1 with a message if an exception gets this far.
 */
#include <iostream>

#include "app/Application.h"
#include "app/MainController.h"
#include "platform/audio/AudioOutput.h"
#include "platform/scene/GameWindow.h"

int main(int argc, char** argv) {
    using namespace moonvale;
    try {
        const auto options = LaunchOptions::Parse({argv, argv + argc}, false);
        if (options.wantsHelp) {
            std::cout << "Moonvale, an interactive-story game.\n\nUsage: moonvale [options]\n"
                      << LaunchOptions::Help(false);
            return 0;
        }
        // Must precede the window, whose scene graph it chooses.
        Application::PrepareWindow(options);
        GameWindow window;
        AudioOutput::UseDevice();
        // Declared after the window, so it is destroyed first.
        const Application application(options);
        window.Run(MainController::TargetFrameRate);
        return 0;
    } catch (const std::exception& failure) {
        std::cerr << "moonvale: " << failure.what() << '\n';
        return 1;
    }
}
