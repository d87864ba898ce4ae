#pragma once

#include <string>
#include <string_view>

namespace moonvale {

/// A small key-value store outside the data folder. Every change is written at once; once the player's data is
/// erased, nothing is written for the rest of the run.
class Preferences {
public:
    static bool HasKey(std::string_view key);
    static int GetInt(std::string_view key, int fallback = 0);
    static void SetInt(std::string_view key, int value);
    static std::string GetString(std::string_view key, std::string_view fallback = {});
    static void SetString(std::string_view key, std::string_view value);
    static void DeleteKey(std::string_view key);
    /// Deletes the store's file.
    static void Erase();
};

}  // namespace moonvale
