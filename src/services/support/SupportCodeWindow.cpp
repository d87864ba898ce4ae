#include "services/support/SupportCodeWindow.h"

#include "cloudsave/CloudSaveTopics.h"
#include "frame/persistence/FileTransaction.h"
#include "frame/windows/messages/CommonMessagePanel.h"
#include "services/support/PromoCodesProxy.h"
#include "services/support/SupportCodeHelper.h"
#include "story/economy/PlayerMonetaryDataProxy.h"

namespace moonvale {
namespace {

std::string_view MessageFor(std::string_view errorCode) {
    if (errorCode == SupportCodeHelper::ErrorCodeAlreadyConsumed)
        return "#error_promo_code_already_consumed";
    if (errorCode == SupportCodeHelper::ErrorCodeUnusable)
        return "#error_promo_code_unusable";
    return errorCode == SupportCodeHelper::ErrorCodeUnknown ? "#error_promo_code_unknown"
                                                            : "#notification_something_went_wrong";
}

}  // namespace

SupportCodeWindowMediator::SupportCodeWindowMediator(Facade& facade, std::shared_ptr<SupportCodeWindow> window)
    : DialogMediator(facade, Name, window) {
    Listen(window->confirm.clicked(), [this] { Confirm(); });
    Listen(window->inputField.submitted(), [this] { Confirm(); });
}

Task<> SupportCodeWindowMediator::Confirm() {
    // The keyboard still reaches the field behind the message, and a request sent twice would be granted twice.
    const auto messages = GetCommonMessagePanelMediator(facade);
    if (isWaiting_ || messages->window->node.active())
        co_return;
    const auto code = SupportCodeHelper::NormalizeCode(window->inputField.text());
    if (code.empty())
        co_return messages->SetMessageFromKey("#error_promo_code_empty", true);
    isWaiting_ = true;
    messages->SetMessageFromKey("#notification_wait", false);
    const auto result = co_await SupportCodeHelper::Consume(code);
    isWaiting_ = false;

    if (!result.isSuccess())
        co_return messages->SetMessageFromKey(MessageFor(result.errorCode()), true);
    try {
        // One write for the diamonds, the keys and the end of the request id: a kill cannot keep one without the
        // others, and a code whose grant did not reach the disk is granted again when it is sent again.
        FileTransaction grant;
        const auto wallet = GetPlayerMonetaryDataProxy(facade);
        if (const auto diamonds = result.successResult->diamonds)
            wallet->AddDiamonds(*diamonds);
        if (const auto keys = result.successResult->keys)
            wallet->AddKeys(*keys);
        GetPromoCodesProxy(facade)->RemoveGuidFromCache(code);
        grant.Complete();
    } catch (const FileTransaction::NotWritten&) {
        const auto wallet = GetPlayerMonetaryDataProxy(facade);
        SendNotification(DiamondsQuantityChanged, wallet->data);
        SendNotification(KeysQuanityChanged, wallet->data);
        co_return messages->SetMessageFromKey("#notification_something_went_wrong", true);
    }
    messages->SetMessageFromKey("#notification_promo_code_consumed", true);
    SendNotification(SynchronizeGameState, SynchronizationRequestConfig::Important());
    window->inputField.SetText("");
}

}  // namespace moonvale
