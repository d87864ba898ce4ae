/*
 * Shows one book's preview and turns its buttons into notifications. ShowWithBook stores the book,
 * fills the window from it and only then makes it visible; later news about the book, or an opened
 * card, fills it again. The text helpers and button handlers read the stored book, so it has to be
 * set before they run. What a press on play or restart leads to is up to the receivers of the
 * notifications; the window itself just shows and hides its restart panel.
 */
#include "lobby/books/PlayBookPreviewWindow.h"

#include "frame/hub/CurrentGameStateProxy.h"
#include "frame/windows/WindowStack.h"
#include "frame/windows/messages/CommonMessagePanel.h"
#include "lobby/LobbyTopics.h"
#include "lobby/localization/LocalizationExtensions.h"
#include "lobby/localization/RTLTextExtension.h"
#include "meta/cards/CardProxies.h"
#include "meta/cards/CardTopics.h"
#include "meta/cards/UnboxCard.h"
#include "meta/tutorial/TutorialTopics.h"
#include "story/economy/PremiumContentSaveDataProxy.h"

namespace moonvale {

PlayBookPreviewWindow::PlayBookPreviewWindow(Node window) : UIWindow(std::move(window)) {
    Add<CardUnboxOffer>(nonEmptyCard.Find("icon"));
    Listen(restartButton.clicked(), [this] { OnShowResetPanel(); });
    // These three only dismiss the panel; the restart buttons proper are wired in the mediator.
    for (const auto* name : {"shading", "closeButton", "button"})
        Listen(restartPanel_.node.Find<Button>(name).clicked(), [this] { HideResetPanel(); });
}

void PlayBookPreviewWindow::OnShowResetPanel() {
    restartPanel_.FadeIn();
    restartAnimation_.FadeIn();
}

// The flag reaches only the panel; the button's animation fades out the same way in both cases.
void PlayBookPreviewWindow::HideResetPanel(bool isInstant) {
    restartPanel_.FadeOut(isInstant);
    restartAnimation_.FadeOut();
}

PlayBookPreviewWindowMediator::PlayBookPreviewWindowMediator(Facade& facade, std::shared_ptr<ViewType> view)
    : WindowMediator(facade, Name, std::move(view)) {
    // Books are compared by id and not by pointer, since the notification may bring another record
    // of the same book. A hidden window can ignore it, as ShowWithBook fills everything anew.
    Observe(BookDataChanged, [this](const LobbyBook& book) {
        if (bookData_ && window->node.active() && book->fullId() == bookData_->fullId())
            UpdatePreviewWithBook(book);
    });
    Observe(OnBookReset, [this](const auto& manifest) { OnReset(manifest, "#lobby_restart_book_info"); });
    Observe(OnChapterReset, [this](const auto& manifest) { OnReset(manifest, "#lobby_restart_chapter_info"); });
    // Opening a card can change which one is the first unopened, or leave none. Before the first
    // ShowWithBook there is nothing to refresh.
    Observe(CardOpenedNotification, [this] {
        if (bookData_)
            UpdatePreviewWithBook(bookData_);
    });

    const auto& playButtons = window->playBookButtonEnabler;
    // The three buttons send the same request; TryPlayingBookCommand decides whether it plays this
    // book or opens the next one.
    for (const auto& button : {playButtons.playAnewButton, playButtons.continueButton, playButtons.nextBookButton})
        Listen(button.clicked(), [this] { SendNotification(TryPlayingBook, bookData_->fullId()); });
    for (const auto& button : {window->emptyGallery, window->nonEmptyGallery})
        Listen(button.clicked(), [this] { OpenGallery(); });
    Listen(window->nonEmptyCard.clicked(), [this] { ShowFirstUnopenedCard(); });
    Listen(window->restartChapter.clicked(), [this] { SendNotification(OnChapterResetPressed); });
    Listen(window->restartBook.clicked(), [this] { SendNotification(OnBookResetPressed); });

    // The gallery button is converted because a braced list in a range-based for needs a single
    // type.
    for (const Node& hint : {window->playHint, Node(window->emptyGallery), window->cardHint})
        SendNotification(RegisterHint, hint, Name);
}

void PlayBookPreviewWindowMediator::ShowWithBook(const LobbyBook& bookData) {
    UpdatePreviewWithBook(bookData);
    window->PutOnTop();
    window->node.SetActive(true);
    GetOverdrawReductionProxy(facade)->OnFullscreenWindowShown(window->node);
    GetCurrentClosableWindowStackProxy(facade)->AddMediatorToStack(*this);
    SendNotification(OnWindowOpened, mediatorName());
}

void PlayBookPreviewWindowMediator::Close(Callback onComplete) {
    // From here on FindChapterInUse no longer finds this chapter as the previewed one.
    facade.RemoveProxy(CurrentlyPreviewingBookProxy::Name);
    window->HideResetPanel(true);
    window->node.SetActive(false);
    GetOverdrawReductionProxy(facade)->OnFullscreenWindowHidden(window->node);
    Invoke(onComplete);
}

bool PlayBookPreviewWindowMediator::CanCloseNow() const {
    return GetCurrentGameStateProxy(facade)->state() == GameState::Lobby;
}

bool PlayBookPreviewWindowMediator::IsCurrentlyPreviewingBook(std::string_view fullBookId) const {
    // Asks the proxy and not bookData_, which is still set after the window closes. A book without
    // a chapter manifest has no proxy registered, so the answer is false even while its preview is
    // open.
    const auto previewing = GetCurrentlyPreviewingBookProxy.IfRegistered(facade);
    return previewing && previewing->chapterManifest().GetFullId() == fullBookId;
}

void PlayBookPreviewWindowMediator::UpdatePreviewWithBook(const LobbyBook& bookData) {
    // Has to come first: the helpers called below take no book and read this field.
    bookData_ = bookData;
    const auto& book = bookData_->bookManifest;
    window->art.SetCoverSprite(bookData_->horizontal);
    SetText(window->art.title, book.previewBookName);
    SetText(window->descriptionText, GetDescriptionText());
    window->playBookButtonEnabler.RefreshButton(*bookData_);
    SetText(window->progressText, GetProgressText());
    window->releaseDayParent.SetActive(book.availableChapters > 0);
    SetText(window->releaseText, book.availableChapters > 0 ? GetReleaseText() : "");
    window->restartButton.SetActive(StateOf(*bookData_) != BookState::ComingSoon);
    UpdateCollectionInfo();
}

std::string PlayBookPreviewWindowMediator::GetDescriptionText() const {
    const auto& current = bookData_->localizedChapterInfo;
    const auto& next = bookData_->localizedNextChapterInfo;
    switch (StateOf(*bookData_)) {
    case BookState::TheEnd: return ToLocalized("#lobby_the_end_description", facade);
    case BookState::NextBook: return ToLocalized("#lobby_next_book_description", facade);
    case BookState::ToBeContinued: return ToLocalized("#lobby_to_be_continued_description", facade);
    case BookState::NextChapterComingSoon:
        // After chapter 5 of 5 in an unfinished book, the text of chapter 6 is shown if it was
        // found, else a general line.
        return next ? next->description : ToLocalized("#lobby_to_be_continued_chapter_description", facade);
    default: return current ? current->description : "";
    }
}

std::string PlayBookPreviewWindowMediator::GetProgressText() const {
    const int total = bookData_->bookManifest.availableChapters;
    // With no released chapters, or a finished book read to its end, there is no progress to show.
    if (total == 0 || (bookData_->isFullyRead() && bookData_->bookManifest.isFullyReleased))
        return "";
    // After chapter 5 of 5 in an unfinished book, chapter 6 is announced.
    if (bookData_->isFullyRead())
        return ReplaceAll(ToLocalized("#lobby_chapter_coming_soon", facade), "${number}", std::to_string(total + 1));
    // On chapter 3 of 5 the current number becomes 3 here, and the total becomes 5 below.
    const auto text = ReplaceAll(ToLocalized("#lobby_chapter_progress_ongoing", facade), "${current}",
                                 std::to_string(bookData_->chapterProgress.chapterNumber));
    return ReplaceAll(text, "${total}", std::to_string(total));
}

std::string PlayBookPreviewWindowMediator::GetReleaseText() const {
    const auto& book = bookData_->bookManifest;
    // Both choices are localization keys. An empty update day is not looked up and leaves just the
    // label and a space.
    const auto rhythm = book.isFullyReleased ? "#release_finished_m" : book.updateDay;
    return ToLocalized("#book_release", facade) + " " + (rhythm.empty() ? "" : ToLocalized(rhythm, facade));
}

// Each pair shows exactly one of its two nodes. Without seen cards both empty ones appear; once
// all seen cards are opened, the gallery is filled while the card slot is empty.
void PlayBookPreviewWindowMediator::UpdateCollectionInfo() const {
    const bool hasSeenCards = !SeenCards().empty();
    const bool hasUnopenedCard = FirstUnopenedCard().has_value();
    window->emptyGallery.SetActive(!hasSeenCards);
    window->nonEmptyGallery.SetActive(hasSeenCards);
    window->emptyCard.SetActive(!hasUnopenedCard);
    window->nonEmptyCard.SetActive(hasUnopenedCard);
}

std::vector<std::string> PlayBookPreviewWindowMediator::SeenCards() const {
    return GetCardsMappingProxy(facade)->GetSeenBookCards(bookData_->fullId());
}

// Takes the first match in the order that SeenCards gives. Having seen no cards and having opened
// them all both give an empty result.
std::optional<std::string> PlayBookPreviewWindowMediator::FirstUnopenedCard() const {
    for (const auto& card : SeenCards())
        if (!GetPremiumContentSaveDataProxy(facade)->IsCardAlreadyBought(card))
            return card;
    return std::nullopt;
}

// Looks the card up again at the click instead of relying on the last refresh, and does nothing
// when none is left.
void PlayBookPreviewWindowMediator::ShowFirstUnopenedCard() const {
    if (const auto card = FirstUnopenedCard())
        SendNotification(
            OpenCardWindow,
            {.cardId = *card, .mode = CardWindowMode::Preview, .source = "preview", .bookFullId = bookData_->fullId()});
}

void PlayBookPreviewWindowMediator::OpenGallery() const {
    SendNotification(OpenCardCollectionWindow, {.source = "preview", .bookFullId = bookData_->fullId()});
}

// Only the book is compared, so a reset of any of its chapters counts. Resets of other books bring
// no message and leave the panel alone.
void PlayBookPreviewWindowMediator::OnReset(const ChapterManifest& manifest, std::string_view messageKey) const {
    if (!IsCurrentlyPreviewingBook(manifest.GetFullId()))
        return;
    GetCommonMessagePanelMediator(facade)->SetMessageFromKey(messageKey, true, {}, true);
    window->HideResetPanel();
}

}  // namespace moonvale
