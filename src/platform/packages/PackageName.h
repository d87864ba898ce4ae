#pragma once

#include <algorithm>
#include <string_view>

namespace moonvale {

/// Whether `name` can name a package: parts of letters, digits, '_', '-' and '.', joined by '/'. No part is empty or
/// starts with a dot, so such a name never leads out of the folder that it is appended to.
constexpr bool IsPackageName(std::string_view name) {
    char previous = '/';
    for (char c : name) {
        const bool plain =
            (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
        if (!plain && !((c == '.' || c == '/') && previous != '/'))
            return false;
        previous = c;
    }
    return previous != '/' && name.size() <= 200;
}

/// Whether `text` is a 128-bit hash as packages spell it: 32 lower-case hexadecimal digits.
constexpr bool IsPackageHash(std::string_view text) {
    return text.size() == 32 &&
           std::ranges::all_of(text, [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

}  // namespace moonvale
