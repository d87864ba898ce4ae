/*
 * Shows the cards seen in one book as a grid of cells and fills in their pictures as they load.
 * The mediator builds the cells first, gives each its click and its present state, then starts the
 * loading and updates the cells again when it ends. A cell redraws itself from two facts, its
 * asset and whether it is bought, which may arrive in either order. Cells live from one `Show` to
 * the next `Show` or `Hide`.
 */
#include "meta/cards/CardCollectionWindow.h"

#include "frame/windows/WindowStack.h"
#include "frame/windows/loading/UILoadingWindow.h"
#include "lobby/localization/LocalizationExtensions.h"
#include "lobby/localization/RTLTextExtension.h"
#include "meta/cards/CardTopics.h"
#include "meta/quests/QuestTopics.h"
#include "services/analytics/AnalyticsTopics.h"
#include "story/economy/PremiumContentSaveDataProxy.h"

namespace moonvale {

CardCollectionItem::CardCollectionItem(Node cell) : Component(std::move(cell)) {
    Add<LoadingSpinner>(loadingSpinner_);
    // The handler is looked up at the click, so `SetClick` can supply it after construction.
    Listen(Button(node).clicked(), [this] { Invoke(onClick_); });
}

void CardCollectionItem::SetCaption(const std::string& caption) const {
    captionPlate_.SetActive(!caption.empty());
    SetText(captionPlate_.Find<Text>("caption"), caption);
}

void CardCollectionItem::SetAsset(CardAssetPtr card) {
    card_ = std::move(card);
    ApplySettings();
}

void CardCollectionItem::SetBought(bool isBought) {
    isBought_ = isBought;
    ApplySettings();
}

// An unowned card shows its blurred picture, or the card's back if there is none. The lock needs a
// loaded picture, so a cell that is still waiting shows the spinner without a lock.
void CardCollectionItem::ApplySettings() const {
    const Sprite picture = card_ ? card_->backSprite : Sprite();
    const Sprite blurred = card_ ? card_->blurredSprite : Sprite();
    cardFace_.SetSprite(isBought_ ? picture : blurred);
    cardFace_.SetActive(blurred || isBought_);
    cardBack_.SetActive(!blurred && !isBought_);
    lock_.SetActive(picture && !isBought_);
    loadingSpinner_.SetActive(!picture);
}

CardCollectionWindow::CardCollectionWindow(Node window) : UIWindow(std::move(window)) {
    Add<BackArea>(Find("closeButton"));
}

void CardCollectionWindow::Show(const std::vector<std::string>& cards) {
    // Removes the cells of the previous book, which would otherwise stay in the grid beside the
    // new ones.
    Clear();
    node.SetActive(true);
    for (const std::string& card : cards) {
        const auto cell = Node::Instantiate("CardCollectionItem", grid_);
        cell.SetName(card);
        items_[card] = Attach<CardCollectionItem>(cell);
        items_[card]->SetCaption(ToLocalized("#card_" + card, Facade::GetInstance()));
    }
    const size_t minimum = 2 * static_cast<size_t>(grid_.GetNumber("columns"));
    // Fills up to two rows or to an even number of cells, whichever is more. With 3 columns, 2
    // cards get 4 placeholders to make 6, and 7 cards get 1 to make 8.
    for (size_t cell = cards.size(); cell < std::max(minimum, (cards.size() + 1) / 2 * 2); ++cell)
        Node::Instantiate("CardPlaceholder", grid_);
    emptyNote_.SetActive(cards.empty());
    list_.SetNormalizedPosition({0, 1});
}

void CardCollectionWindow::Hide() {
    node.SetActive(false);
    Clear();
}

void CardCollectionWindow::Clear() {
    items_.clear();
    for (const Node& cell : grid_.children())
        cell.Destroy();
}

CardCollectionWindowMediator::CardCollectionWindowMediator(Facade& facade, std::shared_ptr<CardCollectionWindow> view)
    : WindowMediator(facade, Name, std::move(view)) {
    Observe(OpenCardCollectionWindow, [this](const CardCollectionWindowVO& data) {
        ShowWithBook(data.bookFullId);
        SendNotification(AnalyticsOpenCardCollectionWindow, {data.source, data.bookFullId, data.chapterNumber});
    });
    Observe(CardOpenedNotification, [this](const std::string& cardId) { UpdateCard(cardId); });
}

void CardCollectionWindowMediator::ShowWithBook(const std::string& fullId) {
    bookFullId_ = fullId;
    const auto cards = GetCardsMappingProxy(facade)->GetSeenBookCards(fullId);
    window->PutOnTop();
    GetCurrentClosableWindowStackProxy(facade)->AddMediatorToStack(*this);
    // Has to run before the loop below, where `at` throws for a card that has no cell yet.
    window->Show(cards);
    GetOverdrawReductionProxy(facade)->OnFullscreenWindowShown(window->node);
    for (const std::string& card : cards) {
        window->items().at(card)->SetClick(Guard([this, card] {
            SendNotification(OpenCardWindow, {card, CardWindowMode::Collection, "collections", bookFullId_});
        }));
        // Shows what is known already, before the loading has finished.
        UpdateCard(card);
    }
    LoadPictures(cards);
    SendNotification(DailyQuestsEventsProgress, "OpenCardsWindow");
}

// Takes the ids by value: the coroutine can outlast the caller's list, and its own copy stays
// valid across the wait.
Task<> CardCollectionWindowMediator::LoadPictures(std::vector<std::string> cards) {
    co_await GetLoadedCardsProxy(facade)->EnsureCardsLoaded(cards);
    for (const std::string& card : cards)
        UpdateCard(card);
}

void CardCollectionWindowMediator::UpdateCard(const std::string& cardId) const {
    const auto item = window->items().find(cardId);
    // The window may have been closed or given another book during the loading, and a card can be
    // opened that is not in the grid; such ids are ignored.
    if (item == window->items().end())
        return;
    item->second->SetBought(GetPremiumContentSaveDataProxy(facade)->IsCardAlreadyBought(cardId));
    item->second->SetAsset(GetLoadedCardsProxy(facade)->LoadCard(cardId));
}

void CardCollectionWindowMediator::Close(Callback onComplete) {
    window->Hide();
    GetOverdrawReductionProxy(facade)->OnFullscreenWindowHidden(window->node);
    Invoke(onComplete);
}

}  // namespace moonvale
