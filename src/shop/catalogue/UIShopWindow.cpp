/*
 * Runs the shop window. The view merges the taps of its slots into one signal with a product id,
 * and the mediator passes that on as an OnShopItemPressed notification. Show and Close both start
 * with TryBeginFade, which takes the synchronizer's lock, and release the lock when their fade
 * ends. A tick each second keeps the sale packs and the countdown current while the window is
 * shown.
 */
#include "shop/catalogue/UIShopWindow.h"

#include "frame/common/CommonExtensions.h"
#include "frame/hub/AppTopics.h"
#include "frame/hub/StoryBlocking.h"
#include "frame/windows/WindowStack.h"
#include "lobby/menus/TopMenuPanel.h"
#include "meta/quests/QuestTopics.h"
#include "meta/tutorial/TutorialTopics.h"
#include "services/analytics/AnalyticsTopics.h"
#include "shop/ads/OfferwallMediator.h"
#include "shop/catalogue/PurchaseExecutor.h"
#include "shop/offers/SaleHelperProxy.h"
#include "story/economy/PlayerMonetaryDataProxy.h"

namespace moonvale {

UIShopWindow::UIShopWindow(Node window) : UIWindow(std::move(window)) {
    Add<BackArea>(Find("ownMenu/closeButton"));
    for (const auto& group : {special, diamonds.Find("content"), keys.Find("content")}) {
        // Every child of the three groups is taken for a slot, so anything else placed among them
        // would get a click helper too.
        for (const auto& slot : group.children()) {
            slots_.push_back(&Add<ShopItemClickHelper>(slot));
            Listen(slots_.back()->onItemClick, [this](const ShopBundleIdComponent& item) {
                burst_.SetWorldPosition(item.node.worldPosition());
                burst_.Emit(18);
                onShopItemPressed.Emit(item.GetBundleId());
            });
        }
    }
}

void UIShopWindow::ApplySaleInfo(const SaleHelperProxy& saleHelper) const {
    const bool isSale = saleHelper.IsSaleActive();
    // Each item is judged by its own id. During a sale a normal item with a sale SKU gives way and
    // a sale item with one appears; without a sale the normal items are switched on and the sale
    // items off.
    const auto isOnSale = [&](const auto& item) { return isSale && SaleHelperProxy::IsSaleSku(item.GetBundleId()); };
    for (const auto* slot : slots_) {
        slot->normalBundleId.node.SetActive(!isOnSale(slot->normalBundleId));
        if (slot->saleBundleId)
            slot->saleBundleId->node.SetActive(isOnSale(*slot->saleBundleId));
    }
    // The timer's active state doubles as the record of what is on show: showsSale reads it, and
    // RefreshSale compares it with the sale itself.
    saleTimer_.SetActive(isSale);
    if (isSale)
        SetTimeLeft(saleHelper.GetSaleTimeLeft());
}

void UIShopWindow::SetTimeLeft(TimeSpan timeLeft) const { saleCountdown_.SetText(ConvertToDefaultTimerText(timeLeft)); }

UIShopWindowMediator::UIShopWindowMediator(Facade& facade, std::shared_ptr<UIShopWindow> view)
    : WindowMediator(facade, Name, std::move(view)) {
    for (const auto& hint : {window->special, window->diamonds.parent(), window->keys.parent()})
        SendNotification(RegisterHint, hint, Name);
    // Configure shows the banner and also reports whether it did, so the special offer is switched
    // on exactly when the banner is not. This is settled once, when the mediator is built.
    window->special.SetActive(!window->crossPromoBanner.Configure(facade, GlimmerfenCrossPromoBanner::Place::Shop));
    window->offerwallButton.SetInteractable(GetOfferwallMediator(facade)->isOfferwallAvailable());

    Observe(OneSecondHasPassed, [this] { RefreshSale(); });
    Observe(OfferwallAvailableStatusChanged,
            [this](bool isAvailable) { window->offerwallButton.SetInteractable(isAvailable); });
    Observe(DiamondsQuantityChanged,
            [this](const PlayerMonetaryDataVO& wallet) { window->balance.SetText(std::to_string(wallet.diamonds)); });
    Listen(window->onShopItemPressed, [this](const std::string& bundleId) { ShopItemPressed(bundleId, "shop"); });
    Listen(window->offerwallButton.clicked(), [this] { GetOfferwallMediator(this->facade)->ShowOfferwall(); });
}

// On success the lock is held and isShown_ has its new value before any animation starts, so the
// caller must go on to a fade whose end releases the lock. A repeated Show or Close fails on the
// isShown_ test.
bool UIShopWindowMediator::TryBeginFade(bool shown) {
    const auto synchronizer = GetWindowSynchronizerMediator(facade);
    if (synchronizer->IsLockedUIWindowMediator(*this) || isShown_ == shown)
        return false;
    synchronizer->AddAndLock(*this);
    isShown_ = shown;
    return true;
}

void UIShopWindowMediator::Show() {
    if (!TryBeginFade(true))
        return;
    window->PutOnTop();
    GetCurrentClosableWindowStackProxy(facade)->AddMediatorToStack(*this);
    // Registered for as long as the shop counts as open; Close removes it before its fade begins.
    facade.Register<ShopOpenedMetaProxy>();
    SendNotification(StoreOpened);
    // RefreshSale skips a hidden window, so the packs may still reflect an older sale state and
    // are updated before they come into view.
    window->ApplySaleInfo(*GetSaleHelperProxy(facade));
    window->ownMenu.SetActive(!GetTopMenuPanelMediator(facade)->IsActive());
    window->balance.SetText(std::to_string(GetPlayerMonetaryDataProxy(facade)->totalDiamonds()));

    window->FadeIn(Guard([this] {
        GetTopMenuPanelMediator(facade)->PutOnTop();
        SendNotification(AnalyticsStoreOpened);
        GetWindowSynchronizerMediator(facade)->UnLockUIWindowMediator(*this);
    }));
    SendNotification(DailyQuestsEventsProgress, "OpenShopWindow");
}

// A refused call returns before it touches onComplete, so the callback runs only after a fade that
// this same call started.
void UIShopWindowMediator::Close(Callback onComplete) {
    if (!TryBeginFade(false))
        return;
    facade.RemoveProxy(ShopOpenedMetaProxy::Name);
    SendNotification(StoreClosed);
    window->FadeOut(Guard([this, onComplete = std::move(onComplete)] {
        GetWindowSynchronizerMediator(facade)->UnLockUIWindowMediator(*this);
        Invoke(onComplete);
    }));
}

// The source tells where the tap came from, such as "shop" for the slots of this window or
// "lobby_Banner" for the lobby's banner.
void UIShopWindowMediator::ShopItemPressed(std::string bundleId, std::string source) const {
    SendNotification(OnShopItemPressed, {std::move(bundleId), std::move(source)});
}

void UIShopWindowMediator::RefreshSale() const {
    if (!isShown_)
        return;
    const auto sale = GetSaleHelperProxy(facade);
    // A sale that ends under the player's eyes takes its packs along: a tap would no longer grant them.
    if (sale->IsSaleActive() != window->showsSale())
        window->ApplySaleInfo(*sale);
    else if (window->showsSale())
        window->SetTimeLeft(sale->GetSaleTimeLeft());
}

}  // namespace moonvale
