#pragma once

#include <filesystem>

#include "platform/async/Task.h"

namespace moonvale {

/// What the game shows in place of itself when it cannot keep the player's progress: which folder fails, in the
/// player's language, and a button that closes the game. Needs only the library of shipped texts and the scene.
void ShowStorageProblem(const std::filesystem::path& library, const std::filesystem::path& folder);

/// Tells the player of a running game that a folder cannot be written, so that nothing they do will be kept, once the
/// lobby or the first chapter stands.
Task<> WarnThatProgressIsNotKept(std::filesystem::path folder);

}  // namespace moonvale
