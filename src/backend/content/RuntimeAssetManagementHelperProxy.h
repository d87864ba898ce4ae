#pragma once

#include "backend/content/PackageListing.h"
#include "frame/hub/Proxy.h"
#include "platform/packages/AssetBundle.h"

namespace moonvale {

class IWebRequest;
struct ConfigServerData;

/// The package service does not hold a package that is needed.
class BundleNotFoundException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct DownloadResult {
    std::uint64_t downloadedBytes = 0;
    float seconds = 0;
};

/// The one way to content packages: it obtains their current versions, through the cache, and keeps them open by name.
class RuntimeAssetManagementHelperProxy : public Proxy {
public:
    static constexpr std::string_view Name = "RuntimeAssetManagementHelperProxy";
    static constexpr std::size_t MaxParallelDownloads = 30;

    /// Awaited with a package's name as soon as that package is open.
    using BundleCallback = std::function<Task<>(std::string bundleId)>;

    /// `environment` is one of `AssetBundleEnvironment`.
    RuntimeAssetManagementHelperProxy(Facade& facade, std::string environment);

    /// Opens the current version of each package that is not open yet. Throws when one cannot be had, except that a
    /// cancelled download, and with `containsOptionals` a package that the service lacks, is merely left unopened.
    virtual Task<DownloadResult> EnsureLatestVersions(std::vector<std::string> bundleIds,
                                                      BundleCallback asyncCallbackBetweenFiles = {},
                                                      bool containsOptionals = false);
    Task<DownloadResult> EnsureLatestVersion(std::string bundleId) {
        return EnsureLatestVersions({std::move(bundleId)});
    }

    /// An open package; otherwise null, after a warning. It never downloads.
    virtual AssetBundlePtr GetAssetBundleOrNull(const std::string& bundleId) const;

    Task<AssetBundlePtr> LoadAndReturnBundle(std::string bundleName);
    Task<std::vector<AssetBundlePtr>> LoadAndReturnBundles(bool containsOptional, std::vector<std::string> bundleNames);
    /// Whatever version the device has, without the network. It never throws.
    Task<AssetBundlePtr> LoadLastCachedVersionOrNull(std::string bundleName);

    void CancelBundleLoading(const std::string& bundleId);
    void CancelBundlesLoading(const std::vector<std::string>& bundleIds);

    Task<KelDtoServer2ClientBundles> GetBundlesData(std::vector<std::string> bundleIds);
    KelDtoClientBundlesInfo GetBundlesInfo(const std::vector<std::string>& bundleIds) const;

    /// Starts copying the shipped packages into the cache: those that the file `pending` names, one a line, or all of
    /// them when there is no such file. From then on the file names those not yet copied, so that a copy that fails
    /// or is cut short is tried again by the next call; it is empty once all are copied. Without a file, nothing is
    /// kept.
    Task<> CacheEmbeddedBundles(std::filesystem::path pending = {});
    void AbortCacheEmbeddedBundles();

    const std::string& environment() const { return environment_; }

private:
    Task<std::uint64_t> DownloadAndSaveAssetBundle(BundleCallback callback, ConfigServerData config,
                                                   KelDtoServer2ClientBundle entry);
    /// Reads the list of shipped packages and starts copying each into the cache.
    Task<> StartCopyingEmbeddedBundles(std::filesystem::path pending);
    Task<> CacheEmbeddedBundle(std::string bundleId, std::shared_ptr<IWebRequest> request);
    void WritePendingCopies() const;
    /// Ends when no copy of this shipped package into the cache is under way.
    Task<> WhenEmbeddedBundleCached(std::string bundleId) const;
    AssetBundlePtr FindLive(const std::string& bundleId) const;

    std::string environment_;
    /// An entry stays when its package is unloaded, and then counts as absent.
    std::map<std::string, AssetBundlePtr> probablyLoadedAssetBundles_;
    std::vector<std::shared_ptr<IWebRequest>> cacheEmbeddedBundleRequests_;
    /// Ends, or fails, when the list of shipped packages has been read and each copy has started.
    Task<> embeddedBundlesListed_;
    std::map<std::string, Task<>> embeddedBundleCopies_;
    std::filesystem::path pendingCopiesFile_;
    std::vector<std::string> pendingCopies_;
};

inline constexpr Accessor<RuntimeAssetManagementHelperProxy> GetRuntimeAssetManagementHelperProxy;

}  // namespace moonvale
