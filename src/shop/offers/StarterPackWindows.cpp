/*
 * Puts the starter pack on screen as a sidebar icon with a countdown and as a promo window. Both
 * read the state from `StarterPackOffer` when they need it and keep no copy of the status. They
 * change it only by sending topics: the icon asks for the promo, and the buy button sends
 * `BuyStarterPack`. When the pack is bought or timed out, the promo's mediator removes itself, and
 * the icon's does so once the icon is hidden.
 */
#include "shop/offers/StarterPackWindows.h"

#include <fmt/format.h>

#include "frame/common/CommonExtensions.h"
#include "frame/common/StringExtensions.h"
#include "frame/hub/AppTopics.h"
#include "lobby/localization/LocalizationExtensions.h"
#include "lobby/localization/RTLTextExtension.h"
#include "shop/offers/MultiOfferProxy.h"
#include "shop/offers/StoryInput.h"
#include "story/economy/PlayerPlaythroughProgressProxy.h"

namespace moonvale {
namespace {

const StarterPackOffer& Offer(const Facade& facade) { return GetMultiOfferProxy(facade)->GetStarterPack(); }

}  // namespace

UIStarterPackButtonMediator::UIStarterPackButtonMediator(Facade& facade, std::shared_ptr<UIStarterPackButton> icon)
    : ViewMediator(facade, Name, std::move(icon)) {
    Observe(ShowStarterPackIcon, [this] {
        if (RefreshTimer())
            SendNotification(ShowSidebarIcon,
                             {mediatorName(), view->button, Guard([this](bool shown) { OnShown(shown); })});
    });
    Observe(OneSecondHasPassed, [this] {
        if (view->button.activeInHierarchy())
            RefreshTimer();
    });
    Listen(view->button.clicked(), [this] { SendNotification(ShowStarterPackPromo); });
}

// Returns whether time is left, which decides if the icon is shown at all. At zero or below the
// last text stays.
bool UIStarterPackButtonMediator::RefreshTimer() const {
    const auto timeLeft = Offer(facade).GetTimeLeft();
    if (IsPositive(timeLeft))
        view->timerText.SetText(ConvertToShortTimerText(timeLeft));
    return IsPositive(timeLeft);
}

void UIStarterPackButtonMediator::OnShown(bool shown) {
    // An icon hidden while the pack still runs keeps its mediator, so that a later
    // `ShowStarterPackIcon` is answered.
    if (!shown && !Offer(facade).IsActive())
        facade.RemoveMediator(Name);
}

void UIStarterPackButtonMediator::DestroyView() {
    // The button was handed out with `ShowSidebarIcon`, so it is destroyed by itself, while the
    // view can still be reached.
    view->button.Destroy();
    ViewMediator::DestroyView();
}

UIStarterPackPromoWindow::UIStarterPackPromoWindow(Node window) : DialogWindow(std::move(window)) {
    for (const auto& slot : Find("items").children())
        items_.push_back(&Add<PurchaseItem>(slot));
}

void UIStarterPackPromoWindow::SetTimer(TimeSpan timeLeft, std::string localizedTimer) {
    // Past the end the last text stays until the window closes; exactly zero is still shown.
    if (timeLeft < TimeSpan())
        return;
    // `Show` passes the pattern once and the ticks pass only the time, so the pattern is kept
    // between calls.
    if (!localizedTimer.empty())
        timerPattern_ = std::move(localizedTimer);
    // A translation without a placeholder gets one at its end: "Ends in" becomes "Ends in {0}".
    // The stored pattern then has it, so it is not added again.
    if (timerPattern_.find("{0}") == std::string::npos)
        timerPattern_ += " {0}";
    SetText(timerText_, ReplaceAll(timerPattern_, "{0}", ConvertToShortTimerText(timeLeft)));
}

void UIStarterPackPromoWindow::SetItems(const std::vector<PurchaseItemVO>& items) {
    // Walks the slots, not the items: one item in two slots fills the first and hides the second,
    // and items beyond the last slot are not shown.
    for (size_t index = 0; index < items_.size(); ++index) {
        items_[index]->node.SetActive(index < items.size());
        if (index < items.size())
            items_[index]->SetVo(items[index], [this](const TextTooltipVO& tooltip) {
                tooltip_.SetText(tooltip.texts);
                tooltip_.ShowTooltip(tooltip.rectTransform, LayoutType::Up);
            });
    }
}

void UIStarterPackPromoWindow::SetPrices(const std::string& price, const std::string& oldPrice) const {
    // Either price stands in for the other when that one is empty, and the button is disabled only
    // when both are.
    Text(buyButton).SetText(price.empty() ? oldPrice : price);
    oldPriceText_.SetText(oldPrice.empty() ? price : oldPrice);
    buyButton.SetInteractable(!price.empty() || !oldPrice.empty());
}

UIStarterPackPromoWindowMediator::UIStarterPackPromoWindowMediator(Facade& facade,
                                                                   std::shared_ptr<UIStarterPackPromoWindow> view)
    : DialogMediator(facade, Name, std::move(view)) {
    Observe(ShowStarterPackPromo, [this] { Show(); });
    Observe(OneSecondHasPassed, [this] {
        if (window->node.activeInHierarchy())
            window->SetTimer(Offer(this->facade).GetTimeLeft());
    });
    Observe(OnStarterPackBought, [this] { CloseForGood(); });
    Observe(OnStarterPackTimedOut, [this] { CloseForGood(); });
    Listen(window->buyButton.clicked(), [this] { SendNotification(BuyStarterPack); });
}

void UIStarterPackPromoWindowMediator::Show() {
    const auto& offer = Offer(facade);
    // Everything is filled in before `ShowDialog`, so the window does not open with the texts of
    // an earlier showing.
    window->SetTimer(offer.GetTimeLeft(), ToLocalized(UIStarterPackPromoWindow::timerKey, facade));
    window->SetItems(offer.GetItems());
    window->discountText.SetText(fmt::format("{0}%", offer.GetDiscountAmount()));
    SetText(window->valueText,
            fmt::format("{0} {1}%", ToLocalized("#starter_pack_promo_value", facade), offer.GetValueAmount()));
    window->SetPrices(offer.GetProductWithDiscountLocalizedPrice(), offer.GetFullPriceProductLocalizedPrice());
    ShowDialog();
    // From now on `TryShowPromo` returns false for the running pack, while a tap on the icon still
    // opens the window.
    GetPlayerPlaythroughProgressProxy(facade)->SetPromoWindowViewed(Name);
}

void UIStarterPackPromoWindowMediator::Close(Callback onComplete) {
    DialogMediator::Close(std::move(onComplete));
    ReturnInputToStory(facade);
}

// A finished pack never needs this window again, as `TryActivate` then returns before it loads
// any. A showing window keeps its mediator until the close has completed, and only the callback
// removes it.
void UIStarterPackPromoWindowMediator::CloseForGood() {
    // A window that is not showing has taken nothing from the story, whose choices may be locked for a reason.
    if (window->node.active())
        Close(Guard([this] { facade.RemoveMediator(Name); }));
    else
        facade.RemoveMediator(Name);
}

}  // namespace moonvale
