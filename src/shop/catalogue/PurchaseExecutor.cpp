#include "shop/catalogue/PurchaseExecutor.h"

#include <fmt/format.h>

#include "cloudsave/CloudSaveTopics.h"
#include "frame/common/CollectionExtensions.h"
#include "frame/common/Tolva.h"
#include "frame/persistence/FileTransaction.h"
#include "frame/windows/messages/CommonMessagePanel.h"
#include "services/analytics/AnalyticsTopics.h"
#include "shop/catalogue/StoreCatalogue.h"
#include "shop/offers/MultiOfferProxy.h"
#include "shop/piggybank/PiggyBankProxy.h"
#include "story/economy/PlayerMonetaryDataProxy.h"
#include "story/economy/PlayerPlaythroughProgressProxy.h"

namespace moonvale {
namespace {

PurchaseExecutor DiamondPack(int diamonds, std::string_view suffix = {}) {
    return {.product = PurchasedProductType::Diamonds,
            .diamonds = diamonds,
            .originalSku = Sku(fmt::format("{}_diamonds{}", diamonds, suffix))};
}

PurchaseExecutor KeyPack(int keys) {
    return {.product = PurchasedProductType::Keys, .keys = keys, .originalSku = Sku(fmt::format("{}_keys", keys))};
}

}  // namespace

void PurchaseExecutor::ProcessSuccessfulPurchase(Facade& facade) const {
    // Refused before anything changes: a refused buy-out must not make the player a buyer.
    if (product == PurchasedProductType::PiggyBank && !GetPiggyBankProxy(facade)->PiggyBankPurchaseAvailable())
        throw std::logic_error("Cannot purchase Piggy bank");
    const FileTransaction purchase;
    const auto wallet = GetPlayerMonetaryDataProxy(facade);
    wallet->AddDiamonds(diamonds, true);
    wallet->AddKeys(keys);
    GetPlayerPlaythroughProgressProxy(facade)->SetBoughtSomething();
    ExecuteTypeSpecificOperations(facade);
}

void PurchaseExecutor::ExecuteTypeSpecificOperations(Facade& facade) const {
    if (product == PurchasedProductType::StarterPack)
        GetMultiOfferProxy(facade)->GetStarterPack().SetStarterPackBought();
    else if (product == PurchasedProductType::PiggyBank)
        GetPiggyBankProxy(facade)->SetPiggyBankPurchased();
    else if (product > PurchasedProductType::PiggyBank)
        // A value beyond the known types has no name to log; its number stands for it.
        Tolva::LogError(
            fmt::format("There's an unknown product type that's not being processed {0}", static_cast<int>(product)));
}

PurchaseExecutorsProxy::PurchaseExecutorsProxy(Facade& facade)
    : DataProxy(facade, Name,
                {DiamondPack(20),
                 DiamondPack(60),
                 DiamondPack(250),
                 DiamondPack(550),
                 DiamondPack(1500),
                 KeyPack(5),
                 KeyPack(30),
                 KeyPack(150),
                 DiamondPack(60, "_3x_sale"),
                 DiamondPack(180, "_3x_sale"),
                 DiamondPack(30),
                 DiamondPack(80),
                 DiamondPack(325),
                 DiamondPack(750),
                 DiamondPack(2000),
                 DiamondPack(23),
                 DiamondPack(69),
                 DiamondPack(160),
                 DiamondPack(287),
                 DiamondPack(632),
                 DiamondPack(1725)}) {}

const PurchaseExecutor* PurchaseExecutorsProxy::GetExecutorForSkuOrNull(std::string_view sku) const {
    const auto* grant = FirstOrDefault(data, [&](const auto& entry) { return entry.originalSku == sku; });
    if (!grant)
        SendNotification(CantGetPurchaseExecutor, std::string(sku));
    return grant;
}

int PurchaseExecutorsProxy::GetDiamondsForSkuOrZero(std::string_view sku) const {
    const auto* grant = GetExecutorForSkuOrNull(sku);
    return grant ? grant->diamonds : 0;
}

const PurchaseExecutor& PurchaseExecutorsProxy::GetSkuForFastOfferKeys() const {
    return *GetExecutorForSkuOrNull(Sku("5_keys"));
}

const PurchaseExecutor& PurchaseExecutorsProxy::GetSkuForDiamonds(int diamondsRequired) const {
    const auto& smallest = *GetExecutorForSkuOrNull(Sku("60_diamonds"));
    const int target = std::max(smallest.diamonds, diamondsRequired);
    const auto* grant = FirstOrDefault(data, [&](const auto& entry) { return entry.diamonds >= target; });
    return grant ? *grant : smallest;
}

void GrantShopItemCommand::Execute(const Notification& notification) {
    if (!GetPlayerMonetaryDataProxy(facade)->purchaseGate.TryBegin())
        return;
    const ShopItemPressedVO& item = Body(notification);
    SendNotification(AnalyticsStoreItemClick, item);
    const auto* grant =
        item.executor ? &*item.executor : GetPurchaseExecutorsProxy(facade)->GetExecutorForSkuOrNull(item.bundleId);
    if (!grant)
        return;
    // The purchase is written to the history with the grant, in one transaction, before anyone hears of it: a grant
    // must not be kept without its entry, which sets the player's payment group.
    const auto wallet = GetPlayerMonetaryDataProxy(facade);
    try {
        FileTransaction purchase;
        grant->ProcessSuccessfulPurchase(facade);
        wallet->AddPurchaseEntryToHistory(item.source, item.bundleId);
        purchase.Complete();
    } catch (const FileTransaction::NotWritten& failure) {
        // Granted only in memory, the pack would be gone at the next start: it is not given, and the player knows.
        Tolva::LogError(fmt::format("The purchase of {} was not given: {}", item.bundleId, failure.what()));
        SendNotification(DiamondsQuantityChanged, wallet->data);
        SendNotification(KeysQuanityChanged, wallet->data);
        if (const auto messages = GetCommonMessagePanelMediator.IfRegistered(facade))
            messages->SetMessageFromKey("#error_purchase_not_saved", true);
        return;
    }
    SendNotification(PurchaseExecuted, *grant);
    // Last, so that the upload holds the purchase history and what its observers have counted of the purchase.
    SendNotification(SynchronizeGameState, SynchronizationRequestConfig::Important());
}

}  // namespace moonvale
