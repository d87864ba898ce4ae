/*
 * Brings asset bundles into memory and remembers them by name, so that later calls can hand them
 * out without loading again. EnsureLatestVersions asks for a listing of the wanted names, then
 * downloads the entries in batches, and the Load methods look the results up in
 * probablyLoadedAssetBundles_. The environment chooses between the local and the public server.
 * Separately, the bundles shipped with the game are copied into the cache, and a public download
 * of such a bundle waits for its copy first. A file of pending copies lets the next start resume
 * where this one stopped.
 */
#include "backend/content/RuntimeAssetManagementHelperProxy.h"

#include "backend/config/BundleApiPublicServerHelper.h"
#include "backend/content/BundleApiLocalServerHelper.h"
#include "backend/content/LoadingProgressTrackerProxy.h"
#include "backend/net/WebClient.h"
#include "frame/common/CollectionExtensions.h"
#include "frame/common/StringExtensions.h"
#include "frame/common/Tolva.h"
#include "platform/device/Files.h"

namespace moonvale {
namespace {

using Downloads = std::vector<Task<std::uint64_t>>;

// Takes the tasks by value so that the coroutine owns them while it is suspended. An empty list
// gives 0.
Task<std::uint64_t> TotalBytes(Downloads downloads) {
    co_await WhenAll(downloads);
    std::uint64_t bytes = 0;
    for (const auto& download : downloads)
        bytes += download.Result();
    co_return bytes;
}

}  // namespace

RuntimeAssetManagementHelperProxy::RuntimeAssetManagementHelperProxy(Facade& facade, std::string environment)
    : Proxy(facade, Name), environment_(std::move(environment)) {
    // The tracker must be registered before this proxy is built, as it is looked up only here.
    // Without it bundles still load, but the bar gets no download progress from the client.
    if (const auto tracker = GetLoadingProgressTrackerProxy.IfRegistered(facade))
        ServerClient::Get().SetDownloadProgressCallback(
            tracker->Guard([tracker = tracker.get()](const std::string& id, float progress) {
                tracker->SetLoadingProgress(id, progress);
            }));
    else
        Tolva::LogError(
            "Cannot set download progress callback to web client because LoadingProgressTrackerProxy proxy is not "
            "registered",
            LogChannels::Bundles);
}

// Makes the named bundles available and returns the bytes downloaded and the seconds taken. The
// time starts after the listing has arrived, so it covers the downloads alone. Bundles that are
// already loaded or come from the local server add no bytes. A name that the server lacks ends the
// call with an exception, unless containsOptionals is set; then it is passed over silently.
Task<DownloadResult> RuntimeAssetManagementHelperProxy::EnsureLatestVersions(std::vector<std::string> bundleIds,
                                                                             BundleCallback asyncCallbackBetweenFiles,
                                                                             bool containsOptionals) {
    const ConfigServerData config = co_await GetConfigServerDataProxy(facade)->GetServerData();
    const KelDtoServer2ClientBundles listing = co_await GetBundlesData(std::move(bundleIds));

    const double start = FrameLoop::realTime();
    std::uint64_t bytes = 0;
    Downloads pending;
    for (const KelDtoServer2ClientBundle& entry : listing.bundleList) {
        if (entry.ServerContains()) {
            // A full batch is awaited as a whole before the next one begins. If the limit were 4,
            // ten bundles would go as 4, 4 and 2, the last batch being awaited after the loop. The
            // exchange leaves `pending` empty and ready for reuse.
            if (pending.size() == MaxParallelDownloads)
                bytes += co_await TotalBytes(std::exchange(pending, {}));
            pending.push_back(DownloadAndSaveAssetBundle(asyncCallbackBetweenFiles, config, entry));
        } else if (!containsOptionals) {
            Tolva::LogError("Bundle " + entry.id() + " does not exist on server", LogChannels::Bundles);
            throw BundleNotFoundException("Non existing asset bundle: " + entry.id());
        }
    }
    bytes += co_await TotalBytes(std::move(pending));
    co_return DownloadResult{bytes, static_cast<float>(FrameLoop::realTime() - start)};
}

Task<std::uint64_t> RuntimeAssetManagementHelperProxy::DownloadAndSaveAssetBundle(BundleCallback callback,
                                                                                  ConfigServerData config,
                                                                                  KelDtoServer2ClientBundle entry) {
    // Refers into `entry`, which is a by-value parameter and so lives as long as the coroutine.
    const std::string& name = entry.id();
    std::uint64_t bytes = 0;
    // A bundle that is still loaded is used as it stands, without comparing its hash with the
    // listing. The callback runs for it all the same.
    if (!FindLive(name)) {
        const auto version = CachedAssetBundle::Parse(name, entry.bundle.hash);
        AssetBundlePtr bundle;
        if (environment_ == AssetBundleEnvironment::Local) {
            bundle = co_await BundleApiLocalServerHelper::GetAssetBundleAsync(entry.urlSuffix, version);
        } else {
            // On the first start, what the game ships would otherwise be downloaded while it is being copied.
            co_await WhenEmbeddedBundleCached(name);
            const std::string path = "/" + entry.bundle.platform + "/" + entry.urlSuffix;
            // Both roots share one path. A missing alternative root is passed as an empty string,
            // not as a path without a server.
            const AssetBundleRequestResult result = co_await ServerClient::Get().GetAssetBundleAsync(
                name, config.bundleCloudRoot + path, version,
                config.bundleCloudRootAlt.empty() ? "" : config.bundleCloudRootAlt + path);
            bundle = result.AssetBundle;
            bytes = result.DownloadedBytes;
        }
        // A null bundle is not entered in the map, since FindLive dereferences the entry it finds.
        // The callback is skipped as well.
        if (!bundle)
            co_return bytes;
        probablyLoadedAssetBundles_[name] = bundle;
    }
    // Runs after the map is updated, so the callback can already fetch the bundle with
    // GetAssetBundleOrNull.
    if (callback)
        co_await callback(name);
    co_return bytes;
}

// Never starts a load. Null has two causes, told apart in the log: the name was never entered in
// the map, or its bundle has been unloaded since.
AssetBundlePtr RuntimeAssetManagementHelperProxy::GetAssetBundleOrNull(const std::string& bundleId) const {
    AssetBundlePtr bundle = FindLive(bundleId);
    if (!probablyLoadedAssetBundles_.contains(bundleId))
        Tolva::LogWarning("Loading " + bundleId + " which wasn't loaded yet.", LogChannels::Bundles);
    else if (!bundle)
        Tolva::LogWarning(
            "Trying to load " + bundleId +
                " which was unloaded (this is probably OK if you're checking for whether it's loaded or not'",
            LogChannels::Bundles);
    return bundle;
}

// Unloading a bundle does not remove its map entry, so presence alone proves nothing and isLoaded
// decides.
AssetBundlePtr RuntimeAssetManagementHelperProxy::FindLive(const std::string& bundleId) const {
    const auto found = probablyLoadedAssetBundles_.find(bundleId);
    return found != probablyLoadedAssetBundles_.end() && found->second->isLoaded() ? found->second : nullptr;
}

Task<AssetBundlePtr> RuntimeAssetManagementHelperProxy::LoadAndReturnBundle(std::string bundleName) {
    co_await EnsureLatestVersion(bundleName);
    co_return GetAssetBundleOrNull(bundleName);
}

// The result has one element for each name, in the same order, so callers may match them by index.
// An optional bundle that the server lacks is null in its place.
Task<std::vector<AssetBundlePtr>> RuntimeAssetManagementHelperProxy::LoadAndReturnBundles(
    bool containsOptional, std::vector<std::string> bundleNames) {
    co_await EnsureLatestVersions(bundleNames, {}, containsOptional);
    std::vector<AssetBundlePtr> bundles;
    bundles.reserve(bundleNames.size());
    for (const std::string& name : bundleNames)
        bundles.push_back(GetAssetBundleOrNull(name));
    co_return bundles;
}

// Works without the server's listing: a live bundle is returned at once, otherwise the first
// version that PackageCache lists is loaded. Nothing cached gives null quietly, while a standard
// exception on the way is logged and also becomes null.
Task<AssetBundlePtr> RuntimeAssetManagementHelperProxy::LoadLastCachedVersionOrNull(std::string bundleName) {
    if (AssetBundlePtr bundle = FindLive(bundleName))
        co_return bundle;
    try {
        const std::vector<std::string> versions = PackageCache().GetCachedVersions(bundleName);
        if (versions.empty())
            co_return nullptr;
        const WebRequestPtr request = WebRequest::GetAssetBundle("", {bundleName, versions.front()});
        co_await request->SendWebRequest();
        if (!request->state().isSuccess())
            throw WebRequestException(request->state().error);
        co_return probablyLoadedAssetBundles_[bundleName] = request->GetAssetBundle();
    } catch (const std::exception& failure) {
        Tolva::LogError(fmt::format("Cannot load assetbundle from cache {}: {}\n", bundleName, failure.what()));
    }
    co_return nullptr;
}

void RuntimeAssetManagementHelperProxy::CancelBundleLoading(const std::string& bundleId) {
    ServerClient::Get().CancelBundleRequest(bundleId);
}

void RuntimeAssetManagementHelperProxy::CancelBundlesLoading(const std::vector<std::string>& bundleIds) {
    for (const std::string& bundleId : bundleIds)
        CancelBundleLoading(bundleId);
}

// The local server is asked with platform and names; the public helper receives the configuration
// proxy and the bare names.
Task<KelDtoServer2ClientBundles> RuntimeAssetManagementHelperProxy::GetBundlesData(std::vector<std::string> bundleIds) {
    if (environment_ == AssetBundleEnvironment::Local)
        return BundleApiLocalServerHelper::GetBundlesData(GetBundlesInfo(bundleIds));
    return BundleApiPublicServerHelper::GetBundlesData(GetConfigServerDataProxy(facade), std::move(bundleIds));
}

KelDtoClientBundlesInfo RuntimeAssetManagementHelperProxy::GetBundlesInfo(
    const std::vector<std::string>& bundleIds) const {
    return ToDtoClientBundles(bundleIds, GetConfigServerDataProxy(facade)->currentPlatform());
}

// Finishes once the copies are listed and their tasks created, not once they are done. The task is
// kept in a member before it is awaited, so that WhenEmbeddedBundleCached can wait for the same
// listing.
Task<> RuntimeAssetManagementHelperProxy::CacheEmbeddedBundles(std::filesystem::path pending) {
    embeddedBundlesListed_ = StartCopyingEmbeddedBundles(std::move(pending));
    co_await embeddedBundlesListed_;
}

Task<> RuntimeAssetManagementHelperProxy::StartCopyingEmbeddedBundles(std::filesystem::path pending) {
    auto hashes = co_await BundleApiLocalServerHelper::GetEmbeddedBundlesHashMapAsync();
    if (hashes.empty())
        Tolva::LogWarning("embeddedHashMap is null or empty");
    // An existing file narrows the work to the names in it: with a, b and c shipped and only b in
    // the file, just b is copied. A file without names leaves nothing to copy. With no file,
    // everything is copied.
    if (!pending.empty() && std::filesystem::exists(pending)) {
        const std::vector<std::string> names = Split(ReadFile(pending), "\n");
        OrderedMap<std::string> left;
        for (const auto& [name, hash] : hashes)
            if (Contains(names, name))
                left.emplace(name, std::string(hash));
        hashes = std::move(left);
    }
    pendingCopiesFile_ = std::move(pending);
    pendingCopies_.clear();
    for (const auto& [name, hash] : hashes)
        pendingCopies_.push_back(name);
    // Written before the first copy starts, so that an interrupted run leaves a complete list of
    // what remains.
    WritePendingCopies();
    // Walks `hashes` and not pendingCopies_, from which CacheEmbeddedBundle erases. Each task is
    // kept by name so that a download can wait for just its own bundle.
    for (const auto& [name, hash] : hashes)
        embeddedBundleCopies_[name] = CacheEmbeddedBundle(
            name, WebRequest::GetAssetBundleFromFile(BundleApiLocalServerHelper::GetLocalStreamingBundlePath(name),
                                                     CachedAssetBundle::Parse(name, hash)));
}

// Waits for the listing first, because until then a missing map entry does not prove that no copy
// is coming. A bundle with no copy task returns right after that.
Task<> RuntimeAssetManagementHelperProxy::WhenEmbeddedBundleCached(std::string bundleId) const {
    // A failed copy only means that the package is downloaded.
    co_await WhenAny(std::vector{embeddedBundlesListed_});
    if (const auto copy = embeddedBundleCopies_.find(bundleId); copy != embeddedBundleCopies_.end())
        co_await WhenAny(std::vector{copy->second});
}

Task<> RuntimeAssetManagementHelperProxy::CacheEmbeddedBundle(std::string bundleId, WebRequestPtr request) {
    // Registered while it runs so that AbortCacheEmbeddedBundles can reach it.
    cacheEmbeddedBundleRequests_.push_back(request);
    co_await request->SendWebRequest();
    std::erase(cacheEmbeddedBundleRequests_, request);
    // Only success takes the name off the pending list; a failed or aborted copy stays there and
    // is tried again at the next start. An abort is deliberate and is not logged.
    if (const HttpState& state = request->state(); state.isSuccess()) {
        std::erase(pendingCopies_, bundleId);
        WritePendingCopies();
    } else if (state.error != HttpState::Aborted) {
        Tolva::LogWarning("Cannot cache " + request->url() + ": " + state.error, LogChannels::Bundles);
    }
}

// Rewrites the whole list, one name per line, in the form that StartCopyingEmbeddedBundles splits
// again: b and c pending give "b\nc\n". When all is copied the file remains, but empty, which
// tells the next start that nothing is left. Without a path nothing is recorded.
void RuntimeAssetManagementHelperProxy::WritePendingCopies() const {
    if (pendingCopiesFile_.empty())
        return;
    std::string text;
    for (const std::string& name : pendingCopies_)
        text += name + "\n";
    // Without the marker the next start copies them all again, which costs time and loses nothing.
    try {
        WriteFileAtomically(pendingCopiesFile_, text);
    } catch (const std::exception& failure) {
        Tolva::LogWarning(std::string("The copies of the shipped packages cannot be recorded: ") + failure.what(),
                          LogChannels::Bundles);
    }
}

void RuntimeAssetManagementHelperProxy::AbortCacheEmbeddedBundles() {
    // The member is emptied first, because an aborted request can resume CacheEmbeddedBundle,
    // which erases from that same vector and would upset a loop over it.
    for (const WebRequestPtr& request : std::exchange(cacheEmbeddedBundleRequests_, {}))
        request->Abort();
}

}  // namespace moonvale
