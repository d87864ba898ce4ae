/*
 * Starts Xvfb as a child process, learns through a pipe which display number it chose, and points
 * `DISPLAY` at it.
 */
#include "support/VirtualDisplay.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <string>

namespace moonvale::test {

VirtualDisplay::VirtualDisplay() {
    std::array<int, 2> ends{};
    if (pipe(ends.data()) != 0)
        return;
    server_ = fork();
    if (server_ == 0) {
        close(ends[0]);
        const auto end = std::to_string(ends[1]);
        execlp("Xvfb", "Xvfb", "-displayfd", end.c_str(), "-screen", "0", "750x1334x24", nullptr);
        // Reached only if Xvfb could not be started; `_exit` skips the exit handlers copied from
        // the parent.
        _exit(127);
    }
    // With this end closed, a child that dies early makes `read` return 0 instead of blocking.
    close(ends[1]);
    std::string number;
    for (char digit = 0; read(ends[0], &digit, 1) == 1 && digit != '\n';)
        number += digit;
    close(ends[0]);
    if (!number.empty())
        setenv("DISPLAY", (':' + number).c_str(), 1);
    isUp_ = !number.empty();
}

VirtualDisplay::~VirtualDisplay() {
    if (server_ > 0) {
        kill(server_, SIGTERM);
        waitpid(server_, nullptr, 0);
    }
}

}  // namespace moonvale::test
