#pragma once

#include "backend/net/KelRequestResult.h"
#include "platform/async/Task.h"
#include "platform/json/Json.h"

namespace moonvale {

struct SupportCodePayloadVO {
    std::optional<int> diamonds;
    std::optional<int> keys;
};
BOOST_DESCRIBE_STRUCT(SupportCodePayloadVO, (), (diamonds, keys))

struct SupportCodeConsumptionResult {
    std::string payload;

    /// Throws `JsonError`.
    SupportCodePayloadVO GetPayload() const;
};
BOOST_DESCRIBE_STRUCT(SupportCodeConsumptionResult, (), (payload))

/// The client of the promo service.
struct SupportCodeHelper {
    static constexpr std::string_view ConsumePromoCodeUrl = "consumePromoCode";
    static constexpr std::string_view ErrorCodeUnknown = "PRM_UNKNOWN_CODE";
    static constexpr std::string_view ErrorCodeAlreadyConsumed = "PRM_CODE_IS_CONSUMED";

    /// What the code grants, or why it grants nothing. Never throws.
    static Task<KelRequestResult<SupportCodePayloadVO>> Consume(std::string code);
};

}  // namespace moonvale
