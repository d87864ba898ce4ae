/*
 * Sends requests to the servers, repeats those whose failure may pass, and turns final failures
 * into exceptions or results. The public calls hand a creator to GetResponseRepeatingAsync, which
 * makes a fresh request per attempt and has GetResponseResultAsync watch it to its end. Between
 * attempts WaitBeforeRetry pauses and may find out whether the device is online. Failure counts of
 * the two package addresses, kept across calls, decide which one an attempt uses.
 */
#include "backend/net/WebRequestClient.h"

#include <fmt/format.h>

#include "frame/common/Tolva.h"
#include "frame/hub/Facade.h"
#include "platform/sdk/CrashReporter.h"

namespace moonvale {
namespace {

constexpr int PollMilliseconds = 100;
constexpr int ProbeTimeout = 10;

}  // namespace

// A request that is not done, because watching it broke off with an exception, counts as a network
// error and so can be repeated.
WebRequestResult::WebRequestResult(WebRequestPtr request)
    : Request(std::move(request)),
      error(Request->state().error),
      isHttpError(Request->state().isHttpError),
      isNetworkError(Request->state().isNetworkError || !Request->state().isDone),
      responseCode(Request->state().responseCode) {}

WebRequestClient::WebRequestClient(std::shared_ptr<IRequestDelayManager> requestDelayManager,
                                   std::shared_ptr<IWebRequestFactory> webRequestFactory,
                                   std::vector<std::string> internetConnectionCheckAddresses)
    : requestDelayManager_(std::move(requestDelayManager)),
      webRequestFactory_(std::move(webRequestFactory)),
      internetConnectionCheckAddresses_(std::move(internetConnectionCheckAddresses)) {}

void WebRequestClient::SetDownloadProgressCallback(ProgressCallback callback) {
    downloadProgressCallback_ = std::move(callback);
}

void WebRequestClient::CancelBundleRequest(const std::string& bundleId) {
    // The map holds weak pointers: for an attempt that has been released, nothing happens.
    if (const auto found = cancelableRequests_.find(bundleId); found != cancelableRequests_.end())
        if (const WebRequestPtr request = found->second.lock())
            request->Abort();
}

Task<AssetBundleRequestResult> WebRequestClient::GetAssetBundleAsync(std::string bundleId, std::string bundleUrl,
                                                                     CachedAssetBundle cachedBundleInfo,
                                                                     std::string bundleUrlAlt) {
    // Progress is reported by package name, but a request knows just its URL, so both addresses
    // are mapped to the name.
    if (bundleIdsForURLs_.emplace(bundleUrl, bundleId).second && !bundleUrlAlt.empty())
        bundleIdsForURLs_.emplace(bundleUrlAlt, bundleId);

    const auto creatorFor = [&](const std::string& url) -> RequestCreator {
        // The creators refer to this coroutine's own parameters, which live until the awaited
        // attempts are over.
        return [&] { return webRequestFactory_->CreateAssetBundleWebRequest(url, cachedBundleInfo); };
    };
    const WebRequestResult result = co_await GetResponseRepeatingAsync(
        creatorFor(bundleUrl), bundleUrlAlt.empty() ? nullptr : creatorFor(bundleUrlAlt), bundleId);
    cancelableRequests_.erase(bundleId);
    ExceptionIfNotSuccess(result);
    co_return AssetBundleRequestResult(*result.Request);
}

Task<std::string> WebRequestClient::GetStringAsync(std::string requestUrl, bool ignoreFailure) {
    const WebRequestResult result = co_await GetResponseRepeatingAsync(
        [&] { return webRequestFactory_->CreateSimpleWebRequest(requestUrl); }, {}, {}, ignoreFailure);
    ExceptionIfNotSuccess(result);
    co_return result.Request->state().body;
}

Task<WebRequestPtr> WebRequestClient::PostRepeating(std::string requestUrl, MultipartFormDataContent content) {
    // Each attempt sends the same content, so a request id in it stays the same across repeats.
    const WebRequestResult result = co_await GetResponseRepeatingAsync(
        [&] { return webRequestFactory_->CreateWebRequestWithFormData(requestUrl, content); });
    co_return result.Request;
}

Task<WebRequestPtr> WebRequestClient::PostFormDataTo(std::string requestUrl, MultipartFormDataContent content) {
    const WebRequestPtr request = co_await PostRepeating(std::move(requestUrl), std::move(content));
    ExceptionIfNotSuccess(WebRequestResult(request));
    co_return request;
}

Task<WebRequestResult> WebRequestClient::GetResponseRepeatingAsync(RequestCreator createWebRequest,
                                                                   RequestCreator createWebRequestAlt,
                                                                   std::string cancellationId, bool ignoreFailure) {
    bool serverAnswered = false;
    for (int attemptsMade = 0;; ++attemptsMade) {
        if (attemptsMade > 0)
            co_await WaitBeforeRetry(attemptsMade, serverAnswered);

        const bool usesAlt = createWebRequestAlt && ShouldUseAltCdn(attemptsMade);
        const WebRequestPtr request = usesAlt ? createWebRequestAlt() : createWebRequest();
        // Replaced on each attempt, so that a cancellation reaches the request now in flight.
        if (!cancellationId.empty())
            cancelableRequests_[cancellationId] = request;
        request->timeout = RequestTimeout;
        WebRequestResult result = co_await GetResponseResultAsync(request);
        if (!IsRequestShouldBeRepeated(result))
            co_return result;
        serverAnswered = result.isHttpError;

        if (!ignoreFailure) {
            Tolva::LogWarning(fmt::format("[Attempt {}] {} Error: '{}' Response code: {}\nUrl: {}", attemptsMade + 1,
                                          DefaultErrorLogMsg, result.error, result.responseCode, request->url()));
            if (createWebRequestAlt)
                ++(usesAlt ? altCdnFailedRequests_ : defaultCdnFailedRequests_);
        }
        // The last failure is returned, not thrown, and without a further pause: a POST may want
        // it as a result.
        if (attemptsMade + 1 == MaxRequestAttempts)
            co_return result;
    }
}

Task<> WebRequestClient::WaitBeforeRetry(int attemptsMade, bool serverAnswered) {
    const Task<> delay = requestDelayManager_->Wait(requestDelayManager_->CalculateNextRetryDelayTime(attemptsMade));
    // A server that answered with an error is reached, and is given the whole pause to mend itself.
    if (serverAnswered) {
        co_await delay;
        co_return;
    }
    // Whichever ends first decides. A probe that finds the network ends the pause early; one that
    // finds none gives up the whole request; if the pause ends first, the next attempt goes out
    // without knowing.
    const CompletionSource<> first;
    const Task<bool> probe = CheckInternetAsync();
    delay.WhenDone([first] { first.TrySetResult(); });
    probe.WhenDone([first] { first.TrySetResult(); });
    co_await first.task();
    if (probe.done() && !probe.Result())
        throw std::runtime_error("No internet");
}

bool WebRequestClient::ShouldUseAltCdn(int attemptsMade) const {
    // While failures are balanced, every second repeat tries the other address: `attemptsMade` 2
    // and 4 use it, 0, 1 and 3 do not. Once the default address has failed more often by the
    // threshold, even first attempts use the alternative, until its own failures narrow the gap.
    if (defaultCdnFailedRequests_ - altCdnFailedRequests_ < FailsDifferenceToForceAltCdn)
        return attemptsMade >= 2 && attemptsMade % 2 == 0;
    Tolva::LogWarning(
        fmt::format("Sending request in forced alternative cdn mode. Defualt cdn fails = {}, alt cdn fails = {}",
                    defaultCdnFailedRequests_, altCdnFailedRequests_));
    return true;
}

Task<WebRequestResult> WebRequestClient::GetResponseResultAsync(WebRequestPtr request) {
    try {
        // Not awaited, so the loop can report progress and notice a hang while the request runs.
        const Task<> sending = request->SendWebRequest();
        const auto bundleId = bundleIdsForURLs_.find(request->url());
        double lastSignOfLife = FrameLoop::realTime();
        bool isHangReported = false;
        while (true) {
            // Asked anew on each pass, because a package request may answer from a different state
            // object than before.
            const HttpState& state = request->state();
            const bool isDone = state.isDone, hasProgress = state.downloadProgress != 0 || state.uploadProgress != 0;
            // A URL without an entry reports no progress. An ended request reports 1, even a
            // failed one.
            if (bundleId != bundleIdsForURLs_.end() && downloadProgressCallback_)
                downloadProgressCallback_(bundleId->second, isDone ? 1 : state.downloadProgress);
            if (isDone)
                break;

            if (hasProgress) {
                lastSignOfLife = FrameLoop::realTime();
            } else if (!isHangReported && FrameLoop::realTime() >= lastSignOfLife + RequestFreezeCheckTimeout) {
                // One report per attempt; the request itself goes on.
                isHangReported = true;
                EngineLog::Warning(
                    fmt::format("Request appears to be hanging after {} seconds, sending analytics event; url = {}",
                                RequestFreezeCheckTimeout, request->url()));
                Facade::GetInstance().SendNotification(RequestFreezeNotification, request->url());
            }
            // A launch is a chain of small requests; sitting out the interval after each would be most of its time.
            const Task<> interval = requestDelayManager_->Wait(PollMilliseconds);
            co_await WaitUntil([&] { return interval.done() || request->state().isDone; });
        }
    } catch (const std::exception& failure) {
        Tolva::LogError(failure.what());
        CrashReporter::LogException(failure);
    }
    co_return WebRequestResult(request);
}

Task<bool> WebRequestClient::CheckInternetAsync() {
    // Requests that fail at the same time share one probe; a new one starts when the last has
    // ended.
    if (checkInternetTask_.done())
        checkInternetTask_ = Probe();
    return checkInternetTask_;
}

Task<bool> WebRequestClient::Probe() {
    std::vector<Task<WebRequestResult>> checks;
    for (const std::string& address : internetConnectionCheckAddresses_) {
        // Sent directly, without repeats, since a repeat would itself wait for a probe.
        const WebRequestPtr request = WebRequest::Head(address);
        request->timeout = ProbeTimeout;
        checks.push_back(GetResponseResultAsync(request));
    }
    while (!checks.empty()) {
        const auto ended = checks.begin() + static_cast<std::ptrdiff_t>(co_await WhenAny(checks));
        if (const WebRequestResult result = ended->Result(); result.isSuccess() && result.responseCode == 200)
            co_return true;
        // An ended check must go, or WhenAny would pick it again at once.
        checks.erase(ended);
    }
    // Reached when no address answered with 200, and also when there are none to ask.
    co_return false;
}

// Repeats what may pass by itself: 503 and 408 are tried again, 404 is final. Without an HTTP
// error, a lost connection is repeated, but not a cancelled or refused request.
bool WebRequestClient::IsRequestShouldBeRepeated(const WebRequestResult& result) {
    if (result.isHttpError)
        return (result.responseCode >= 500 && result.responseCode <= 599) || result.responseCode == 408;
    return result.isNetworkError && !result.isAborted() && !result.Request->state().isRefused();
}

void WebRequestClient::ExceptionIfNotSuccess(const WebRequestResult& result) {
    // Cancelling is the caller's own wish, so it raises no exception; a cancelled download shows
    // as a result without a package.
    if (result.isSuccess() || result.isAborted())
        return;
    const IWebRequest& request = *result.Request;
    EngineLog::Error("Failed request url: " + request.url());
    throw WebRequestException(
        "Request failed to complete successfully." +
        (request.isPackageRequest() ? " Bundle failed to load" : " Server error message:\n" + request.state().body));
}

}  // namespace moonvale
