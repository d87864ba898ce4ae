#pragma once

#include "backend/net/KelRequestResult.h"
#include "frame/common/Amounts.h"
#include "platform/async/Task.h"
#include "platform/json/Json.h"

namespace moonvale {

struct SupportCodePayloadVO {
    std::optional<int> diamonds;
    std::optional<int> keys;
};
MOONVALE_RECORD(SupportCodePayloadVO, (diamonds, AmountUpTo(Amounts::MostDiamonds)),
                (keys, AmountUpTo(Amounts::MostKeys)))

struct SupportCodeConsumptionResult {
    std::string payload;

    /// Throws `JsonError` when the text is not JSON; none when it is no grant that the game can make.
    std::optional<SupportCodePayloadVO> GetPayload() const;
};
BOOST_DESCRIBE_STRUCT(SupportCodeConsumptionResult, (), (payload))

/// The client of the promo service.
struct SupportCodeHelper {
    static constexpr std::string_view ConsumePromoCodeUrl = "consumePromoCode";
    static constexpr std::string_view ErrorCodeUnknown = "PRM_UNKNOWN_CODE";
    static constexpr std::string_view ErrorCodeAlreadyConsumed = "PRM_CODE_IS_CONSUMED";
    /// Made here, for an answer whose grant is negative, too large, of the wrong type or empty.
    static constexpr std::string_view ErrorCodeUnusable = "PRM_UNUSABLE_GRANT";
    /// The most that one code grants; more is taken for a fault of the service.
    static constexpr int MaxDiamonds = Amounts::MostDiamonds;
    static constexpr int MaxKeys = Amounts::MostKeys;

    /// The code as the service knows it: without surrounding spaces or direction marks, its letters in upper case and
    /// its digits in Western form. Empty when nothing was typed.
    static std::string NormalizeCode(std::string_view typed);
    /// What the code grants, or why it grants nothing. Never throws. The request id of a granted code stays cached:
    /// the caller forgets it (`PromoCodesProxy::RemoveGuidFromCache`) in the transaction that writes the grant.
    static Task<KelRequestResult<SupportCodePayloadVO>> Consume(std::string code);
};

}  // namespace moonvale
