#pragma once

#include <locale>
#include <stdexcept>
#include <string>
#include <string_view>

namespace moonvale {

/// `text` in capitals, in every script that has them ("über" and "ÜBER" both become "ÜBER"), so that what a player
/// types can be compared with what a server was given, whatever the case of either. One letter becomes one letter:
/// "ß" stays as it is. Bytes that are not UTF-8 are kept.
inline std::string UpperCase(std::string_view text) {
    static const std::locale unicode = [] {
        try {
            return std::locale("C.UTF-8");
        } catch (const std::runtime_error&) {
            return std::locale::classic();
        }
    }();
    const auto& letters = std::use_facet<std::ctype<wchar_t>>(unicode);

    std::string upper;
    upper.reserve(text.size());
    const auto append = [&upper](char32_t point) {
        if (point < 0x80) {
            upper += static_cast<char>(point);
        } else if (point < 0x800) {
            upper += static_cast<char>(0xC0 | (point >> 6));
            upper += static_cast<char>(0x80 | (point & 0x3F));
        } else if (point < 0x10000) {
            upper += static_cast<char>(0xE0 | (point >> 12));
            upper += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
            upper += static_cast<char>(0x80 | (point & 0x3F));
        } else {
            upper += static_cast<char>(0xF0 | (point >> 18));
            upper += static_cast<char>(0x80 | ((point >> 12) & 0x3F));
            upper += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
            upper += static_cast<char>(0x80 | (point & 0x3F));
        }
    };
    for (size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at]);
        const size_t length = lead < 0x80           ? 1
                              : (lead >> 5) == 0x6  ? 2
                              : (lead >> 4) == 0xE  ? 3
                              : (lead >> 3) == 0x1E ? 4
                                                    : 0;
        char32_t point = length == 1 ? lead : length == 2 ? lead & 0x1F : length == 3 ? lead & 0x0F : lead & 0x07;
        bool whole = length != 0 && at + length <= text.size();
        for (size_t next = 1; whole && next < length; ++next) {
            const auto byte = static_cast<unsigned char>(text[at + next]);
            whole = (byte & 0xC0) == 0x80;
            point = (point << 6) | (byte & 0x3F);
        }
        const bool shortest = length == 1 || (length == 2 && point >= 0x80) || (length == 3 && point >= 0x800) ||
                              (length == 4 && point >= 0x10000 && point <= 0x10FFFF);
        if (!whole || !shortest || (point >= 0xD800 && point <= 0xDFFF)) {
            upper += text[at++];
            continue;
        }
        append(static_cast<char32_t>(letters.toupper(static_cast<wchar_t>(point))));
        at += length;
    }
    return upper;
}

}  // namespace moonvale
