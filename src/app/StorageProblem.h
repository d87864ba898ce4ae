#pragma once

#include <filesystem>

namespace moonvale {

/// What the game shows in place of itself when it cannot keep the player's progress: which folder fails, in the
/// player's language, and a button that closes the game. Needs only the library of shipped texts and the scene.
void ShowStorageProblem(const std::filesystem::path& library, const std::filesystem::path& folder);

}  // namespace moonvale
