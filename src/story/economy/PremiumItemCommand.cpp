#include "story/economy/PremiumItemCommand.h"

#include "cloudsave/ServerProfileHelperProxy.h"
#include "frame/persistence/FileTransaction.h"
#include "shop/offers/InstantPurchaseOfferPanel.h"
#include "shop/offers/MultiOfferProxy.h"
#include "story/economy/PlayerMonetaryDataProxy.h"

namespace moonvale {

void PremiumItemCommand::Purchase() {
    if (!isPremium() || hasBought() || TryBuy())
        FinishCommand();
    else
        OfferDiamonds();
}

bool PremiumItemCommand::TryBuy() {
    const FileTransaction purchase;
    DiscountsProxy::UseDiscount useDiscount;
    const int cost = ignoreDiscounts()
                         ? premiumPrice()
                         : GetDiscountsProxy(facade)->GetDiscountedPrice(contentType(), premiumPrice(), useDiscount);
    const auto money = GetPlayerMonetaryDataProxy(facade);
    if (!money->CanConsumeDiamonds(cost) || (useDiscount && !useDiscount()))
        return false;

    const SpentDiamonds spent = money->ConsumeDiamonds(cost);
    AddPremiumItemToPlayer();
    SendAnalyticsSpentDiamonds(spent.spentFreeDiamonds, spent.spentPurchasedDiamonds);
    if (syncImportant())
        GetServerProfileHelperProxy(facade)->isSyncRequestImportant = true;
    return true;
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
