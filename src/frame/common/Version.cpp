/*
 * Reads a version from dotted text and writes it back as three numbers.
 */
#include "frame/common/Version.h"

#include <fmt/format.h>

#include "frame/common/StringExtensions.h"

namespace moonvale {

std::optional<Version> Version::FromString(std::string_view version) {
    const auto parts = Split(version, ".");
    std::array<int, 3> numbers{};
    // "1.2" leaves the last number 0 and gives 1.2.0; in "1.2.3.x" the fourth part is never
    // parsed, so it cannot fail.
    for (std::size_t index = 0; index < std::min(parts.size(), numbers.size()); ++index) {
        const auto number = ParseInt(parts[index]);
        if (!number)
            return std::nullopt;
        numbers[index] = *number;
    }
    return Version{numbers[0], numbers[1], numbers[2]};
}

std::string Version::ToString() const { return fmt::format("{}.{}.{}", major, minor, patch); }

}  // namespace moonvale
