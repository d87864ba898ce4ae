#pragma once

#include <compare>
#include <optional>
#include <string>
#include <string_view>

#include "platform/json/Record.h"

namespace moonvale {

struct Version {
    int major = 0;
    int minor = 0;
    int patch = 0;

    static const Version Default;

    /// Missing numbers are 0 and those after the third are ignored; anything but a number gives none.
    static std::optional<Version> FromString(std::string_view version);
    std::string ToString() const;

    constexpr std::strong_ordering operator<=>(const Version&) const = default;
    static constexpr bool IsGreaterThanOrEqual(Version baseVersion, Version version) { return version >= baseVersion; }
};
BOOST_DESCRIBE_STRUCT(Version, (), (major, minor, patch))

inline constexpr Version Version::Default{1, 0, 0};

}  // namespace moonvale
