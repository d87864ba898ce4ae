#pragma once

#include "backend/net/KelRequestResult.h"
#include "backend/net/WebRequest.h"

namespace moonvale {

/// A request that has failed for good.
class WebRequestException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// What a package download yields.
struct AssetBundleRequestResult {
    explicit AssetBundleRequestResult(const IWebRequest& request)
        : IsSuccess(request.state().isSuccess()),
          IsLoadedFromCache(IsSuccess && request.state().responseCode == 0),
          AssetBundle(IsSuccess ? request.GetAssetBundle() : nullptr),
          DownloadedBytes(request.state().downloadedBytes) {}

    bool IsSuccess;
    bool IsLoadedFromCache;
    AssetBundlePtr AssetBundle;
    std::uint64_t DownloadedBytes;
};

/// How the game talks to its servers. Every operation is retried, and throws "No internet" when the device turns out
/// to be offline between two attempts.
class IWebClient : public Owner {
public:
    using ProgressCallback = std::function<void(const std::string& bundleId, float progress)>;

    virtual void SetDownloadProgressCallback(ProgressCallback callback) = 0;
    /// Aborts the attempt in flight; the download then ends without a package and without an exception.
    virtual void CancelBundleRequest(const std::string& bundleId) = 0;

    /// `bundleUrlAlt` may be empty. Throws `WebRequestException`.
    virtual Task<AssetBundleRequestResult> GetAssetBundleAsync(std::string bundleId, std::string bundleUrl,
                                                               CachedAssetBundle cachedBundleInfo,
                                                               std::string bundleUrlAlt) = 0;
    /// With `ignoreFailure`, failed attempts are not logged. Throws `WebRequestException`.
    virtual Task<std::string> GetStringAsync(std::string requestUrl, bool ignoreFailure) = 0;

    /// Throws `WebRequestException`, also for an answer without a record, or `JsonError`.
    template <class T>
    Task<T> PostFormDataAndReturnAsData(std::string requestUrl, MultipartFormDataContent requestContent) {
        const WebRequestPtr request = co_await PostFormDataTo(requestUrl, std::move(requestContent));
        const Json answer = request->state().body.empty() ? Json() : ParseJson(request->state().body);
        if (answer.is_null())
            throw WebRequestException("Empty response from " + requestUrl);
        co_return FromJson<T>(answer);
    }

    /// A failure is a result, also an answer that is not JSON; only "No internet" throws.
    template <class T>
    Task<KelRequestResult<T>> PostFormDataAndReturnAsResult(std::string requestUrl,
                                                            MultipartFormDataContent requestContent) {
        co_return ParseResponseResult<T>(*co_await PostRepeating(std::move(requestUrl), std::move(requestContent)));
    }

protected:
    /// The last attempt of a POST, whatever it ended with.
    virtual Task<WebRequestPtr> PostRepeating(std::string requestUrl, MultipartFormDataContent content) = 0;
    /// The attempt that succeeded.
    virtual Task<WebRequestPtr> PostFormDataTo(std::string requestUrl, MultipartFormDataContent content) = 0;

private:
    template <class T>
    static KelRequestResult<T> ParseResponseResult(const IWebRequest& request) {
        T answer{};
        if (auto error = ReadAnswer(request.state(), [&](const Json& json) { ReadJson(json, answer); }))
            return std::move(*error);
        return answer;
    }

    static std::optional<KelServerError> ReadAnswer(const HttpState& state,
                                                    const std::function<void(const Json&)>& read);
};

/// Holds the one client of the process.
class ServerClient {
public:
    static IWebClient& Get();

    /// Starts afresh with a client whose reachability probe asks these addresses.
    static void Configure(std::vector<std::string> internetConnectionCheckAddresses);
};

}  // namespace moonvale
