/*
 * Offers diamond or key packs in a panel, as plain cards or first as one big special offer. Both
 * ShowBuy methods reset the panel through SetUp, fill their cards and end in FadeIn, which chooses
 * the group to open from the cards that are active. Turning down the special offer leads to the
 * plain cards, and turning those down closes the panel. A purchase closes it directly, or after
 * the shop closes if that is open.
 */
#include "shop/offers/InstantPurchaseOfferPanel.h"

#include "frame/common/StringExtensions.h"
#include "frame/windows/AnimationSettings.h"
#include "frame/windows/WindowStack.h"
#include "lobby/localization/LocalizationExtensions.h"
#include "lobby/localization/RTLTextExtension.h"
#include "lobby/menus/TopMenuPanel.h"
#include "platform/tween/Tweens.h"
#include "services/analytics/AnalyticsTopics.h"
#include "shop/catalogue/PurchaseExecutor.h"
#include "shop/catalogue/StoreCatalogue.h"
#include "shop/catalogue/UIShopWindow.h"
#include "shop/offers/SaleHelperProxy.h"
#include "shop/offers/StoryInput.h"
#include "story/economy/PlayerPlaythroughProgressProxy.h"

namespace moonvale {
namespace {

constexpr float FadeDuration = animSettings.offerScreenFadeDuration;
constexpr int SaleFactor = 3;

// The keys are full product ids, built with Sku so that they match a card's bundleId. A pack
// without a row here gets an empty bonus key.
const std::map<std::string, std::string_view> SkuToBonusMapping{
    {Sku("60_diamonds"), "#shop_bonus_20_percent"},   {Sku("69_diamonds"), "#shop_bonus_20_percent"},
    {Sku("80_diamonds"), "#shop_bonus_20_percent"},   {Sku("250_diamonds"), "#shop_bonus_25_percent"},
    {Sku("287_diamonds"), "#shop_bonus_25_percent"},  {Sku("325_diamonds"), "#shop_bonus_25_percent"},
    {Sku("1500_diamonds"), "#shop_bonus_50_percent"}, {Sku("1725_diamonds"), "#shop_bonus_50_percent"},
    {Sku("2000_diamonds"), "#shop_bonus_50_percent"},
};

// Gives the short names of the packs for the first and second diamond card. A sale ignores the
// shortfall, so 10 and 300 both get the two sale packs.
std::pair<std::string_view, std::string_view> PacksFor(int shortfall, bool isSale) {
    if (isSale)
        return {"60_diamonds_3x_sale", "180_diamonds_3x_sale"};
    // The bounds are exclusive and must be tested from the highest down: 60 gives the packs of 60
    // and 250, 61 those of 250 and 550. With the lowest test first, 300 would stop at the packs
    // meant for 21.
    if (shortfall > 250)
        return {"550_diamonds", "1500_diamonds"};
    if (shortfall > 60)
        return {"250_diamonds", "550_diamonds"};
    if (shortfall > 20)
        return {"60_diamonds", "250_diamonds"};
    return {"20_diamonds", "60_diamonds"};
}

}  // namespace

void InstantOfferCardComponent::SetCardValues(const InstantOfferPack& pack) {
    pack_ = pack;
    Find<Text>("costText").SetText(pack.price);
    Find<Text>("quantityText").SetText(std::to_string(pack.quantity));
    // Computed for every pack, on sale or not, by whole-number division: a quantity of 180 gives
    // 60, and one of 250 gives 83.
    Find<Text>("oldQuantityText").SetText(std::to_string(pack.quantity / SaleFactor));
    const auto bonus = SkuToBonusMapping.find(pack.bundleId);
    node.Set("bonusKey", std::string(bonus == SkuToBonusMapping.end() ? "" : bonus->second));
}

InstantOfferClickHelper::InstantOfferClickHelper(Node slot) : Component(std::move(slot)) {
    // The id is read at the tap, not when the listener is made, because each Show can put another
    // pack in the slot.
    Listen(Button(node).clicked(), [this] { onItemClick.Emit(ShownCard().pack().bundleId); });
}

void InstantOfferClickHelper::Show(const InstantOfferPack& pack, bool isSale) {
    node.SetActive(true);
    // GetLocalizedPrice gives an empty text when the store is not registered or lacks the product;
    // the slot is then visible but cannot be tapped.
    node.SetInteractable(!pack.price.empty());
    normalItem.node.SetActive(!isSale);
    saleItem.node.SetActive(isSale);
    ShownCard().SetCardValues(pack);
}

void InstantOfferClickHelper::Hide() const {
    // The inner items are switched off along with the slot because the mediator's FadeIn reads the
    // second card's normal item. Left active from an earlier offer, it would open the special
    // offer for the wrong purchase.
    for (const auto& part : {node, normalItem.node, saleItem.node})
        part.SetActive(false);
}

void InstantPurchaseOfferPanel::SetOfferMessage(std::string_view message) const { SetText(caption_, message); }

void InstantPurchaseOfferPanel::HideCards() const {
    for (const auto* slot : {&diamondCard, &diamondCardSecond, &keysCard})
        slot->Hide();
}

// Both groups are brought to the same start, inactive, transparent and with no height, whatever an
// interrupted animation left behind. ShowGroup then animates one of them up from there.
void InstantPurchaseOfferPanel::FadeIn(bool withSpecialOffer) {
    Tween::KillAll(this);
    node.SetActive(true);
    node.SetInteractable(true);
    background.SetAlpha(0);
    caption_.SetAlpha(0);
    for (const auto& group : {offerCardsParent_, offerSpecialParent_}) {
        group.SetActive(false);
        group.SetAlpha(0);
        group.SetScale({1, 0});
    }
    Fade(background, 1);
    specialOfferIsShowNow_ = withSpecialOffer;
    withSpecialOffer ? ShowGroup(offerSpecialParent_) : ShowCards();
}

void InstantPurchaseOfferPanel::FadeOut() {
    // Stops a fade-in that is still running, which would otherwise pull the same values the other
    // way.
    Tween::KillAll(this);
    // The second half of a double tap must neither buy again nor reach the story.
    node.SetInteractable(false);
    Fade(background, 0);
    Fade(caption_, 0);
    (specialOfferIsShowNow_ ? offerCardsParent_ : offerSpecialParent_).SetActive(false);
    // Only the group in view is animated. When it is gone, the whole panel is switched off, not
    // just the group.
    HideGroup(specialOfferIsShowNow_ ? offerSpecialParent_ : offerCardsParent_, true);
}

void InstantPurchaseOfferPanel::HideSpecialOffer() {
    // Cleared before the cards appear, so that the next CanCloseNow agrees to close and a later
    // FadeOut animates the cards.
    specialOfferIsShowNow_ = false;
    // The panel itself must stay active here, because the cards come in while the special offer is
    // still leaving.
    HideGroup(offerSpecialParent_, false);
    ShowCards();
}

void InstantPurchaseOfferPanel::ShowCards() {
    Fade(caption_, 1);
    ShowGroup(offerCardsParent_);
}

void InstantPurchaseOfferPanel::ShowGroup(const Node& group) {
    group.SetActive(true);
    group.SetBlocksTaps(true);
    Fade(group, 1);
    tween::ScaleY(group, 1, FadeDuration).SetEase(Ease::OutBack).Unscaled().SetId(this);
}

void InstantPurchaseOfferPanel::HideGroup(const Node& group, bool deactivateView) {
    Tween::KillAll(group);
    // During the swap both groups are active for a while, so the leaving one gives up its taps at
    // the start, not at the end of its fade.
    group.SetBlocksTaps(false);
    Fade(group, 0);
    tween::ScaleY(group, 0, FadeDuration)
        .SetEase(Ease::InBack)
        .Unscaled()
        .SetId(this)
        .OnComplete([hidden = deactivateView ? node : group] { hidden.SetActive(false); });
}

void InstantPurchaseOfferPanel::Fade(const Node& part, float alpha) {
    tween::Fade(part, alpha, FadeDuration).Unscaled().SetId(this);
}

AnalyticsInstantOfferVO InstantPurchaseOfferPanel::GetAnalyticsData(std::string source) const {
    return {std::move(source), keysCard.shownBundleId(), diamondCard.shownBundleId(),
            diamondCardSecond.shownBundleId()};
}

InstantPurchaseOfferPanelMediator::InstantPurchaseOfferPanelMediator(Facade& facade,
                                                                     std::shared_ptr<InstantPurchaseOfferPanel> view)
    : WindowMediator(facade, Name, std::move(view)) {
    Observe(PurchaseExecuted, [this] {
        // A purchase made while the shop is open is only remembered, and StoreClosed acts on it.
        // The flag is set before the panel is dismissed so that CanCloseNow does not bring up the
        // plain cards after a purchase.
        hasPurchased_ = true;
        if (!storeIsOpen_)
            OnEmptyAreaClicked();
    });
    Observe(StoreOpened, [this] { storeIsOpen_ = true; });
    Observe(StoreClosed, [this] {
        storeIsOpen_ = false;
        if (hasPurchased_)
            OnEmptyAreaClicked();
    });

    for (auto* slot : {&window->diamondCard, &window->diamondCardSecond, &window->keysCard})
        Listen(slot->onItemClick, [this](const std::string& bundleId) { ShopItemPressed(bundleId); });
    Listen(Button(window->offerCard.node).clicked(), [this] { ShopItemPressed(window->offerCard.pack().bundleId); });
    Listen(window->background.clicked(), [this] { OnEmptyAreaClicked(); });
}

void InstantPurchaseOfferPanelMediator::ShowBuyDiamonds(int diamondsRequired, std::string source) {
    SetUp(ReplaceAll(ToLocalized("#diamonds_instant_purchase_offer", facade), "${diamonds}",
                     std::to_string(diamondsRequired)),
          std::move(source));
    // The diamond balance stays in view even where another window lies beneath the offer; the key offer leaves the
    // top menu as it is.
    GetTopMenuPanelMediator(facade)->PutOnTop();
    if (const auto topMenu = GetTopMenuPanelMediator(facade); !topMenu->IsActive()) {
        // Remembers that this offer switched the top menu on, so that Close does not switch off a
        // menu that was already there.
        shouldCloseTopMenuOnClose_ = true;
        topMenu->SetPanelActive(true, true);
    }

    const bool isSale = GetSaleHelperProxy(facade)->IsSaleActive();
    const auto [first, second] = PacksFor(diamondsRequired, isSale);
    window->diamondCard.Show(DiamondPack(first), isSale);
    // The second card is kept for players who have bought before. Outside a sale its normal item
    // becomes active, which FadeIn takes as the sign to open with the special offer; during a sale
    // its sale item is active instead and the plain cards open.
    if (GetPlayerPlaythroughProgressProxy(facade)->playerData().hasBoughtSomething)
        window->diamondCardSecond.Show(DiamondPack(second), isSale);
    FadeIn();
}

// SetUp hides the second diamond card and nothing here shows it again, so a key offer opens with
// the plain cards.
void InstantPurchaseOfferPanelMediator::ShowBuyKeys(std::string source) {
    SetUp(ToLocalized("#keys_instant_purchase_offer", facade), std::move(source));
    const auto& grant = GetPurchaseExecutorsProxy(facade)->GetSkuForFastOfferKeys();
    window->keysCard.Show({grant.keys, GetLocalizedPrice(facade, grant.originalSku), grant.originalSku}, false);
    FadeIn();
}

void InstantPurchaseOfferPanelMediator::SetUp(std::string_view message, std::string source) {
    source_ = std::move(source);
    hasPurchased_ = false;
    window->PutOnTop();
    window->SetOfferMessage(message);
    // Each ShowBuy method turns on just its own cards, so those of the previous offer have to go
    // first, or a key card could stand beside diamond cards.
    window->HideCards();
    GetCurrentClosableWindowStackProxy(facade)->AddMediatorToStack(*this);
}

void InstantPurchaseOfferPanelMediator::FadeIn() const {
    const bool withSpecialOffer = window->diamondCardSecond.normalItem.node.active();
    window->offerCard.SetCardValues(DiamondPack("1500_diamonds"));
    window->offerCard.node.SetInteractable(!window->offerCard.pack().price.empty());
    window->FadeIn(withSpecialOffer);
    // Only what the player sees is reported. After a special offer, InstantOfferShown follows from
    // CanCloseNow once the plain cards take its place.
    if (withSpecialOffer)
        SendNotification(BigPackOfferShown, source_);
    else
        SendNotification(InstantOfferShown, window->GetAnalyticsData(source_));
}

// The quantity comes from the purchase executors and the price from the store, so a pack can have
// an amount and still an empty price, which makes its card untappable.
InstantOfferPack InstantPurchaseOfferPanelMediator::DiamondPack(std::string_view name) const {
    const auto sku = Sku(name);
    return {GetPurchaseExecutorsProxy(facade)->GetDiamondsForSkuOrZero(sku), GetLocalizedPrice(facade, sku), sku};
}

void InstantPurchaseOfferPanelMediator::ShopItemPressed(const std::string& bundleId) const {
    SendNotification(OnShopItemPressed, {bundleId, "instant_Offer"});
}

// This question has an effect: asked while the special offer is up, it refuses, swaps in the plain
// cards and reports them. Asked again, it agrees.
bool InstantPurchaseOfferPanelMediator::CanCloseNow() const {
    if (hasPurchased_ || !window->specialOfferIsShowNow())
        return true;
    window->HideSpecialOffer();
    SendNotification(InstantOfferShown, window->GetAnalyticsData(source_));
    return false;
}

void InstantPurchaseOfferPanelMediator::OnEmptyAreaClicked() {
    const auto stack = GetCurrentClosableWindowStackProxy(facade);
    // A tap or purchase closes the panel only while it is the top window, and only if the stack
    // gives it up.
    if (stack->IsTop(*this) && stack->PopAndReturnTopWindow())
        Close();
}

void InstantPurchaseOfferPanelMediator::Close(Callback) {
    // Reading and clearing in one step keeps the flag from lasting into a later key offer, which
    // does not touch the top menu and must not close it.
    if (std::exchange(shouldCloseTopMenuOnClose_, false))
        GetTopMenuPanelMediator(facade)->SetPanelActive(false, true);
    window->FadeOut();
    ReturnInputToCloset(facade);
}

// Only fades the panel; unlike Close, it leaves the top menu and the story's input alone.
void InstantPurchaseOfferPanelMediator::HideIfActive() const {
    if (window->node.active())
        window->FadeOut();
}

}  // namespace moonvale
