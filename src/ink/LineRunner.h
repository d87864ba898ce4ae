#pragma once

#include "ink/Limits.h"
#include "ink/State.h"

namespace moonvale::ink {

/// Runs a story to the end of its next line, which is then the state's output.
///
/// A line break is not final until it is known that no glue follows, so the story runs on past it and is then wound
/// back. If it meets choices or its end first, it stays there: they are known together with the line before them.
/// A fault in the script ends the story and throws `Error`.
/// The script fails as an endless loop when it exceeds the limits' work or is still running at `deadline`.
void RunLine(const Program& program, State& state, const Limits& limits,
             std::chrono::steady_clock::time_point deadline);

}  // namespace moonvale::ink
