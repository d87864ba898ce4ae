#pragma once

#include <filesystem>
#include <optional>

#include "platform/packages/PackageArchive.h"

namespace moonvale {

/// One version of a package.
struct CachedAssetBundle {
    std::string name;
    std::string hash;

    /// For a name and a hash from outside. Throws `std::invalid_argument` unless both are well formed.
    static CachedAssetBundle Parse(std::string name, std::string hash);

    /// The assets in `bytes`. Throws `DamagedPackage` unless the bytes are this very version.
    std::vector<PackedAsset> Unpack(std::string_view bytes) const;
};

/// The packages on the device, by name and hash. Made on the main thread, it may then be used on any. A malformed name
/// is never held.
class PackageCache {
public:
    PackageCache();

    /// None when the version is not held. A damaged entry is dropped.
    std::optional<std::vector<PackedAsset>> Open(const CachedAssetBundle& version) const;

    /// Keeps bytes that `version.Unpack` has accepted, in place of the other versions of the name.
    /// False when they could not be written.
    bool Store(const CachedAssetBundle& version, std::string_view bytes) const;

    /// Hashes, in a fixed order.
    std::vector<std::string> GetCachedVersions(const std::string& name) const;

    /// Also removes the packages named below `name`.
    void ClearAllCachedVersions(const std::string& name) const;
    bool ClearCache() const;

private:
    std::optional<std::filesystem::path> FileOf(const CachedAssetBundle& version) const;

    std::filesystem::path folder_;
};

}  // namespace moonvale
