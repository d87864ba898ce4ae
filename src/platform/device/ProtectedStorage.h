#pragma once

#include <string>

namespace moonvale {

/// Secrets, kept apart from the data folder: in the system's keychain, or in a file that only its owner can read where
/// no keychain answers or the player has chosen a home folder. Failures are logged, never thrown.
class ProtectedStorage {
public:
    /// Empty when there is none.
    static std::string Read(const std::string& entry);
    /// An empty secret removes the entry.
    static void Write(const std::string& entry, const std::string& secret);
};

}  // namespace moonvale
