/*
 * Fills both halves of the conflict window and turns a button press into the result of an awaited
 * task. A question takes the semaphore, stores a callback, shows the window and suspends. The
 * press closes the window and calls back, which completes the task; that completion gives the
 * semaphore to the next question.
 */
#include "cloudsave/UIStateConflict.h"

#include "frame/common/StringExtensions.h"
#include "lobby/LobbyTopics.h"
#include "lobby/books/LobbyBookProxies.h"
#include "lobby/localization/LocalizationExtensions.h"
#include "lobby/localization/RTLTextExtension.h"
#include "platform/device/Device.h"

namespace moonvale {
namespace {

const std::string Unknown = "-";

// Negative means unknown: -1 gives "-", while 0 is a real amount and gives "0".
std::string Amount(int amount) { return amount < 0 ? Unknown : std::to_string(amount); }

// Gives -1 both when the state has no entry for its current book and when reading it throws
// `JsonError`; `GetProgressText` shows that as a dash.
int ChapterOf(const OrvPublicPlayerState& state) {
    try {
        const auto book = state.GetBook(state.GetCurrentBook());
        return book ? book->GetCurrentChapter() : -1;
    } catch (const JsonError&) {
        return -1;
    }
}

// The fully read cases come first, so there the chapter is not looked at. With 5 chapters
// available, a read book that is still growing announces chapter 6, and an unread one at chapter 3
// shows 3 of 5.
std::string GetProgressText(const Facade& facade, const LobbyBookDataVO& book, int chapter) {
    const int released = book.bookManifest.availableChapters;
    if (book.isFullyRead() && book.bookManifest.isFullyReleased)
        return "";
    if (book.isFullyRead())
        return ReplaceAll(ToLocalized("#lobby_chapter_coming_soon", facade), "${number}", std::to_string(released + 1));
    if (chapter < 0)
        return Unknown;
    return ReplaceAll(
        ReplaceAll(ToLocalized("#lobby_chapter_progress_ongoing", facade), "${current}", std::to_string(chapter)),
        "${total}", std::to_string(released));
}

}  // namespace

void StateUIHolder::Show(const Facade& facade, const OrvPublicPlayerState& state) {
    book_ = GetLoadedLobbyBooksProxy(facade)->GetDataForBookIdOrNull(state.GetCurrentBook());
    ShowCover();
    SetText(currentBook_, book_ ? book_->bookManifest.lobbyBookName : Unknown);
    SetText(currentChapter_, book_ ? GetProgressText(facade, *book_, ChapterOf(state)) : Unknown);
    diamonds_.SetText(Amount(state.GetDiamonds()));
    keys_.SetText(Amount(state.GetKeys()));

    // A default `DateTime` stands for a date that is not known and is shown as a dash.
    const DateTime saved = state.GetLastSaveDate(), launched = state.GetFirstLaunchDate();
    lastSave_.SetText(saved == DateTime() ? Unknown : Device::FormatShortDateAndTime(saved));
    firstLaunch_.SetText(launched == DateTime() ? Unknown : Device::FormatShortDate(launched));
}

void StateUIHolder::ShowCover() const { bookPreview_.SetSprite(book_ ? book_->horizontal : Sprite()); }

UIStateConflictMediator::UIStateConflictMediator(Facade& facade, std::shared_ptr<UIStateConflict> window)
    : WindowMediator(facade, Name, window) {
    Listen(window->localStateUI.choose.clicked(), [this] { ResolveInLocal(); });
    Listen(window->serverStateUI.choose.clicked(), [this] { ResolveInServer(); });
    // Covers may arrive while the question is on screen, so both sides draw theirs again from the
    // book they remember.
    Observe(BookDataChanged, [this] {
        this->window->localStateUI.ShowCover();
        this->window->serverStateUI.ShowCover();
    });
}

// The states are taken by value because the coroutine may be suspended at the semaphore before it
// reads them.
Task<ConflictResolutionResult> UIStateConflictMediator::ShowConflictResolutionUIAsync(
    OrvRestLongUserState localState, OrvRestLongUserState serverState) {
    co_await oneAtATime_.WaitAsync();
    const CompletionSource<ConflictResolutionResult> choice;
    // Registered before the window is shown, so a choice and a failure to show it both release the
    // semaphore.
    choice.task().WhenDone(Guard([this] { oneAtATime_.Release(); }));
    try {
        ShowConflictResolutionUI(localState, serverState, [choice](auto chosen) { choice.TrySetResult(chosen); });
    } catch (const std::exception&) {
        // The failure goes through the task instead of leaving here: that runs the release above,
        // and the await below throws it to the caller.
        choice.TrySetException(std::current_exception());
    }
    co_return co_await choice.task();
}

void UIStateConflictMediator::ShowConflictResolutionUI(const OrvRestLongUserState& localState,
                                                       const OrvRestLongUserState& serverState,
                                                       ChoiceCallback onConflictResolved) {
    onConflictResolved_ = std::move(onConflictResolved);
    window->localStateUI.Show(facade, localState.playerState);
    window->serverStateUI.Show(facade, serverState.playerState);
    window->PutOnTop();
    window->closableWindow.FadeIn();
    // At start-up the question comes before the lobby has asked for its covers.
    SendNotification(LoadBookCovers);
}

void UIStateConflictMediator::Resolve(ConflictResolutionResult choice) {
    // Closing comes first: the callback may bring the window back with the next question.
    Close();
    // The field is emptied before the call, because the next waiter may go on inside it and store
    // its own callback there.
    Invoke(std::exchange(onConflictResolved_, {}), choice);
}

}  // namespace moonvale
