/*
 * Settles which servers the game talks to and gives their addresses to the clients that use them.
 * The launch options come first, then the CONFIG_SERVERS setting, and failing both, services are
 * started in this process. The clients are configured through static calls, so a Backend has to be
 * built before they are used.
 */
#include "backend/Backend.h"

#include "backend/config/BundleApiPublicServerHelper.h"
#include "backend/content/BundleApiLocalServerHelper.h"
#include "backend/net/WebClient.h"
#include "frame/common/StringExtensions.h"
#include "platform/device/Device.h"
#include "platform/packages/Resources.h"
#include "platform/sdk/RemoteConfigService.h"

namespace moonvale {
namespace {

// Empty pieces are dropped, so a blank setting gives an empty list and the caller falls back to
// its default.
std::vector<std::string> AddressesIn(std::string_view setting) {
    std::vector<std::string> addresses = Split(Device::Setting(setting), " ");
    std::erase(addresses, "");
    return addresses;
}

// Milliseconds since the Unix epoch by the device's clock, so the local services share the game's
// time, even a virtual one.
std::int64_t DeviceClock() {
    return (Device::UtcNow() - DateTime::UnixEpoch()).ticks() / TimeSpan::TicksPerMillisecond;
}

}  // namespace

Backend::Backend(BackendOptions options) {
    Resources::SetLibraryPath(options.content);
    // Fails at once on a wrong --content folder, before any service is started from it.
    if (!is_directory(Resources::libraryPath() / "resources"))
        throw std::runtime_error(Resources::libraryPath().string() + " is not a library made by moonvale-pack");

    std::vector<std::string> roots = options.servers.empty() ? AddressesIn("CONFIG_SERVERS") : options.servers;
    if (roots.empty()) {
        localServices_ =
            std::make_unique<server::LocalServices>(server::Options{.content = Resources::libraryPath(),
                                                                    .folder = Device::serverPath(),
                                                                    .live = options.live,
                                                                    .clock = DeviceClock,
                                                                    .recordRequests = options.recordRequests});
        roots.push_back(localServices_->url());
    }
    for (std::string& root : roots) {
        if (!root.starts_with("http://") && !root.starts_with("https://"))
            throw std::runtime_error("A server's address starts with http:// or https://, unlike '" + root + "'");
        if (root.ends_with('/'))
            root.pop_back();
    }

    // `front()` has to be read before the next line moves the list away.
    RemoteConfigService::Configure(roots.front());
    BundleApiPublicServerHelper::Configure(std::move(roots));
    std::vector<std::string> probes = AddressesIn("PROBE_ADDRESSES");
    if (probes.empty()) {
        // A server need not answer at its root, but every configuration server answers for the game's own document.
        const std::string platform = Device::platform() == RuntimePlatform::Android ? "Android" : "iOS";
        // Works only after Configure above, as the helper builds these from the roots.
        probes = BundleApiPublicServerHelper::GetConfigServerUrlsForPlatform(
            platform, AssetBundleEnvironment::Prod, platform + "|" + Device::applicationVersion());
    }
    ServerClient::Configure(std::move(probes));
}

// Throws when the servers came from the options or the setting, since none was started here.
server::LocalServices& Backend::localServices() const {
    if (!localServices_)
        throw std::runtime_error("The services run in another process");
    return *localServices_;
}

}  // namespace moonvale
