/*
 * Keeps packages as files on the device, each in a folder named after its package, with '@' and
 * the hash as the file name. `FileOf` turns a version into that path and refuses malformed names
 * and hashes before the disk is touched. `Open` checks the bytes against the hash each time it
 * reads them. What changes the folder does so under one mutex shared by all caches.
 */
#include "platform/packages/PackageCache.h"

#include <mutex>

#include "platform/device/Device.h"
#include "platform/device/Files.h"
#include "platform/packages/PackageName.h"

namespace moonvale {
namespace {

/// Starts the file name of a version; no part of a package name can.
constexpr char VersionMark = '@';

/// A shipped package may be copied while the same one is downloaded, or while the cache is cleared.
std::mutex changing;

}  // namespace

CachedAssetBundle CachedAssetBundle::Parse(std::string name, std::string hash) {
    // Hashes are compared as text, so "AB12" must become "ab12" to match. Other characters stay as
    // they are and fail the check below.
    std::ranges::transform(hash, hash.begin(), [](char c) { return c >= 'A' && c <= 'F' ? char(c - 'A' + 'a') : c; });
    if (!IsPackageName(name) || !IsPackageHash(hash))
        throw std::invalid_argument("Not a package name and hash: " + name + ", " + hash);
    return {std::move(name), std::move(hash)};
}

std::vector<PackedAsset> CachedAssetBundle::Unpack(std::string_view bytes) const {
    if (PackageArchive::Hash(bytes) != hash)
        throw DamagedPackage("The package " + name + " does not match its hash");
    return PackageArchive::Read(bytes);
}

PackageCache::PackageCache() : folder_(Device::cachePath() / "packages") {}

std::optional<std::vector<PackedAsset>> PackageCache::Open(const CachedAssetBundle& version) const {
    const auto file = FileOf(version);
    std::error_code ignored;
    // With an error code `exists` does not throw, and a file that cannot be examined counts as not
    // held.
    if (!file || !exists(*file, ignored))
        return std::nullopt;
    try {
        return version.Unpack(ReadFile(*file));
    } catch (const std::runtime_error&) {
        const std::scoped_lock lock(changing);
        remove_all(*file, ignored);
        return std::nullopt;
    }
}

bool PackageCache::Store(const CachedAssetBundle& version, std::string_view bytes) const {
    const auto file = FileOf(version);
    if (!file)
        return false;
    const std::scoped_lock lock(changing);
    try {
        // The new version is written before the others are removed, so a failed write leaves the
        // old ones in place.
        WriteFileAtomically(*file, bytes);
        // `GetCachedVersions` takes no lock, and must not: the mutex is held here and is not
        // recursive.
        for (const std::string& hash : GetCachedVersions(version.name))
            if (hash != version.hash)
                remove(file->parent_path() / (VersionMark + hash));
        return true;
    } catch (const std::system_error&) {
        return false;
    }
}

std::vector<std::string> PackageCache::GetCachedVersions(const std::string& name) const {
    std::vector<std::string> hashes;
    if (std::error_code missing; IsPackageName(name))
        for (const auto& entry : std::filesystem::directory_iterator(folder_ / name, missing))
            if (const std::string file = entry.path().filename();
                file[0] == VersionMark && IsPackageHash(file.substr(1)))
                hashes.push_back(file.substr(1));
    std::ranges::sort(hashes);
    return hashes;
}

void PackageCache::ClearAllCachedVersions(const std::string& name) const {
    const std::scoped_lock lock(changing);
    // An empty name would stand for the whole cache folder; the check turns it away.
    if (std::error_code ignored; IsPackageName(name))
        remove_all(folder_ / name, ignored);
}

bool PackageCache::ClearCache() const {
    const std::scoped_lock lock(changing);
    std::error_code failure;
    remove_all(folder_, failure);
    // A folder that does not exist is no failure, so clearing an empty cache gives true.
    return !failure;
}

std::optional<std::filesystem::path> PackageCache::FileOf(const CachedAssetBundle& version) const {
    if (!IsPackageName(version.name) || !IsPackageHash(version.hash))
        return std::nullopt;
    return folder_ / version.name / (VersionMark + version.hash);
}

}  // namespace moonvale
