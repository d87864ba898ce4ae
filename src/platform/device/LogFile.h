#pragma once

#include <string>
#include <string_view>

namespace moonvale {

/// A file of time-stamped lines in the device's log folder, one of `Names`. One that has grown large is moved to
/// "NAME.1".
class LogFile {
public:
    static constexpr std::string_view Names[] = {"game.log", "analytics.jsonl", "crashes.log", "remote.log"};

    explicit LogFile(std::string name) : name_(std::move(name)) {}

    /// Never throws: a line that cannot be written is dropped.
    void Append(std::string_view line) const noexcept;
    /// Without the time stamp, for a line that has a format of its own.
    void AppendVerbatim(std::string_view line) const noexcept;

    /// Removes every file that the game keeps in the log folder, for they name the player's device. Once the player's
    /// data is erased, nothing is written there again.
    static void EraseAll();

private:
    std::string name_;
};

}  // namespace moonvale
