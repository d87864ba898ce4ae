#include "cloudsave/ServerProfileHelper.h"

#include "backend/config/ConfigServerDataProxy.h"
#include "backend/net/WebClient.h"
#include "cloudsave/GameStateMetadataProxy.h"
#include "frame/persistence/FileHandling.h"
#include "platform/device/Device.h"
#include "platform/device/Random.h"

namespace moonvale {
namespace {

MultipartFormDataContent BuildCommonData(const std::string& token) {
    return MultipartFormDataContent().TextParameter("orvToken", token);
}

/// A form field after the token.
struct Field {
    std::string name;
    std::string value;
};
BOOST_DESCRIBE_STRUCT(Field, (), (name, value))

/// The last request that changes the service's state, while its answer has not arrived. It holds no token: only the
/// user's own one can repeat it.
struct UnansweredRequest {
    std::string path;
    std::string requestId;
    std::string userId;
    std::vector<Field> fields;
};
BOOST_DESCRIBE_STRUCT(UnansweredRequest, (), (path, requestId, userId, fields))

std::filesystem::path UnansweredRequestPath() { return Device::persistentDataPath() / "unanswered_request"; }

std::vector<Field> Upload(std::int64_t stateId, const OrvPublicPlayerState& data) {
    return {{"lastStateId", std::to_string(stateId)}, {"state", ToJsonText(data)}};
}

template <class T>
Task<KelRequestResult<T>> Post(std::string path, MultipartFormDataContent fields, std::string requestId = NewGuid()) {
    const auto config = GetConfigServerDataProxy(Facade::GetInstance());
    const ConfigServerData document = co_await config->GetServerData();
    co_return co_await ServerClient::Get().PostFormDataAndReturnAsResult<T>(
        document.syncApiServer + path,
        MultipartFormDataContent().ClientVersion(config->prettifiedVersion()).RequestId(requestId).Add(fields));
}

/// The id of the state that an answer leaves; none when the upload met a conflict.
std::optional<std::int64_t> StateIdOf(const OrvRestOkSendState& answer) { return answer.stateId; }
std::optional<std::int64_t> StateIdOf(const OrvRestSetStateResult& answer) {
    return answer.ifBindOk ? std::optional(answer.ifBindOk->stateId) : std::nullopt;
}

template <class T>
std::optional<std::int64_t> StateIdLeftBy(const KelRequestResult<T>& result) {
    return result.isSuccess() ? StateIdOf(*result.successResult) : std::nullopt;
}

/// Only the service's own refusals say that nothing has changed; after anything else the outcome is unknown.
bool IsAnswered(const KelServerError& error) {
    for (const std::string_view code :
         {OrvError::WrongToken, OrvError::CantLoginUserUsingSN, OrvError::StateConflict, OrvError::NoConflict,
          OrvError::UnknownUser, OrvError::WrongStateVersion, OrvError::TooLarge})
        if (error.code == code)
            return true;
    return false;
}

/// Keeps the request on disk until it is answered, so that a start after a kill can ask again under its id. An answer
/// that gives a state id is only forgotten once the caller has stored the id.
template <class T>
Task<KelRequestResult<T>> PostKept(UnansweredRequest request, std::string token) {
    FileHandling::SaveObjectToFile(UnansweredRequestPath(), request);
    MultipartFormDataContent form = BuildCommonData(token);
    for (const auto& [name, value] : request.fields)
        form.TextParameter(name, value);
    auto result = co_await Post<T>(request.path, std::move(form), request.requestId);
    if (result.isSuccess() ? !StateIdOf(*result.successResult) : IsAnswered(*result.error))
        ServerProfileHelper::ForgetAnsweredRequest();
    co_return result;
}

template <class T>
Task<KelRequestResult<T>> PostKept(std::string path, std::string token, std::vector<Field> fields) {
    return PostKept<T>(
        {std::move(path), NewGuid(), GetGameStateMetadataProxy(Facade::GetInstance())->GetUserId(), std::move(fields)},
        std::move(token));
}

/// An answer that names nobody must not pass for a new player with no progress.
Task<KelRequestResult<OrvRestInstallResult>> PostForPlayer(std::string path, MultipartFormDataContent fields) {
    auto result = co_await Post<OrvRestInstallResult>(std::move(path), std::move(fields));
    if (result.isSuccess() && result.successResult->playerState.userId.empty())
        co_return KelServerError{.httpCode = 200, .code = "Empty response"};
    co_return result;
}

}  // namespace

auto ServerProfileHelper::InitializeCurrentUser(const std::string& deviceId) -> Answer<OrvRestInstallResult> {
    return PostForPlayer("/sync/install", MultipartFormDataContent().DeviceId(deviceId));
}

auto ServerProfileHelper::GetState(const std::string& token) -> Answer<OrvRestInstallResult> {
    return PostForPlayer("/sync/getState", BuildCommonData(token));
}

auto ServerProfileHelper::SendFullState(const std::string& token, std::int64_t stateId,
                                        const OrvPublicPlayerState& data) -> Answer<OrvRestSetStateResult> {
    return PostKept<OrvRestSetStateResult>("/sync/setState", token, Upload(stateId, data));
}

auto ServerProfileHelper::ResolveSendStateConflict(const std::string& token, const std::string& selectedSaveTag)
    -> Answer<OrvRestOkSendState> {
    return PostKept<OrvRestOkSendState>("/sync/resolveStateConflict", token, {{"selectedStateId", selectedSaveTag}});
}

auto ServerProfileHelper::SendPartitalState(const std::string& token, std::int64_t stateId,
                                            const OrvPublicPlayerState& data) -> Answer<OrvRestOkSendState> {
    return PostKept<OrvRestOkSendState>("/sync/setPartialState", token, Upload(stateId, data));
}

auto ServerProfileHelper::DeleteUserData(const std::string& token) -> Answer<OrvOk> {
    return Post<OrvOk>("/sync/archiveMe", BuildCommonData(token));
}

void ServerProfileHelper::ForgetAnsweredRequest() { FileHandling::DeleteFileIfExists(UnansweredRequestPath()); }

Task<std::optional<std::int64_t>> ServerProfileHelper::RepeatUnansweredRequest(std::string token, std::string userId) {
    auto request = FileHandling::CreateObjectFromFileIfExists<UnansweredRequest>(UnansweredRequestPath());
    if (!request || request->userId != userId || token.empty()) {
        ForgetAnsweredRequest();
        co_return std::nullopt;
    }
    // The service answers a repeated request id as it did the first time; one that never arrived is made now, and
    // the local files have moved on from it at most.
    if (request->path == "/sync/setState")
        co_return StateIdLeftBy(co_await PostKept<OrvRestSetStateResult>(std::move(*request), std::move(token)));
    co_return StateIdLeftBy(co_await PostKept<OrvRestOkSendState>(std::move(*request), std::move(token)));
}

}  // namespace moonvale
