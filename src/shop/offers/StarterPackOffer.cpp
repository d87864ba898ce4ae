/*
 * Runs the starter pack from its first check to its end, as a status that goes from None to
 * Started and then to Bought or Finished, or straight from None to Finished when the player is too
 * old. Status, config and start date live in the saved record, and each change is saved before it
 * is announced. While the pack runs, `StarterPackMediator` checks the time every second and passes
 * purchase requests on. The windows are reached only through topics.
 */
#include "shop/offers/StarterPackOffer.h"

#include "backend/config/BroadcastsProxy.h"
#include "backend/config/TimeServerProxy.h"
#include "backend/remote/RemoteConfigMediator.h"
#include "backend/remote/RemoteConfigProxy.h"
#include "cloudsave/CloudSaveTopics.h"
#include "frame/common/CommonExtensions.h"
#include "frame/hub/AppTopics.h"
#include "shop/catalogue/PurchaseExecutor.h"
#include "shop/catalogue/ShopItems.h"
#include "shop/offers/BroadcastPayload.h"
#include "shop/offers/MultiOfferProxy.h"
#include "shop/offers/StarterPackWindows.h"
#include "story/economy/PlayerMonetaryDataProxy.h"
#include "story/economy/PlayerPlaythroughProgressProxy.h"

