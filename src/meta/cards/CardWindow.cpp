/*
 * Shows a single card and follows it from loading through sale to unboxing. The mediator reacts to
 * OpenCardWindow by putting the window into a pending state, waits for the card's package, and
 * then fills in picture and state. Buying is left to whoever handles OpenCardNotification; the
 * answer comes back as CardOpenedNotification and starts the unboxing. Both paths rely on
 * lastShownCardData_ to tell whether their result still belongs to the card on screen.
 */
#include "meta/cards/CardWindow.h"

#include "cloudsave/CloudSaveTopics.h"
#include "frame/hub/StoryBlocking.h"
#include "frame/windows/loading/UILoadingWindow.h"
#include "lobby/menus/TopMenuPanel.h"
#include "meta/quests/QuestTopics.h"
#include "services/analytics/AnalyticsTopics.h"
#include "shop/catalogue/UIShopWindow.h"
#include "story/economy/EventTicketProxy.h"
#include "story/economy/PlayerMonetaryDataProxy.h"
#include "story/economy/PremiumContentSaveDataProxy.h"
#include "story/economy/PriceConverter.h"
#include "story/engine/CmdData.h"
#include "story/engine/StoryTopics.h"

namespace moonvale {

using enum CardWindowMode;

CardWindow::CardWindow(Node window) : DialogWindow(std::move(window)) {
    Add<LoadingSpinner>(loadingSpinner_);
    Add<CardUnboxOffer>(Find("seal"));
}

// Must come before SetBought, which picks the visible parts by the mode stored here.
void CardWindow::Show(CardWindowMode mode) {
    mode_ = mode;
    closableWindow.FadeIn();
    PutOnTop();
    collectionHeader_.SetActive(mode == Collection);
}

// Clears the previous card's picture and price while the next one loads. SetBought runs first
// because it switches on state nodes and may hide the skip button; the lines after it override
// that.
void CardWindow::SetAssetPending(bool bought) const {
    SetAsset(nullptr, false);
    SetBought(bought, false, false);
    for (const Node& state : {newCardState_, boughtState_, reviewState_})
        state.SetActive(false);
    // The way out stays, however long the picture takes.
    skipButton.SetActive(true);
}

// With a null card the picture and price are emptied, the cover mask replaces the blurred image
// and the spinner stays on.
void CardWindow::SetAsset(const CardAssetPtr& card, bool hasTickets) const {
    const Sprite picture = card ? card->backSprite : Sprite();
    const Sprite blurred = card ? card->blurredSprite : Sprite();
    cardImage_.SetSprite(picture);
    priceText_.SetText(card ? std::to_string(PriceConverter::ConvertTierToActualPrice(card->priceTier)) : "");
    currencyIcon_.SetSource(hasTickets ? "ticket" : "diamond");
    blurredCard_.SetSprite(blurred);
    blurredCard_.SetActive(static_cast<bool>(blurred));
    coverMask_.SetActive(!blurred);
    loadingSpinner_.SetActive(!picture);
}

void CardWindow::SetBought(bool bought, bool animated, bool hasTickets) const {
    if (bought)
        cardAnimation_.SetOpened(animated);
    else
        cardAnimation_.SetClosed();

    // Review is for a card owned earlier and looked at outside the story. Opened from the
    // collection, an owned card gives true; right after its purchase there, animated is true, so
    // the bought state is shown instead.
    const bool isReview = bought && !animated && mode_ != Story;
    // Over a preview the top menu shows the balances, and the card is offered without its price.
    const bool showsBalance = !bought && mode_ != Preview;
    price_.SetActive(showsBalance);
    diamonds.SetActive(showsBalance && !hasTickets);
    tickets.SetActive(showsBalance && hasTickets);
    collectionHeaderCaption_.SetActive(bought && mode_ == Collection);
    newCardState_.SetActive(!bought);
    skipButton.SetActive(!bought);
    boughtState_.SetActive(bought && !isReview);
    reviewState_.SetActive(isReview);
    blueBorder_.SetActive(!isReview);
}

CardWindowMediator::CardWindowMediator(Facade& facade, std::shared_ptr<CardWindow> view)
    : WindowMediator(facade, Name, std::move(view)) {
    Observe(CardOpenedNotification, [this](const std::string& cardId) { OnCardOpened(cardId); });
    Observe(OpenCardWindow, [this](const CardWindowVO& data) {
        // The task is not awaited, so the analytics event does not wait for the picture.
        ShowCard(data);
        SendNotification(AnalyticsShowCard, {data.cardId, data.source, data.bookFullId, data.chapterNumber});
    });
    Observe(DiamondsQuantityChanged, [this] { RefreshDiamondsAndTickets(); });
    Observe(OnSaveStateChanged, [this] { RefreshDiamondsAndTickets(); });
    // The stack leaves the top menu just above the preview, where this window would cover it.
    Observe(ClosableWindowStackChanged, [this] {
        if (NeedTopMenu() && GetCurrentClosableWindowStackProxy(this->facade)->IsTop(*this))
            GetTopMenuPanelMediator(this->facade)->PutOnTop();
    });

    // Only asks for the purchase. The window changes when CardOpenedNotification arrives.
    Listen(window->currencyButton.clicked(),
           [this] { SendNotification(OpenCardNotification, lastShownCardData_.cardId); });
    for (const Button& button : {window->skipButton, window->saveButton, window->closeButton})
        Listen(button.clicked(), [this] { Leave(); });
    Listen(window->diamonds.clicked(), [this] { GetUIShopWindowMediator(this->facade)->Show(); });
    Listen(window->tickets.clicked(), [this] { window->ticketsTooltip.ShowTooltip(window->tickets); });
}

// Takes its data by value, because the coroutine goes on after the notification that carried it
// has ended.
Task<> CardWindowMediator::ShowCard(CardWindowVO data) {
    // Set first, since IsBought, NeedTopMenu and Close all read it.
    lastShownCardData_ = data;
    // A story card cannot be closed until Leave allows it.
    canCloseNow_ = data.mode != Story;
    window->Show(data.mode);
    window->SetAssetPending(IsBought());
    RefreshDiamondsAndTickets();
    GetCurrentClosableWindowStackProxy(facade)->AddMediatorToStack(*this);
    // After the window, so that the quest's toast is drawn above it.
    if (data.mode == Story && !IsBought())
        SendNotification(DailyQuestsEventsProgress, "GetCardInStory");

    const auto cards = GetLoadedCardsProxy(facade);
    co_await cards->EnsureCardsLoaded({data.cardId});
    // A slow card may have been left for another one.
    if (lastShownCardData_.cardId != data.cardId)
        co_return;
    window->SetAsset(cards->LoadCard(data.cardId), false);
    // Ownership is asked for again, as it may have changed during the wait.
    window->SetBought(IsBought(), false, false);
}

// A purchase may finish when the window already shows another card, which must not be unboxed in
// its place.
void CardWindowMediator::OnCardOpened(const std::string& cardId) const {
    if (cardId != lastShownCardData_.cardId)
        return;
    // The purchase may have fetched a picture that this window failed to get.
    window->SetAsset(GetLoadedCardsProxy(facade)->LoadCard(cardId), false);
    window->SetBought(IsBought(), true, false);
}

void CardWindowMediator::Leave() {
    // Has to precede BackAreaPressed, so that CanCloseNow already answers true for a story card
    // when that is handled.
    canCloseNow_ = true;
    SendNotification(AnalyticsSkipCard, {lastShownCardData_.cardId, static_cast<int>(lastShownCardData_.mode)});
    SendNotification(BackAreaPressed);
}

// Resumes the story only if it is blocked by the show-card command. Closing a preview, or closing
// again once the story is unblocked, advances nothing. The block is lifted before the next command
// is parsed.
void CardWindowMediator::Close(Callback onComplete) {
    window->Close();
    Invoke(onComplete);
    // Straight to the next line: the hold test and its one-frame delay could drop this step and leave the story
    // waiting for a tap that nothing asks for.
    if (lastShownCardData_.mode == Story && GetStoryBlockedReasonOrNull(facade) == ShowCardCmdDataVO::CmdName) {
        UnblockStoryProxy(facade);
        SendNotification(ParseNextCmdAndContinue, true);
    }
}

// Writes both balances whichever of them is visible; SetBought decides that.
void CardWindowMediator::RefreshDiamondsAndTickets() const {
    window->diamondsValue.SetText(std::to_string(GetPlayerMonetaryDataProxy(facade)->totalDiamonds()));
    window->ticketsText.SetText(std::to_string(GetEventTicketProxy(facade)->GetTotalTickets()));
    window->ticketsTooltip.SetTicketCounts(facade);
}

// Reads the save data on each call, so a purchase shows up without any state kept here.
bool CardWindowMediator::IsBought() const {
    return GetPremiumContentSaveDataProxy(facade)->IsCardAlreadyBought(lastShownCardData_.cardId);
}

}  // namespace moonvale
