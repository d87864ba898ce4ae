#pragma once

#include "backend/net/KelRequestResult.h"
#include "cloudsave/SaveServiceRecords.h"
#include "platform/async/Task.h"

namespace moonvale {

/// The six calls of the save service. A refused or failed request is a result; being offline throws.
struct ServerProfileHelper {
    template <class T>
    using Answer = Task<KelRequestResult<T>>;

    static Answer<OrvRestInstallResult> InitializeCurrentUser(const std::string& deviceId);
    static Answer<OrvRestInstallResult> GetState(const std::string& token);
    static Answer<OrvRestSetStateResult> SendFullState(const std::string& token, std::int64_t stateId,
                                                       const OrvPublicPlayerState& data);
    static Answer<OrvRestOkSendState> ResolveSendStateConflict(const std::string& token,
                                                               const std::string& selectedSaveTag);
    static Answer<OrvRestOkSendState> SendPartitalState(const std::string& token, std::int64_t stateId,
                                                        const OrvPublicPlayerState& data);
    static Answer<OrvOk> DeleteUserData(const std::string& token);

    /// The last request that changed the service's state is kept until it is answered. This asks again when its
    /// answer never arrived, and gives the id of the state that it left; a request of another user is forgotten.
    static Task<std::optional<std::int64_t>> RepeatUnansweredRequest(std::string token, std::string userId);
    /// To be called once the state id of an answer is stored.
    static void ForgetAnsweredRequest();
};

}  // namespace moonvale