namespace moonvale {

bool StarterPackOffer::TryActivate() {
    if (IsFinished())
        return false;
    // Both windows must be there before `Activate`, whose notifications for the icon and the promo
    // they observe.
    LoadAndRegisterWindowIfNotPresent<UIStarterPackPromoWindowMediator>(facade_);
    LoadAndRegisterWindowIfNotPresent<UIStarterPackButtonMediator>(facade_);
    // Here the status can only be Started, so the pack is already running, for example after a
    // restart. Its mediator is put back, but the result is false because nothing starts now.
    if (WasActivated()) {
        EnsureMediator();
        return false;
    }

    const auto offered = GetOfferedConfig();
    const auto player = GetPlayerPlaythroughProgressProxy(facade_);
    const auto firstOpen = DateTime::Parse(player->playerData().firstOpenDate);
    if (!offered || !firstOpen)
        return false;
    const auto sinceFirstOpen = GetTimeServerProxy(facade_)->GetUtcDateNow() - *firstOpen;
    // Too late is final: with a limit of 24, a player at exactly 24 hours goes from None to
    // Finished without ever seeing the pack. The returns above and below leave None, so those
    // players are checked again next time.
    if (sinceFirstOpen.totalHours() >= offered->maxHoursAfterRegistration) {
        TimeOut();
        return false;
    }
    // Both limits are inclusive: with the defaults, 1 diamond spent and 24 held still qualify.
    if (player->totalDiamondsSpent() < offered->minSpentDiamonds ||
        GetPlayerMonetaryDataProxy(facade_)->totalDiamonds() > offered->maxDiamonds)
        return false;
    Activate(*offered);
    return true;
}

std::optional<StarterPackConfig> StarterPackOffer::GetOfferedConfig() const {
    const auto isOn =
        GetRemoteConfigMediator(facade_)->GetBoolFromRemoteConfig(RemoteConfigNames::StarterPackIsEnabled);
    const auto broadcasts = GetBroadcastsProxy(facade_)->GetBroadcasts(BroadcastNames::StarterPack);
    if (!isOn.value_or(false) || broadcasts.empty())
        return std::nullopt;
    // The offer comes only once, so it is not spent on a pack that nobody could buy.
    return ReadOfferPayload<StarterPackConfig>(
        broadcasts.front(), [](const StarterPackConfig& pack) { return pack.duration > 0 && !pack.sku.empty(); });
}

void StarterPackOffer::Activate(const StarterPackConfig& offered) {
    // The config is copied into the record, so a later broadcast does not change a running pack.
    // This must come before `EnsureMediator`, since the icon appears only if there is time left.
    offerData_ = {offered, Status::Started, GetTimeServerProxy(facade_)->GetUtcDateNow()};
    storage_.Save();
    EnsureMediator();
    facade_.SendNotification(OnStarterPackStarted);
    facade_.SendNotification(ShowStarterPackPromo);
}

void StarterPackOffer::EnsureMediator() {
    if (!facade_.HasMediator(StarterPackMediator::Name))
        facade_.Register<StarterPackMediator>();
}

bool StarterPackOffer::TryShowPromo() {
    // `Activate` has already asked for the promo in this case. A pack that was running before
    // shows it here only if it has not been viewed yet; after that the player reaches it by the
    // icon.
    if (TryActivate())
        return true;
    if (!IsActive() ||
        GetPlayerPlaythroughProgressProxy(facade_)->IsPromoWindowViewed(UIStarterPackPromoWindowMediator::Name))
        return false;
    facade_.SendNotification(ShowStarterPackPromo);
    return true;
}

void StarterPackOffer::BuyStarterPackProduct() const {
    const auto pack = config();
    // Without a stored config, `config()` returns the defaults, whose sku is empty.
    if (pack.sku.empty())
        return Tolva::LogError("Cannot purchase starter pack", LogChannel);
    const PurchaseExecutor grant{PurchasedProductType::StarterPack, pack.diamonds, pack.keys, pack.sku,
                                 "starter_pack_purchase"};
    facade_.SendNotification(OnShopItemPressed, {pack.sku, grant.source, grant});
}

void StarterPackOffer::SetStarterPackBought() {
    Finish(Status::Bought);
    facade_.SendNotification(OnStarterPackBought);
}

void StarterPackOffer::TimeOut() {
    Finish(Status::Finished);
    facade_.SendNotification(OnStarterPackTimedOut);
    facade_.SendNotification(SynchronizeGameState, SynchronizationRequestConfig::Important());
}

void StarterPackOffer::Finish(Status status) {
    // The status changes before the mediator goes, because its removal hides the icon, and the
    // icon's `OnShown` gives up its own mediator only when the pack is no longer active. A pack
    // that never started has no mediator to remove.
    offerData_.status = status;
    storage_.Save();
    facade_.RemoveMediatorIfExists(StarterPackMediator::Name);
}

TimeSpan StarterPackOffer::GetTimeLeft() const {
    // A 24-hour pack started 30 hours ago gives -6 hours. Before activation there is no start date
    // to count from, so the result is zero.
    return WasActivated() ? TimeSpan::FromHours(config().duration) - GetTimeSinceStarted() : TimeSpan();
}

TimeSpan StarterPackOffer::GetTimeSinceStarted() const {
    return WasActivated() ? GetTimeServerProxy(facade_)->GetUtcDateNow() - offerData_.startDate : TimeSpan();
}

std::vector<PurchaseItemVO> StarterPackOffer::GetItems() const {
    if (!IsActive())
        return {};
    std::vector<PurchaseItemVO> items{{PurchaseItemVO::Type::Keys, config().keys},
                                      {PurchaseItemVO::Type::Diamonds, config().diamonds}};
    // A pack of 0 keys and 50 diamonds yields the diamonds alone.
    std::erase_if(items, [](const auto& item) { return item.amount <= 0; });
    return items;
}

std::string StarterPackOffer::GetProductWithDiscountLocalizedPrice() const {
    return GetLocalizedPrice(facade_, config().sku);
}

std::string StarterPackOffer::GetFullPriceProductLocalizedPrice() const {
    return GetLocalizedPrice(facade_, config().fullPriceSku);
}

StarterPackMediator::StarterPackMediator(Facade& facade) : Mediator(facade, Name) {
    // Also ends a pack whose time ran out while the game was closed, on the first tick after
    // `TryActivate` has put the mediator back. Either branch removes this mediator from within its
    // own handler, so nothing may use it afterwards.
    Observe(OneSecondHasPassed, [&facade] {
        auto& offer = GetMultiOfferProxy(facade)->GetStarterPack();
        if (!offer.IsActive())
            facade.RemoveMediator(Name);
        else if (!IsPositive(offer.GetTimeLeft()))
            offer.TimeOut();
    });
    Observe(BuyStarterPack, [&facade] { GetMultiOfferProxy(facade)->GetStarterPack().BuyStarterPackProduct(); });
}

void StarterPackMediator::OnRemove() {
    SendNotification(HideSidebarIcon, std::string(UIStarterPackButtonMediator::Name));
}

}  // namespace moonvale
