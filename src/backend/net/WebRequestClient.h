#pragma once

#include "backend/net/RequestDelayManager.h"
#include "backend/net/WebClient.h"
#include "frame/hub/Notification.h"

namespace moonvale {

/// A request has made no progress for a minute. The body is its URL.
inline constexpr Topic<std::string> RequestFreezeNotification{"RequestFreezeNotification"};

/// The outcome of one attempt.
struct WebRequestResult {
    explicit WebRequestResult(WebRequestPtr request);

    bool isSuccess() const { return !isHttpError && !isNetworkError; }
    bool isAborted() const { return error == HttpState::Aborted; }

    WebRequestPtr Request;
    std::string error;
    bool isHttpError;
    bool isNetworkError;
    std::int64_t responseCode;
};

/// The retry engine behind every request: back-off, raced against a reachability probe when no server answered, and a
/// change of server for packages.
class WebRequestClient final : public IWebClient {
public:
    static constexpr int MaxRequestAttempts = 5;
    static constexpr int RequestTimeout = 50;
    static constexpr double RequestFreezeCheckTimeout = 60;
    static constexpr int FailsDifferenceToForceAltCdn = 3;
    static constexpr std::string_view DefaultErrorLogMsg = "An error occurred when sending a web request";

    WebRequestClient(std::shared_ptr<IRequestDelayManager> requestDelayManager,
                     std::shared_ptr<IWebRequestFactory> webRequestFactory,
                     std::vector<std::string> internetConnectionCheckAddresses);

    void SetDownloadProgressCallback(ProgressCallback callback) override;
    void CancelBundleRequest(const std::string& bundleId) override;
    Task<AssetBundleRequestResult> GetAssetBundleAsync(std::string bundleId, std::string bundleUrl,
                                                       CachedAssetBundle cachedBundleInfo,
                                                       std::string bundleUrlAlt) override;
    Task<std::string> GetStringAsync(std::string requestUrl, bool ignoreFailure) override;

    /// One attempt, watched for progress. It never throws.
    Task<WebRequestResult> GetResponseResultAsync(WebRequestPtr request);

private:
    using RequestCreator = std::function<WebRequestPtr()>;

    Task<WebRequestPtr> PostRepeating(std::string requestUrl, MultipartFormDataContent content) override;
    Task<WebRequestPtr> PostFormDataTo(std::string requestUrl, MultipartFormDataContent content) override;

    Task<WebRequestResult> GetResponseRepeatingAsync(RequestCreator createWebRequest,
                                                     RequestCreator createWebRequestAlt = {},
                                                     std::string cancellationId = {}, bool ignoreFailure = false);
    /// After a failure that was no answer at all, the pause ends early once the probe finds the network.
    Task<> WaitBeforeRetry(int attemptsMade, bool serverAnswered);
    bool ShouldUseAltCdn(int attemptsMade) const;

    /// Callers that arrive while a probe runs share it.
    Task<bool> CheckInternetAsync();
    Task<bool> Probe();

    static bool IsRequestShouldBeRepeated(const WebRequestResult& result);
    static void ExceptionIfNotSuccess(const WebRequestResult& result);

    std::shared_ptr<IRequestDelayManager> requestDelayManager_;
    std::shared_ptr<IWebRequestFactory> webRequestFactory_;
    std::vector<std::string> internetConnectionCheckAddresses_;

    ProgressCallback downloadProgressCallback_;
    std::map<std::string, std::weak_ptr<IWebRequest>> cancelableRequests_;
    std::map<std::string, std::string> bundleIdsForURLs_;
    int defaultCdnFailedRequests_ = 0;
    int altCdnFailedRequests_ = 0;
    Task<bool> checkInternetTask_;
};

}  // namespace moonvale
