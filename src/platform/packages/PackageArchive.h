#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace moonvale {

/// Bytes that are not the package they should be.
class DamagedPackage : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// One asset as a package stores it.
struct PackedAsset {
    static constexpr std::string_view Text = "text", Picture = "sprite", Audio = "audio";

    std::string name;
    /// One of the three constants, or the name of a record.
    std::string type;
    std::string data;
};

/// The file format of docs/packages.md. Any thread may use it.
namespace PackageArchive {

/// What one package may hold once unpacked; a package that would unpack to more is damaged.
inline constexpr std::size_t MaxUnpackedBytes = 64 << 20;

/// Equal assets give equal bytes.
std::string Write(const std::vector<PackedAsset>& assets);

/// Throws `DamagedPackage`.
std::vector<PackedAsset> Read(std::string_view bytes);

/// The 128-bit content hash in hexadecimal.
std::string Hash(std::string_view bytes);

}  // namespace PackageArchive

}  // namespace moonvale
