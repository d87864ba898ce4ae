#pragma once

#include <string>

namespace moonvale {

class Driver;

/// Taps through dialogue until something else waits for the player: choices, a window, or the end of the chapter.
/// With `untilText`, it stops at the finished line that contains it, and fails when something else comes first.
void ReadStory(Driver& driver, const std::string& untilText);

}  // namespace moonvale
