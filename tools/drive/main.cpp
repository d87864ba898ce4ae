/*
 * Plays one script from a file or standard input against the game, and reports through the exit
 * code: 0 for success or requested help, 2 for a missing script, 1 for any standard exception.
 */
#include <fstream>
#include <iostream>

#include "app/Application.h"
#include "driver/Driver.h"
#include "driver/GameVerbs.h"

int main(int argc, char** argv) {
    using namespace moonvale;
    try {
        const auto options = LaunchOptions::Parse({argv, argv + argc}, true);
        if (options.isOnDisplay)
            Application::PrepareWindow(options);
        HeadlessWindow window(options.width, options.height,
                              options.isOnDisplay ? HeadlessWindow::Output::Display : HeadlessWindow::Output::Picture);
        Driver driver(window);
        std::optional<Application> application;
        // The getter refers to the optional while it is still empty. This holds because verbs run
        // only in `driver.Run`, after `emplace`; it also lets the help list the game's verbs
        // without starting the game.
        AddGameVerbs(driver, [&]() -> Application& { return *application; });
        if (options.wantsHelp || options.script.empty()) {
            std::cout << "Plays Moonvale on a virtual clock, without a display unless told.\n\n"
                      << "Usage: moonvale-drive [options] SCRIPT    (\"-\" reads standard input)\n"
                      << LaunchOptions::Help(true) << "\nA script's lines:\n"
                      << driver.Help();
            return options.wantsHelp ? 0 : 2;
        }

        // For "-" this open may fail without harm, as the stream is then not used.
        std::ifstream file(options.script);
        if (options.script != "-" && !file)
            throw std::runtime_error("cannot read " + options.script);
        application.emplace(options);
        driver.Run(options.script == "-" ? std::cin : file);
        return 0;
    } catch (const std::exception& failure) {
        std::cerr << "moonvale-drive: " << failure.what() << '\n';
        return 1;
    }
}
