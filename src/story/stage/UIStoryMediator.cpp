/*
 * Passes player data, balances and choices on to the story screen. Notifications refresh the look
 * and the balances, while the choice calls show a balance beside paid choices, hide it again and
 * stop the countdown. No values are kept here: they are read from the proxies at the time of use.
 */
#include "story/stage/UIStoryMediator.h"

#include "story/closet/PlayerAssetProxies.h"
#include "story/closet/PlayerOverallDataProxy.h"
#include "story/economy/EventTicketProxy.h"
#include "story/economy/PlayerMonetaryDataProxy.h"
#include "story/economy/PriceConverter.h"
#include "story/engine/InkStoryProxy.h"
#include "story/stage/ChoiceTimerMediator.h"

namespace moonvale {

UIStoryMediator::UIStoryMediator(Facade& facade, std::shared_ptr<UIStoryFacade> view)
    : ViewMediator(facade, Name, std::move(view)) {
    Observe(PlayerDataChanged, [this] { HandleOverallPlayerDataChanged(); });
    Observe(DiamondsQuantityChanged, [this] { SetRemainingCurrencyQuantity(); });
    Observe(EventTicketsAmountChanged, [this] { SetRemainingCurrencyQuantity(); });
}

void UIStoryMediator::OnRemove() {
    // The timer mediator is tested first, as it may be gone by the time this one is removed.
    if (const auto timer = GetChoiceTimerMediator(facade))
        timer->Reset();
    ViewMediator::OnRemove();
}

void UIStoryMediator::SetPendingChoices(const std::vector<InkChoiceVO>& choices) {
    view->SetPendingChoices(choices);
    if (std::ranges::none_of(choices, &InkChoiceVO::isForSale))
        return;
    // The counts are written before the balance fades in, so it does not appear with old figures.
    SetRemainingCurrencyQuantity();
    const bool hasExclusive =
        std::ranges::any_of(choices, PriceConverter::PriceTierIsExclusive, &InkChoiceVO::priceTier);
    // Tickets show when at least one is held and no choice is exclusive: 2 tickets with one
    // exclusive choice in the set still bring up the diamonds.
    const bool hasTicket = GetEventTicketProxy(facade)->GetTicketsAmount(EventTicketType::ChoiceTicket) > 0;
    view->SetCurrencyRemainderActive(true, hasTicket && !hasExclusive);
}

void UIStoryMediator::HideChoicesPanel(int selectedChoiceIndex) {
    // A quick answer comes before the countdown has started.
    const auto timer = GetChoiceTimerMediator(facade);
    timer->InterruptTimer();
    timer->Reset();
    view->HideChoicesPanel(selectedChoiceIndex);
    view->SetCurrencyRemainderActive(false, false);
}

void UIStoryMediator::SetRemainingCurrencyQuantity() {
    view->SetBalances(GetPlayerMonetaryDataProxy(facade)->totalDiamonds(),
                      GetEventTicketProxy(facade)->GetTotalTickets());
}

void UIStoryMediator::HandleOverallPlayerDataChanged() {
    // The screen exists before the chapter's closet has been loaded.
    if (!facade.HasProxy(LoadedPlayerOutfitsProxy::Name))
        return;
    const PlayerOverallDataVO& player = GetPlayerOverallDataProxy(facade)->playerData();
    // An empty id or a failed lookup leaves the current look as it is, so partly filled player
    // data can be applied.
    if (!player.haircut.empty())
        if (const HaircutPtr haircut = GetLoadedPlayerHaircutsProxy(facade)->GetHaircut(player.haircut))
            view->SetPlayerHair(*haircut);
    if (!player.phenotype.empty())
        if (const PhenotypePtr phenotype = GetLoadedPlayerPhenotypesProxy(facade)->GetPhenotype(player.phenotype))
            view->SetPlayerPhenotype(phenotype);
    if (!player.outfit.empty())
        if (const OutfitPtr outfit = GetLoadedPlayerOutfitsProxy(facade)->GetOutfitOrDefault(player.outfit, true))
            view->SetPlayerOutfit(*outfit);
    if (!player.name.empty()) {
        view->SetPlayerName(player.name);
        // The story script has its own variable for the name, so it is updated along with the
        // label.
        GetInkStoryProxy(facade)->SetVariable(InkStoryProxy::PlayerNameVariable, player.name);
    }
}

}  // namespace moonvale
