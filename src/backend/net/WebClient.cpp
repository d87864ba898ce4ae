/*
 * Sorts a finished HTTP exchange into a record or an error, and holds the process's client.
 * ReadAnswer hands a good answer to the `read` callback and returns nothing; otherwise it returns
 * the error, be it the server's own or one made here. The client is created on first use unless
 * Configure has set it up before.
 */
#include "backend/net/WebClient.h"

#include "backend/net/WebRequestClient.h"
#include "frame/common/Tolva.h"
#include "platform/sdk/CrashReporter.h"

namespace moonvale {
namespace {

std::shared_ptr<IWebClient> client;

}  // namespace

std::optional<KelServerError> IWebClient::ReadAnswer(const HttpState& state,
                                                     const std::function<void(const Json&)>& read) {
    const int httpCode = static_cast<int>(state.responseCode);
    Json json;
    try {
        // A network error voids whatever body arrived; null then stands for no answer at all.
        json = state.body.empty() || state.isNetworkError ? Json() : ParseJson(state.body);
    } catch (const JsonSyntaxError& failure) {
        // Such as the error page of something between the game and its server.
        Tolva::LogWarning("The answer is not JSON: " + state.body.substr(0, 200));
        return KelServerError{.httpCode = httpCode, .code = "Parsing error", .debugMessage = failure.what()};
    }
    // A literal `null` body ends here too, so even status 200 can yield an error with the code
    // "Empty response".
    if (json.is_null())
        return KelServerError{httpCode, state.isSuccess() ? "Empty response" : state.error};
    try {
        // Error answers carry a record too, so a malformed one falls into the same handler as a
        // malformed success.
        if (state.isHttpError)
            return FromJson<KelServerError>(json);
        read(json);
        return std::nullopt;
    } catch (const JsonShapeError& failure) {
        // The answer to an install carries the access token, which must stay out of the logs.
        Json shown = json;
        if (shown.contains("token"))
            shown["token"] = "(hidden)";
        // Without a token the copy equals the original, and the body is logged as received.
        const std::string message = "Error when parsing response: " + (shown == json ? state.body : DumpJson(shown));
        CrashReporter::LogException(failure);
        Tolva::LogError(message + ":\n" + failure.what() + "\n");
        return KelServerError{.httpCode = httpCode, .code = "Parsing error", .debugMessage = message};
    }
}

IWebClient& ServerClient::Get() {
    if (!client)
        Configure({});
    return *client;
}

void ServerClient::Configure(std::vector<std::string> internetConnectionCheckAddresses) {
    client = std::make_shared<WebRequestClient>(std::make_shared<ExponentialRequestDelayManager>(),
                                                std::make_shared<WebRequestFactory>(),
                                                std::move(internetConnectionCheckAddresses));
}

}  // namespace moonvale
