#include "services/support/SupportCodeHelper.h"

#include <fmt/format.h>

#include "backend/config/ConfigServerDataProxy.h"
#include "backend/net/WebClient.h"
#include "frame/common/Tolva.h"
#include "platform/sdk/CrashReporter.h"
#include "services/support/PromoCodesProxy.h"

namespace moonvale {

SupportCodePayloadVO SupportCodeConsumptionResult::GetPayload() const {
    const auto granted = FromJsonText<std::optional<SupportCodePayloadVO>>(payload);
    if (!granted)
        throw JsonShapeError("The payload holds no record");
    return *granted;
}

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
            // An unreadable payload keeps its request id, so that the grant is not lost.
            const auto granted = result.successResult->GetPayload();
            codes->RemoveGuidFromCache(code);
            co_return granted;
        }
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
