/*
 * Settles a purchase in one pass: an item that is not premium or is already bought finishes at
 * once, and any other goes through TryBuy, whose outcome picks the next step. TryBuy puts every
 * check that can refuse ahead of taking diamonds, and its transaction object is gone before any
 * offer is shown.
 */
#include "story/economy/PremiumItemCommand.h"

#include "cloudsave/ServerProfileHelperProxy.h"
#include "frame/persistence/FileTransaction.h"
#include "shop/offers/InstantPurchaseOfferPanel.h"
#include "shop/offers/MultiOfferProxy.h"
#include "story/economy/PlayerMonetaryDataProxy.h"

namespace moonvale {

void PremiumItemCommand::Purchase() {
    if (!isPremium() || hasBought())
        return FinishCommand();
    switch (TryBuy()) {
    case Outcome::Bought: return FinishCommand();
    case Outcome::CannotPay: return OfferDiamonds();
    case Outcome::TooSoon: return PurchaseInitialized();
    }
}

PremiumItemCommand::Outcome PremiumItemCommand::TryBuy() {
    // Named so that it lives until TryBuy returns and spans the ticket, the payment and the item;
    // an unnamed temporary would end on this line.
    const FileTransaction purchase;
    DiscountsProxy::UseDiscount useDiscount;
    const int cost = ignoreDiscounts()
                         ? premiumPrice()
                         : GetDiscountsProxy(facade)->GetDiscountedPrice(contentType(), premiumPrice(), useDiscount);
    const auto money = GetPlayerMonetaryDataProxy(facade);
    // Checked before the gate, so a tap that fails for lack of diamonds does not start the
    // interval.
    if (!money->CanConsumeDiamonds(cost))
        return Outcome::CannotPay;
    // The second half of a double tap may land on another item for sale.
    if (!money->purchaseGate.TryBegin())
        return Outcome::TooSoon;
    if (useDiscount && !useDiscount())
        return Outcome::CannotPay;

    const SpentDiamonds spent = money->ConsumeDiamonds(cost);
    AddPremiumItemToPlayer();
    SendAnalyticsSpentDiamonds(spent.spentFreeDiamonds, spent.spentPurchasedDiamonds);
    if (syncImportant())
        GetServerProfileHelperProxy(facade)->isSyncRequestImportant = true;
    return Outcome::Bought;
}

void PremiumItemCommand::OfferDiamonds() {
    if (GetMultiOfferProxy(facade)->GetStarterPack().TryShowPromo())
        return;
    const int shortfall = premiumPrice() - GetPlayerMonetaryDataProxy(facade)->totalDiamonds();
    GetInstantPurchaseOfferPanelMediator(facade)->ShowBuyDiamonds(shortfall, std::string(premiumItemType()));
    SendAnalyticsPurchaseDiamondsRequested();
    PurchaseInitialized();
}

}  // namespace moonvale
