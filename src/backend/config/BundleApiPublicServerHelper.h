#pragma once

#include "backend/config/Broadcasts.h"
#include "backend/config/ConfigServerDataProxy.h"
#include "backend/content/PackageListing.h"
#include "backend/net/KelRequestResult.h"

namespace moonvale {

/// The calls of the configuration, broadcast and package-listing services. All throw when they fail.
class BundleApiPublicServerHelper {
public:
    using ConfigProxy = Checked<ConfigServerDataProxy>;

    static constexpr std::string_view baseGlobalConfigServerUrl = "/mv/conf";

    /// Sets the configuration roots (scheme and host, no trailing slash), before the configuration proxy is registered.
    static void Configure(std::vector<std::string> configServers);
    static const std::vector<std::string>& configServers();

    static std::vector<std::string> GetConfigServerUrlsForPlatform(std::string target, const std::string& environment,
                                                                   const std::string& version);
    /// Asks every root at once; the first document to arrive wins.
    static Task<ConfigServerData> GetConfig(std::string target, std::string environment, std::string version);
    /// None, after a warning, instead of a failure.
    static Task<std::optional<ConfigServerData>> TryGetConfig(std::string uri);

    static Task<WbcClientBroadcastList> GetBroadcasts(ConfigProxy configProxy);
    static Task<WbcClientBroadcastList> GetPersonalizedMessages(ConfigProxy configProxy, std::string orvToken);
    static Task<VelOk> ConsumeMessageOrBroadcastId(ConfigProxy configProxy, std::string orvToken,
                                                   std::vector<std::string> consumedIds);

    /// The current version of each package, and where it lies.
    static Task<KelDtoServer2ClientBundles> GetBundlesData(ConfigProxy configProxy, std::vector<std::string> bundleIds);

private:
    static std::string GetBroadcastsUrl(const std::string& base) { return base + "/getBroadcasts"; }
    static std::string GetPersonalizedMessagesUrl(const std::string& base) { return base + "/getPersonalizedMessages"; }
    static std::string ConsumeMessageOrBroadcastUrl(const std::string& base) {
        return base + "/consumeMessageOrBroadcastId";
    }
    /// The first base it is given holds from then on.
    static const std::string& GetChangedBundlesUrl(const std::string& base);
};

}  // namespace moonvale
