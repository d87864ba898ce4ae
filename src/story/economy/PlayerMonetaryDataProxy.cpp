/*
 * Holds the key and diamond balances and the purchase history. Changes to a balance end in SetKeys
 * or SetDiamonds, which skip an equal value, clamp at 0, announce and save. Reaching 2 keys also
 * ends the restoration countdown. The purchased count is the bought part of the diamonds, so it is
 * capped at their total.
 */
#include "story/economy/PlayerMonetaryDataProxy.h"

#include "backend/config/TimeServerProxy.h"
#include "frame/common/Tolva.h"
#include "shop/catalogue/StoreCatalogue.h"
#include "story/economy/KeysRestorationProxy.h"
#include "story/economy/PlayerPlaythroughProgressProxy.h"

namespace moonvale {
namespace {

/// Amounts come from servers too; an overflow would empty the balance.
int SaturatingSum(int balance, int amount) {
    using Limits = std::numeric_limits<int>;
    // The balance is widened to 64 bits before the addition, so the sum itself cannot overflow:
    // 2147483000 + 1000 gives 2147484000, which is clamped to 2147483647.
    return static_cast<int>(std::clamp<std::int64_t>(std::int64_t{balance} + amount, Limits::min(), Limits::max()));
}

}  // namespace

PlayerMonetaryDataProxy::PlayerMonetaryDataProxy(Facade& facade) : StorageFileProxy(facade, Name) { LoadOrCreate(); }

void PlayerMonetaryDataProxy::SetKeys(int value) {
    if (value == data.keys)
        return;
    data.keys = std::max(value, 0);
    SendNotification(KeysQuanityChanged, data);
    Save();
    if (data.keys >= MaxAutoRenewalKeys)
        GetKeysRestorationProxy(facade)->ResetRestoration();
}

void PlayerMonetaryDataProxy::AddKeys(int amount) { SetKeys(SaturatingSum(data.keys, amount)); }

void PlayerMonetaryDataProxy::SetDiamonds(int value) {
    if (value == data.diamonds)
        return;
    data.diamonds = std::max(value, 0);
    SendNotification(DiamondsQuantityChanged, data);
    Save();
}

void PlayerMonetaryDataProxy::AddDiamonds(int amount, bool diamondsWasPurchased) {
    CheckAndFixPurchasedDiamondsCount();
    // SetPurchasedDiamonds neither saves nor announces, so it comes before SetDiamonds, which does
    // both.
    if (diamondsWasPurchased)
        SetPurchasedDiamonds(SaturatingSum(data.purchasedDiamonds, amount));
    SetDiamonds(SaturatingSum(data.diamonds, amount));
}

SpentDiamonds PlayerMonetaryDataProxy::ConsumeDiamonds(int cost) {
    if (cost < 0) {
        Tolva::LogWarning("Consumption of a negative diamonds count is not possible");
        return {};
    }
    // Bought diamonds cover as much of the cost as they can: with 100 diamonds, 30 of them bought,
    // a cost of 50 takes 30 bought and 20 free ones and leaves 50.
    const int purchased = std::min(data.purchasedDiamonds, cost);
    SetPurchasedDiamonds(data.purchasedDiamonds - purchased);
    SetDiamonds(data.diamonds - cost);
    GetPlayerPlaythroughProgressProxy(facade)->IncreaseTotalDiamondsSpent(cost, purchased);
    return {cost - purchased, purchased};
}

void PlayerMonetaryDataProxy::AddPurchaseEntryToHistory(std::string source, std::string sku) {
    data.purchaseHistory.push_back({std::move(source), std::move(sku), GetTimeServerProxy(facade)->GetUtcDateNow()});
    Save();
}

int PlayerMonetaryDataProxy::CalculateCurrentPaymentGroup() const {
    const auto& config = DefaultPaymentGroupsConfig;
    const auto now = GetTimeServerProxy(facade)->GetUtcDateNow();
    // Purchases 30 days old or older are passed over, and one without a known price counts as 0.
    float highestPayment = 0;
    for (const auto& purchase : data.purchaseHistory)
        if (now - purchase.utcDate < config.GetUpdatePeriod())
            highestPayment = std::max(highestPayment, TryGetPriceForSku(purchase.sku).value_or(0));
    // Finds the first group whose limit is not below the payment: no payment gives group 0, 1.99
    // group 1, 5.00 group 3 (limit 9.99) and 120 group 7.
    const auto group = std::ranges::lower_bound(config.paymentGroups, highestPayment);
    return group == config.paymentGroups.end() ? 0 : static_cast<int>(group - config.paymentGroups.begin());
}

void PlayerMonetaryDataProxy::OnSaved() {
    CheckAndFixPurchasedDiamondsCount();
    SendNotification(KeysQuanityChanged, data);
    SendNotification(DiamondsQuantityChanged, data);
}

}  // namespace moonvale
