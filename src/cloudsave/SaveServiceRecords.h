#pragma once

#include "cloudsave/OrvPublicPlayerState.h"

// The answers of the save service.
namespace moonvale {

/// The player's kind of social network.
enum class OrvSNType { G, I, F };
BOOST_DESCRIBE_ENUM(OrvSNType, G, I, F)

/// One side of a comparison: a state, and whose it is.
struct OrvRestLongUserState {
    std::string userId;
    OrvPublicPlayerState playerState;
    /// 0 when the player has no state yet.
    std::int64_t stateId = 0;
    int unreadMessages = 0;
    std::optional<OrvSNType> sn;
};
BOOST_DESCRIBE_STRUCT(OrvRestLongUserState, (), (userId, playerState, stateId, unreadMessages, sn))

struct OrvRestInstallResult {
    std::string token;
    OrvRestLongUserState playerState;
};
BOOST_DESCRIBE_STRUCT(OrvRestInstallResult, (), (token, playerState))

struct OrvRestOkSendState {
    /// Of the state that is now stored.
    std::int64_t stateId = 0;
};
BOOST_DESCRIBE_STRUCT(OrvRestOkSendState, (), (stateId))

struct OrvRestBindConflict {
    /// By the key that selects each.
    OrderedMap<OrvRestLongUserState> conflictChoices;
};
BOOST_DESCRIBE_STRUCT(OrvRestBindConflict, (), (conflictChoices))

struct OrvRestSetStateResult {
    std::optional<OrvRestOkSendState> ifBindOk;
    std::optional<OrvRestBindConflict> ifConflict;
};
BOOST_DESCRIBE_STRUCT(OrvRestSetStateResult, (), (ifBindOk, ifConflict))

struct OrvOk {};
BOOST_DESCRIBE_STRUCT(OrvOk, (), ())

/// The values of `KelServerError::code`.
struct OrvError {
    static constexpr std::string_view WrongToken = "WRONG_TOKEN";
    static constexpr std::string_view CantLoginUserUsingSN = "CANT_LOGIN_USER_USING_SN";
    static constexpr std::string_view StateConflict = "STATE_CONFLICT";
    static constexpr std::string_view NoConflict = "NO_CONFLICT";
    static constexpr std::string_view UnknownUser = "UNKNOWN_USER";
    static constexpr std::string_view WrongStateVersion = "WRONG_STATE_VERSION";
    /// The state, or the request, is larger than the service takes; nothing has changed.
    static constexpr std::string_view TooLarge = "TOO_LARGE";
};

}  // namespace moonvale
