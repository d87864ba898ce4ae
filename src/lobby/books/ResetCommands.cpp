/*
 * Rewinds the previewed book to its first chapter, or the previewed chapter to its start. Both
 * commands find the book by the id in the preview proxy, change its progress and the player's
 * data, and write them inside one FileTransaction scope. Only after that scope ends do they
 * replace the lobby's record, tell listeners and ask for a synchronization, so whoever reacts
 * finds the rewound state.
 */
#include "lobby/books/ResetCommands.h"

#include "cloudsave/CloudSaveTopics.h"
#include "frame/persistence/FileTransaction.h"
#include "lobby/books/LobbyLibrary.h"
#include "services/analytics/AnalyticsTopics.h"
#include "story/closet/PlayerOverallDataProxy.h"
#include "story/engine/BookProgressUtility.h"

namespace moonvale {
namespace {

constexpr int FirstChapter = BookProgressCurrentChapterVO::FirstChapter;

// Clearing both flags makes the chapter count as neither begun nor finished.
void Rewind(BookProgressCurrentChapterVO& progress, int chapter) {
    progress.chapterNumber = chapter;
    progress.hasAlreadyStarted = false;
    progress.hasCompleted = false;
}

// Stores the record as it stands, so Rewind has to come first. The two nullopts leave the book
// without a story state to resume from.
void SaveRewound(const LobbyBookDataVO& book) {
    BookProgressUtility::SetStoryStateFor(book.fullId(), std::nullopt, std::nullopt);
    BookProgressUtility::SetChapterProgressFor(book.fullId(), book.chapterProgress);
}

// Works on the player's data object; both callers follow it with Save inside their transaction.
void RewindLook(PlayerOverallDataProxy& player, const ChapterManifest& manifest) {
    player.InitializeForChapter(manifest);
    player.ResetOutfitAndHaircutToLastCompletedChapter();
    player.ResetClosetStatus();
}

}  // namespace

void ResetBookCommand::Execute(const Notification&) {
    const auto previewing = GetCurrentlyPreviewingBookProxy(facade);
    const auto manifest = previewing->chapterManifest();
    const auto lobby = GetLoadedLobbyBooksProxy(facade);
    const auto book = lobby->GetDataForBookIdOrNull(manifest.GetFullId());
    const auto player = GetPlayerOverallDataProxy(facade);

    // A book whose first chapter cannot be found stays as it is, in memory as on the disk.
    LobbyBookDataVO rewound = *book;
    Rewind(rewound.chapterProgress, FirstChapter);
    RefreshCurrentChapter(facade, rewound);
    // value() throws if no manifest was found. At this point only the copy has changed, and no
    // transaction is open yet.
    const ChapterManifest first = rewound.chapterManifest.value();

    {
        const FileTransaction reset;
        *book = std::move(rewound);
        SaveRewound(*book);
        player->ResetForChapterManifest(manifest);
        RewindLook(*player, manifest);
        player->Save(manifest);
    }
    // The preview moves to the first chapter, while manifest is a copy that still names the
    // chapter shown when the button was pressed; the notifications below carry that one.
    previewing->SetChapterManifest(first);
    lobby->ReplaceDataForBookId(book->bookManifest, book);
    SendNotification(OnBookReset, manifest);
    SendNotification(AnalyticsRestartBook, manifest);
    player->NotifyPlayerDataChanged();
    SendNotification(SynchronizeGameState, SynchronizationRequestConfig::Important(book->fullId()));
}

void ResetChapterCommand::Execute(const Notification&) {
    const auto manifest = GetCurrentlyPreviewingBookProxy(facade)->chapterManifest();
    const auto lobby = GetLoadedLobbyBooksProxy(facade);
    const auto book = lobby->GetDataForBookIdOrNull(manifest.GetFullId());
    const auto player = GetPlayerOverallDataProxy(facade);

    {
        const FileTransaction reset;
        // The number is passed back unchanged: a reset in chapter 4 stays in chapter 4 and only
        // loses its flags.
        Rewind(book->chapterProgress, book->chapterProgress.chapterNumber);
        SaveRewound(*book);
        RewindLook(*player, manifest);
        // The first chapter has no earlier one to inherit variables from, so they are cleared; a
        // later chapter gets its stored reset values back.
        if (manifest.chapterNumber == FirstChapter)
            player->data.ClearChapterVariables();
        else
            player->data.LoadChapterResetVariables();
        player->Save(manifest);
    }
    lobby->ReplaceDataForBookId(book->bookManifest, book);
    SendNotification(OnChapterReset, manifest);
    player->NotifyPlayerDataChanged();
    SendNotification(AnalyticsRestartChapter, manifest);
    SendNotification(SynchronizeGameState, SynchronizationRequestConfig::Important(book->fullId()));
}

}  // namespace moonvale
