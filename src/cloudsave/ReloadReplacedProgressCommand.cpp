/*
 * Once the progress files have been replaced, reads the open book's premium content and the
 * lobby's books again, then leaves an open chapter for the lobby. Parts that are not in use are
 * skipped: an empty book id or an unregistered book list is no error.
 */
#include "cloudsave/ReloadReplacedProgressCommand.h"

#include "frame/hub/CurrentGameStateProxy.h"
#include "lobby/books/LobbyBookProxies.h"
#include "lobby/books/LobbyLibrary.h"
#include "story/economy/PremiumContentSaveDataProxy.h"
#include "story/engine/BookProgressUtility.h"
#include "story/engine/StoryTopics.h"

namespace moonvale {

void ReloadReplacedProgressCommand::Execute(const Notification&) {
    if (const auto premium = GetPremiumContentSaveDataProxy(facade); !premium->bookId().empty())
        premium->InitializeForBook(premium->bookId());
    if (const auto books = GetLoadedLobbyBooksProxy.IfRegistered(facade))
        for (const LobbyBook& book : books->books()) {
            // A book for which no progress is found gets a default record, so that the replaced
            // progress does not linger.
            book->chapterProgress =
                BookProgressUtility::GetChapterProgressFor(book->fullId()).value_or(BookProgressCurrentChapterVO());
            RefreshCurrentChapter(facade, *book);
            books->ReplaceDataForBookId(book->bookManifest, book);
        }
    if (GetCurrentGameStateProxy(facade)->state() == GameState::Chapter)
        SendNotification(UnloadStoryAndGoToLobby, false);
}

}  // namespace moonvale
