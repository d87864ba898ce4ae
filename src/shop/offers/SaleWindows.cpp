/*
 * Shows the running sale in a welcome panel and on a lobby button, both driven by the one-second
 * tick. Each tick reads the time left from `SaleHelperProxy`, rewrites the countdown and, once the
 * sale is over, takes the panel or the button away. The button opens the panel, and a tap on one
 * of the panel's packs goes out as `OnShopItemPressed`.
 */
#include "shop/offers/SaleWindows.h"

#include "frame/common/CommonExtensions.h"
#include "frame/common/StringExtensions.h"
#include "frame/hub/AppTopics.h"
#include "lobby/localization/LocalizationExtensions.h"
#include "lobby/localization/RTLTextExtension.h"
#include "services/analytics/AnalyticsTopics.h"
#include "shop/catalogue/PurchaseExecutor.h"
#include "shop/catalogue/ShopItems.h"
#include "shop/offers/SaleHelperProxy.h"

namespace moonvale {

Sale3xWindowItem::Sale3xWindowItem(Node item) : Component(std::move(item)) {
    Listen(Button(node).clicked(), [this] {
        Find<ParticleSystem>("burst").Emit(16);
        Facade::GetInstance().SendNotification(OnShopItemPressed, {bundleId_, std::string(PurchaseSource)});
    });
}

void Sale3xWindowItem::OnEnable() {
    const auto price = GetLocalizedPrice(Facade::GetInstance(), bundleId_);
    Find<Text>("costText").SetText(price);
    // A pack without a known price cannot be tapped. The price is read anew at each enabling, so
    // one that arrives later is picked up then.
    node.SetInteractable(!price.empty());
}

void Sale3xWindowItem::UpdateSoldCounter(float progress) {
    // Halfway through the sale the curve gives 1 - 0.5 * 0.5 = 0.75, so a total of 1000 shows 750.
    // The maximum holds the number when a sale with a later end lowers the progress.
    lastSoldAmount_ = std::max(lastSoldAmount_, static_cast<int>(packsSellingCurve_(progress) * packsSoldTotal_));
    SetText(packsSoldText_, ReplaceAll(ToLocalized("#sale_packs_sold", Facade::GetInstance()), "${amount}",
                                       std::to_string(lastSoldAmount_)));
}

WelcomeSaleOfferPanelMediator::WelcomeSaleOfferPanelMediator(Facade& facade,
                                                             std::shared_ptr<UIWelcomeSaleOfferPanel> view)
    : DialogMediator(facade, Name, std::move(view)) {
    Observe(OneSecondHasPassed, [this] { Refresh(); });
}

void WelcomeSaleOfferPanelMediator::ShowIfSaleActive() {
    if (!GetSaleHelperProxy(facade)->IsSaleActive())
        return;
    // Fills in the texts before the panel appears, or they would wait for the next tick.
    Refresh();
    ShowDialog();
    SendNotification(Sale3XBannerShown);
}

void WelcomeSaleOfferPanelMediator::Refresh() {
    const auto sale = GetSaleHelperProxy(facade);
    const auto timeLeft = sale->GetSaleTimeLeft();
    if (IsPositive(timeLeft)) {
        window->timerText.SetText(ConvertToShortTimerText(timeLeft));
        for (auto* item : window->items)
            item->UpdateSoldCounter(sale->GetSaleProgress());
    } else if (window->node.active()) {
        window->closableWindow.FadeOut(true);
        GetCurrentClosableWindowStackProxy(facade)->RemoveWindowFromStack(*this);
    }
}

SaleButtonPanelMediator::SaleButtonPanelMediator(Facade& facade, std::shared_ptr<UISaleButtonPanel> panel)
    : ViewMediator(facade, Name, std::move(panel)) {
    Observe(OneSecondHasPassed, [this] { Refresh(); });
    Listen(view->button.clicked(), [this] {
        GetWelcomeSaleOfferPanelMediator(this->facade)->ShowIfSaleActive();
        SendNotification(Sale3XIconClicked);
    });
}

void SaleButtonPanelMediator::ActivateLobbyIfSaleIsActive() {
    // Set even without a sale, so the next tick then hides the panel once. `Refresh` never shows
    // the panel; that takes this call.
    isShown_ = true;
    if (!GetSaleHelperProxy(facade)->IsSaleActive())
        return;
    Refresh();
    view->SetPanelActive(true, true);
    PutOnTop();
}

void SaleButtonPanelMediator::Refresh() {
    if (const auto sale = GetSaleHelperProxy(facade); sale->IsSaleActive())
        view->timer.SetText(ConvertToShortTimerText(sale->GetSaleTimeLeft()));
    else if (std::exchange(isShown_, false))
        view->SetPanelActive(false, true);
}

}  // namespace moonvale
