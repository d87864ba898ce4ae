#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/async/Task.h"

namespace moonvale {

struct FormSection {
    std::string name;
    std::string data;
    bool isBinary = false;
};

/// How far a request has come, and what it ended with.
struct HttpState {
    static constexpr std::string_view Aborted = "Request aborted", TimedOut = "Request timeout";
    /// Answers that are refused rather than lost, so that asking again would only get the same.
    static constexpr std::string_view TooLarge = "Answer too large", TooSlow = "Answer too slow",
                                      Redirected = "Redirect to an unknown server";

    bool isDone = false;
    /// The server answered with a status of 400 or more.
    bool isHttpError = false;
    /// There was no complete answer.
    bool isNetworkError = false;
    std::string error;
    /// 0 without an answer.
    std::int64_t responseCode = 0;
    float downloadProgress = 0;
    float uploadProgress = 0;
    std::uint64_t downloadedBytes = 0;
    std::uint64_t uploadedBytes = 0;
    /// By lower-case name.
    std::map<std::string, std::string> responseHeaders;
    std::string body;

    bool isSuccess() const { return isDone && !isHttpError && !isNetworkError; }
    bool isRefused() const { return error == TooLarge || error == TooSlow || error == Redirected; }
    void Fail(std::string_view reason) {
        isDone = isNetworkError = true;
        error = reason;
    }
};

/// One http or https request. Certificates are checked. A redirect is followed only to the request's own server or
/// to a trusted one, and never from https to http. An answer longer than its limit is refused as it arrives, and so
/// is one whose body is still arriving when the time is up. Destroying it aborts it.
class HttpRequest : public Owner {
public:
    enum class Method { Get, Head, Post };

    /// A POST sends `form` as multipart/form-data.
    HttpRequest(Method method, std::string url, std::vector<FormSection> form = {},
                std::uint64_t maxAnswerBytes = 16 << 20);
    ~HttpRequest() override;

    /// Servers, by any address on them, that redirects may lead to from any other, for the rest of the process.
    static void TrustServers(const std::vector<std::string>& urls);

    /// Ends on the first frame after the request is done, which its answer wakes; a failure shows in `state()`. The
    /// time-out is in seconds of the frame loop's real time, 0 for none.
    Task<> Send(int timeout);
    void Abort();

    Method method() const { return method_; }
    const std::string& url() const { return url_; }
    const HttpState& state() const { return state_; }

private:
    class Transfer;

    void Stop(std::string_view reason);

    Method method_;
    std::string url_;
    std::vector<FormSection> form_;
    std::uint64_t maxAnswerBytes_;
    HttpState state_;
    std::unique_ptr<Transfer> transfer_;
};

}  // namespace moonvale
