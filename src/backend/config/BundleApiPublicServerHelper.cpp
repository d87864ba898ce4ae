/*
 * Builds the addresses and forms for the configuration, broadcast and package-listing calls and
 * sends them through the shared ServerClient. Configure sets the process-wide roots, which
 * GetConfig turns into one request each. The other calls first await the configuration document
 * from the proxy, take their service's base address from it, and post a form that starts with the
 * client version. A failure to get the document therefore ends them before anything is posted.
 */
#include "backend/config/BundleApiPublicServerHelper.h"

#include <fmt/format.h>

#include "backend/net/WebClient.h"
#include "platform/Log.h"
#include "platform/http/HttpRequest.h"

namespace moonvale {
namespace {

std::vector<std::string> roots;
std::string changedBundlesUrl;

MultipartFormDataContent FormFor(const ConfigServerDataProxy& configProxy) {
    return MultipartFormDataContent().ClientVersion(configProxy.prettifiedVersion());
}

}  // namespace

// Replaces the roots for the whole process. The cached listing address is dropped too, since it
// was built from a document that the former roots may have served.
void BundleApiPublicServerHelper::Configure(std::vector<std::string> configServers) {
    roots = std::move(configServers);
    HttpRequest::TrustServers(roots);
    changedBundlesUrl.clear();
}

const std::vector<std::string>& BundleApiPublicServerHelper::configServers() { return roots; }

// The path puts the version before the environment, the reverse of the parameter order: target
// "Android", environment "live" and version "1.0.0" give the root followed by
// "/mv/conf/ANDROID/1.0.0/live".
std::vector<std::string> BundleApiPublicServerHelper::GetConfigServerUrlsForPlatform(std::string target,
                                                                                     const std::string& environment,
                                                                                     const std::string& version) {
    // The classic locale keeps the path the same whatever language the device uses.
    std::ranges::transform(target, target.begin(), [](char c) { return std::toupper(c, std::locale::classic()); });
    std::vector<std::string> urls;
    urls.reserve(roots.size());
    for (const std::string& root : roots)
        urls.push_back(fmt::format("{}{}/{}/{}/{}", root, baseGlobalConfigServerUrl, target, version, environment));
    return urls;
}

Task<ConfigServerData> BundleApiPublicServerHelper::GetConfig(std::string target, std::string environment,
                                                              std::string version) {
    std::vector<Task<std::optional<ConfigServerData>>> fetches;
    for (const std::string& url : GetConfigServerUrlsForPlatform(target, environment, version))
        fetches.push_back(TryGetConfig(url));
    while (!fetches.empty()) {
        // WhenAny yields the index of a fetch that has ended. One that ended with no document is
        // erased and the rest are awaited again: with three roots, if the second fails first, the
        // next round waits for the first and third. With no roots, or once all have failed, the
        // loop ends and the throw below is reached.
        const auto ended = fetches.begin() + static_cast<std::ptrdiff_t>(co_await WhenAny(fetches));
        if (auto document = ended->Result())
            co_return std::move(*document);
        fetches.erase(ended);
    }
    throw std::runtime_error("Couldn't load config from all available uris");
}

// Turns every standard exception into an empty result, so that one bad root cannot end GetConfig
// while another may still answer.
Task<std::optional<ConfigServerData>> BundleApiPublicServerHelper::TryGetConfig(std::string uri) {
    try {
        const std::string text = co_await ServerClient::Get().GetStringAsync(uri, true);
        auto document = FromJsonText<std::optional<ConfigServerData>>(text);
        // Kept for the whole process, a document without them would leave the game with nowhere to go.
        if (document && (document->bundleApiServer.empty() || document->bundleCloudRoot.empty()))
            throw std::runtime_error("The document names no package service or content server");
        // The servers named by the document are registered before it is returned, because callers
        // send their next requests to them. A document rejected above registers nothing.
        if (document)
            HttpRequest::TrustServers({document->bundleApiServer, document->bundleCloudRoot,
                                       document->bundleCloudRootAlt, document->promoApiServer, document->syncApiServer,
                                       document->wbcApiServer, document->testerLogServer});
        co_return document;
    } catch (const std::exception& failure) {
        EngineLog::Warning(
            fmt::format("Caught exception while trying to get server config from uri {}\n{}", uri, failure.what()));
    }
    co_return std::nullopt;
}

Task<WbcClientBroadcastList> BundleApiPublicServerHelper::GetBroadcasts(ConfigProxy configProxy) {
    // This is a copy held by the coroutine, so the address stays valid while the post is under
    // way, even if the proxy loads another document.
    const ConfigServerData config = co_await configProxy->GetServerData();
    co_return co_await ServerClient::Get().PostFormDataAndReturnAsData<WbcClientBroadcastList>(
        GetBroadcastsUrl(config.wbcApiServer), FormFor(*configProxy));
}

Task<WbcClientBroadcastList> BundleApiPublicServerHelper::GetPersonalizedMessages(ConfigProxy configProxy,
                                                                                  std::string orvToken) {
    const ConfigServerData config = co_await configProxy->GetServerData();
    co_return co_await ServerClient::Get().PostFormDataAndReturnAsData<WbcClientBroadcastList>(
        GetPersonalizedMessagesUrl(config.wbcApiServer), FormFor(*configProxy).TextParameter("orvToken", orvToken));
}

// The ids travel as one text field holding a JSON array, so "a" and "b" become ["a","b"].
Task<VelOk> BundleApiPublicServerHelper::ConsumeMessageOrBroadcastId(ConfigProxy configProxy, std::string orvToken,
                                                                     std::vector<std::string> consumedIds) {
    const ConfigServerData config = co_await configProxy->GetServerData();
    co_return co_await ServerClient::Get().PostFormDataAndReturnAsData<VelOk>(
        ConsumeMessageOrBroadcastUrl(config.wbcApiServer), FormFor(*configProxy)
                                                               .RequestId()
                                                               .TextParameter("orvToken", orvToken)
                                                               .TextParameter("consumedIds", ToJsonText(consumedIds)));
}

Task<KelDtoServer2ClientBundles> BundleApiPublicServerHelper::GetBundlesData(ConfigProxy configProxy,
                                                                             std::vector<std::string> bundleIds) {
    const ConfigServerData config = co_await configProxy->GetServerData();
    // Uses the current platform and not configPlatform, so an override changes which configuration
    // document is fetched but not which platform's packages are asked for.
    const std::string wanted = ToJsonText(ToDtoClientBundles(bundleIds, configProxy->currentPlatform()));
    co_return co_await ServerClient::Get().PostFormDataAndReturnAsData<KelDtoServer2ClientBundles>(
        GetChangedBundlesUrl(config.bundleApiServer), FormFor(*configProxy).ClientBundles(wanted));
}

// The address is built once and then returned by reference from process-wide storage. After a call
// with base A, a call with base B still returns A's address until Configure clears it.
const std::string& BundleApiPublicServerHelper::GetChangedBundlesUrl(const std::string& base) {
    if (changedBundlesUrl.empty())
        changedBundlesUrl = base + "/public/getChangedPublishedBundles";
    return changedBundlesUrl;
}

}  // namespace moonvale
