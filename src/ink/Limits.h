#pragma once

#include <chrono>
#include <cstddef>

namespace moonvale::ink {

/// Bounds that turn a runaway script into an error. The defaults are far beyond what a real story needs.
struct Limits {
    /// Work for one line: an instruction counts one, and copying or scanning counts by its size.
    std::size_t workPerLine = 20'000'000;
    /// Nested functions, tunnels or threads, and values waiting on the evaluation stack.
    std::size_t depth = 20'000;
    /// Wall time for one line, for work that is slow without being much, such as text that keeps growing.
    std::chrono::steady_clock::duration timePerLine = std::chrono::seconds(1);
};

}  // namespace moonvale::ink
