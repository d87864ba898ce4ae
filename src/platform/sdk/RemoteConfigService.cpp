/*
 * Keeps three layers of configuration: the stored record of the last fetch, the active values that
 * readers see, and the defaults behind them. LoadAsync fills the record from the cache file and
 * activates it. FetchAsync updates the record from the server but leaves the active values alone
 * until ActivateFetched copies them over. File and JSON work runs in the background on copies, so
 * members are touched only between the awaits.
 */
#include "platform/sdk/RemoteConfigService.h"

#include "platform/Log.h"
#include "platform/async/FrameLoop.h"
#include "platform/device/Device.h"
#include "platform/device/Files.h"
#include "platform/http/HttpRequest.h"
#include "platform/packages/PackageArchive.h"

namespace moonvale {
namespace {

std::string configuredServer;

std::filesystem::path StoredFile() { return Device::cachePath() / "remote-config.json"; }

}  // namespace

void RemoteConfigService::Configure(std::string server) { configuredServer = std::move(server); }

RemoteConfigService::RemoteConfigService() : server_(configuredServer) {}

Task<> RemoteConfigService::LoadAsync() {
    // The flag is set before the first suspension, so a second call returns at once even while the
    // first is still reading.
    if (std::exchange(isLoaded_, true))
        co_return;
    stored_ = co_await RunInBackground([file = StoredFile()] {
        try {
            return FromJsonText<Stored>(ReadFile(file));
        } catch (const std::runtime_error&) {
            // The empty record has the status Pending, which keeps FetchAsync from taking its
            // early return.
            return Stored{};
        }
    });
    ActivateFetched();
}

Task<std::optional<std::string>> RemoteConfigService::CheckAndFixDependenciesAsync() { co_return std::nullopt; }

Task<std::string> RemoteConfigService::GetInstallationTokenAsync(bool) {
    co_return PackageArchive::Hash("installation " + Device::uniqueIdentifier());
}

std::vector<std::string> RemoteConfigService::keys() const {
    Values all = defaults_;
    all.insert(active_.begin(), active_.end());
    std::vector<std::string> keys;
    for (const auto& entry : all)
        keys.push_back(entry.first);
    return keys;
}

// A remote value hides the default of the same key; with neither, the result is an empty text
// marked Static.
ConfigValue RemoteConfigService::GetValue(const std::string& key) const {
    if (const auto remote = active_.find(key); remote != active_.end())
        return {remote->second, ConfigValue::Source::Remote};
    if (const auto fallback = defaults_.find(key); fallback != defaults_.end())
        return {fallback->second, ConfigValue::Source::Default};
    return {};
}

Task<> RemoteConfigService::FetchAsync(TimeSpan cacheLifetime, ConfigSettings settings) {
    // The larger of the two limits counts: with a lifetime of zero and a minimum interval of
    // 60'000 ms, a success 30 seconds old is reused. A negative age, after the clock was set back,
    // fetches again, and so does a record from another server, whose zero date makes it very old.
    const TimeSpan age = Device::UtcNow() - fetchTime();
    if (lastStatus() == LastFetchStatus::Success && age >= TimeSpan() &&
        age < std::max(cacheLifetime, TimeSpan::FromMilliseconds(settings.minimumFetchIntervalInMilliseconds)))
        co_return;

    HttpRequest request(HttpRequest::Method::Get, server_ + "/remoteConfig");
    co_await request.Send(settings.fetchTimeoutInMilliseconds / 1000);
    try {
        if (!request.state().isSuccess())
            throw CirraneException(request.state().error);
        Values values = co_await RunInBackground(
            [body = request.state().body] { return FromJson<Values>(ParseJson(body).at("values")); });
        // The record is replaced only after the whole body has been parsed, so a bad response
        // leaves the earlier values and fetch time in place.
        stored_ = {server_, Device::UtcNow(), LastFetchStatus::Success, "", std::move(values)};
    } catch (const std::exception& failure) {
        stored_.lastStatus = LastFetchStatus::Failure;
        stored_.failureReason = failure.what();
    }
    // Both outcomes are saved before the failure is thrown. The handler above cannot do this
    // itself, since co_await is not allowed inside a catch block.
    co_await SaveAsync();
    if (lastStatus() == LastFetchStatus::Failure)
        throw CirraneException("The remote configuration could not be fetched: " + failureReason());
}

// The exchange yields the old active values, which are compared with the new ones. It takes a copy
// because SaveAsync still needs the stored values.
bool RemoteConfigService::ActivateFetched() { return std::exchange(active_, Values(stored_.values)) != stored_.values; }

Task<> RemoteConfigService::SaveAsync() const {
    const std::optional<std::string> failure =
        co_await RunInBackground([file = StoredFile(), stored = stored_]() -> std::optional<std::string> {
            try {
                WriteFileAtomically(file, ToJsonText(stored));
                return std::nullopt;
            } catch (const std::system_error& failure) {
                return failure.what();
            }
        });
    if (failure)
        EngineLog::Warning(*failure);
}

}  // namespace moonvale
