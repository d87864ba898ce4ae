#include "cloudsave/ServerProfileHelper.h"

#include "backend/config/ConfigServerDataProxy.h"
#include "backend/net/WebClient.h"

namespace moonvale {
namespace {

MultipartFormDataContent BuildCommonData(const std::string& token) {
    return MultipartFormDataContent().TextParameter("orvToken", token);
}

MultipartFormDataContent BuildUpload(const std::string& token, std::int64_t stateId, const OrvPublicPlayerState& data) {
    return BuildCommonData(token)
        .TextParameter("lastStateId", std::to_string(stateId))
        .TextParameter("state", ToJsonText(data));
}

template <class T>
Task<KelRequestResult<T>> Post(std::string path, MultipartFormDataContent fields) {
    const auto config = GetConfigServerDataProxy(Facade::GetInstance());
    const ConfigServerData document = co_await config->GetServerData();
    co_return co_await ServerClient::Get().PostFormDataAndReturnAsResult<T>(
        document.syncApiServer + path,
        MultipartFormDataContent().ClientVersion(config->prettifiedVersion()).RequestId().Add(fields));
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
    return Post<OrvRestSetStateResult>("/sync/setState", BuildUpload(token, stateId, data));
}

auto ServerProfileHelper::ResolveSendStateConflict(const std::string& token, const std::string& selectedSaveTag)
    -> Answer<OrvRestOkSendState> {
    return Post<OrvRestOkSendState>("/sync/resolveStateConflict",
                                    BuildCommonData(token).TextParameter("selectedStateId", selectedSaveTag));
}

auto ServerProfileHelper::SendPartitalState(const std::string& token, std::int64_t stateId,
                                            const OrvPublicPlayerState& data) -> Answer<OrvRestOkSendState> {
    return Post<OrvRestOkSendState>("/sync/setPartialState", BuildUpload(token, stateId, data));
}

auto ServerProfileHelper::DeleteUserData(const std::string& token) -> Answer<OrvOk> {
    return Post<OrvOk>("/sync/archiveMe", BuildCommonData(token));
}

}  // namespace moonvale
