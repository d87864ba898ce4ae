#pragma once

#include <optional>
#include <string>

#include "platform/json/Record.h"

namespace moonvale {

/// Why a call failed: the backend's own error record, or one made by the client.
struct KelServerError {
    int httpCode = 0;
    std::string code;
    std::string substatus;
    std::string debugMessage;
    std::string guiMessage;
};
BOOST_DESCRIBE_STRUCT(KelServerError, (), (httpCode, code, substatus, debugMessage, guiMessage))

/// The answer of a call, or why there is none.
template <class T>
struct KelRequestResult {
    KelRequestResult(T answer) : successResult(std::move(answer)) {}
    KelRequestResult(KelServerError failure) : error(std::move(failure)) {}

    bool isSuccess() const { return successResult.has_value(); }
    /// Empty for a success.
    std::string errorCode() const { return error ? error->code : ""; }

    std::optional<T> successResult;
    std::optional<KelServerError> error;
};

/// The answer of calls that return nothing.
struct VelOk {};
BOOST_DESCRIBE_STRUCT(VelOk, (), ())

struct KelDtoMoreInfo {
    bool personalMessagesEnabled = false;
};
BOOST_DESCRIBE_STRUCT(KelDtoMoreInfo, (), (personalMessagesEnabled))

struct KelDtoOk {
    std::optional<KelDtoMoreInfo> moreInfo;
};
BOOST_DESCRIBE_STRUCT(KelDtoOk, (), (moreInfo))

}  // namespace moonvale
