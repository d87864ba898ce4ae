/*
 * Turns what a player typed into a code in the service's spelling, sends it, and turns the answer
 * into a grant or an error value. Consume fetches the server address, posts the code with the
 * request id cached for it, and reads the answer through GetPayload. The fate of that id decides
 * what a repeat means: it is dropped after a final refusal or an unusable grant, and kept in the
 * other cases, so that a retry goes out under the same id.
 */
#include "services/support/SupportCodeHelper.h"

#include <fmt/format.h>

#include "backend/config/ConfigServerDataProxy.h"
#include "backend/net/WebClient.h"
#include "frame/common/StringExtensions.h"
#include "frame/common/Tolva.h"
#include "platform/sdk/CrashReporter.h"
#include "platform/text/LetterCase.h"
#include "services/support/PromoCodesProxy.h"

namespace moonvale {

namespace {

constexpr std::string_view TrimmedMarks[] = {" ",      "\t",     "\n",     "\v",     "\f",     "\r",     "\u00A0",
                                             "\u200E", "\u200F", "\u202A", "\u202B", "\u202C", "\u202D", "\u202E",
                                             "\u2066", "\u2067", "\u2068", "\u2069", "\uFEFF"};

// Removes at most one mark and tells whether it did, so callers repeat it until it returns false.
// Marks are compared as whole strings because several take more than one byte. Empty text matches
// none, which ends the loop.
bool StripMark(std::string_view& text, bool fromStart) {
    for (const std::string_view mark : TrimmedMarks)
        if (fromStart ? text.starts_with(mark) : text.ends_with(mark)) {
            fromStart ? text.remove_prefix(mark.size()) : text.remove_suffix(mark.size());
            return true;
        }
    return false;
}

}  // namespace

// ParseJson stays outside the try on purpose: text that is not JSON throws through to the catch in
// Consume, which keeps the request id, while a wrong shape returns nullopt and makes Consume drop
// it.
std::optional<SupportCodePayloadVO> SupportCodeConsumptionResult::GetPayload() const {
    const Json granted = ParseJson(payload);
    // Absent and null members grant nothing; an unsound amount makes the whole grant unusable.
    SupportCodePayloadVO vo;
    try {
        ReadJson(granted, vo);
    } catch (const JsonShapeError&) {
        return std::nullopt;
    }
    // 5 diamonds and no keys add up to 5 and pass; an empty object or two zeros add up to 0 and
    // count as no grant.
    if (!granted.is_object() || vo.diamonds.value_or(0) + vo.keys.value_or(0) == 0)
        return std::nullopt;
    return vo;
}

std::string SupportCodeHelper::NormalizeCode(std::string_view typed) {
    while (StripMark(typed, true)) {
    }
    while (StripMark(typed, false)) {
    }
    const std::string kept = WithoutDirectionControls(typed);
    // The view now points into kept, which must outlive the loop below; a view of a temporary
    // string would dangle.
    typed = kept;
    std::string code;
    for (size_t i = 0; i < typed.size(); ++i) {
        const auto byte = static_cast<unsigned char>(typed[i]);
        // The last byte gets 0 as its successor, which lies in neither digit range, so it is
        // copied as it is.
        const auto next = i + 1 < typed.size() ? static_cast<unsigned char>(typed[i + 1]) : 0;
        // Arabic-Indic digits U+0660 to U+0669 and their Persian forms U+06F0 to U+06F9.
        if ((byte == 0xD9 && next >= 0xA0 && next <= 0xA9) || (byte == 0xDB && next >= 0xB0 && next <= 0xB9)) {
            // The low four bits of the second byte are the digit: U+0663 is D9 A3 and gives 3,
            // U+06F7 is DB B7 and gives 7. Both bytes are used up, hence the extra step of i.
            code += static_cast<char>('0' + (next & 0x0F));
            ++i;
        } else {
            code += typed[i];
        }
    }
    return UpperCase(code);
}

// The code is taken by value because it is still needed after the waits, when a reference could
// outlive the caller's string.
Task<KelRequestResult<SupportCodePayloadVO>> SupportCodeHelper::Consume(std::string code) {
    const auto& facade = Facade::GetInstance();
    try {
        const auto servers = co_await GetConfigServerDataProxy(facade)->GetServerData();
        const auto codes = GetPromoCodesProxy(facade);
        MultipartFormDataContent form;
        form.ClientVersion().RequestId(codes->GetCachedGuidOrCreateNew(code)).TextParameter("promoCode", code);
        const auto result = co_await ServerClient::Get().PostFormDataAndReturnAsResult<SupportCodeConsumptionResult>(
            fmt::format("{}/{}", servers.promoApiServer, ConsumePromoCodeUrl), form);

        if (result.isSuccess()) {
            // An unreadable payload keeps its request id, so that the grant is not lost. A sound one keeps it until the
            // grant is written: the service has spent the code, and only the same id has it granted again.
            const auto granted = result.successResult->GetPayload();
            if (!granted) {
                codes->RemoveGuidFromCache(code);
                Tolva::LogError("The promo service granted what no code may: " + result.successResult->payload);
                co_return KelServerError{.code = std::string(ErrorCodeUnusable)};
            }
            co_return *granted;
        }
        // These two refusals are final. After another error, such as a lost answer, the id stays
        // and the next try repeats the same request.
        if (result.errorCode() == ErrorCodeUnknown || result.errorCode() == ErrorCodeAlreadyConsumed)
            codes->RemoveGuidFromCache(code);
        co_return *result.error;
    } catch (const std::exception& failure) {
        Tolva::LogError(std::string("Consuming promocode error:") + failure.what());
        CrashReporter::LogException(failure);
        co_return KelServerError{.debugMessage = failure.what()};
    }
}

}  // namespace moonvale
