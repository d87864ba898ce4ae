#pragma once

#include <string>
#include <string_view>

namespace moonvale {

struct GZip {
    static std::string Compress(std::string_view bytes);
    /// Throws `std::runtime_error` unless `bytes` is a whole gzip stream.
    static std::string Decompress(std::string_view bytes);
};

}  // namespace moonvale
