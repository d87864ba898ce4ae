#pragma once

#include <array>

#include "backend/content/PackageListing.h"
#include "platform/packages/AssetBundle.h"
#include "platform/packages/PackageCache.h"

namespace moonvale {

/// Where packages come from. Only `Local` differs from the others: it reads the game's own folder.
struct AssetBundleEnvironment {
    static constexpr const char* Dev = "DEV";
    static constexpr const char* Prod = "PROD";
    static constexpr const char* Local = "LOCAL";
    static constexpr const char* RC = "RC";
    static constexpr const char* Test = "TEST";
    static constexpr std::array AvailableEnvironments{Local, Dev, Test, RC, Prod};
};

struct AssetBundlesPathProvider {
    static constexpr const char* PlatformSpecificAssetBundlesPath = "/assetbundles/android";

    /// The folder of the packages that come with the game.
    static std::string packagedBundlesPath();
};

/// Answers from the packages that come with the game what the package service and the content servers otherwise do.
class BundleApiLocalServerHelper {
public:
    static constexpr const char* BundleIdToCheckLocalBundlesExistence = "critically_minimum_client_version";

    /// Throws `std::invalid_argument` for what is not a package name.
    static std::string GetLocalStreamingBundlePath(const std::string& name);
    static std::string GetLocalStreamingBundleManifestPath(const std::string& name);

    /// Empty when there is no such file.
    static Task<std::string> GetStringAsync(std::string path);

    /// The hashes of the shipped packages by name; empty when there is no list.
    static Task<OrderedMap<std::string>> GetEmbeddedBundlesHashMapAsync();
    /// Skips, with an error, each malformed line and each package that is listed twice.
    static OrderedMap<std::string> ParseHashMap(std::string_view text);

    static std::string GetStreamingBundleHash(const std::string& manifest);
    /// Empty for a package without a manifest.
    static Task<std::string> GetLocalStreamingBundleHashAsync(std::string name);

    static Task<KelDtoServer2ClientBundles> GetBundlesData(KelDtoClientBundlesInfo wanted);
    /// Null when the file is not that version of the package.
    static Task<AssetBundlePtr> GetAssetBundleAsync(std::string urlSuffix, CachedAssetBundle version);
    static Task<bool> CheckLocalBundlesExist();
};

}  // namespace moonvale
