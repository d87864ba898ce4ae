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

void RewindTo(const LobbyBook& book, int chapter) {
    auto& progress = book->chapterProgress;
    progress.chapterNumber = chapter;
    progress.hasAlreadyStarted = false;
    progress.hasCompleted = false;
    BookProgressUtility::SetStoryStateFor(book->fullId(), std::nullopt, std::nullopt);
    BookProgressUtility::SetChapterProgressFor(book->fullId(), progress);
}

void RewindLook(PlayerOverallDataProxy& player, const ChapterManifest& manifest) {
    player.InitializeForChapter(manifest);
    player.ResetOutfitAndHaircutToLastCompletedChapter();
    player.ResetClosetStatus();
}

}  // namespace

void ResetBookCommand::Execute(const Notification&) {
    const FileTransaction reset;
    const auto previewing = GetCurrentlyPreviewingBookProxy(facade);
    const auto manifest = previewing->chapterManifest();
    const auto lobby = GetLoadedLobbyBooksProxy(facade);
    const auto book = lobby->GetDataForBookIdOrNull(manifest.GetFullId());
    const auto player = GetPlayerOverallDataProxy(facade);

    RewindTo(book, FirstChapter);
    RefreshCurrentChapter(facade, *book);
    previewing->SetChapterManifest(book->chapterManifest.value());
    lobby->ReplaceDataForBookId(book->bookManifest, book);
    player->ResetForChapterManifest(manifest);
    SendNotification(OnBookReset, manifest);
    SendNotification(AnalyticsRestartBook, manifest);

    RewindLook(*player, manifest);
    player->Save(manifest);
    player->NotifyPlayerDataChanged();
    SendNotification(SynchronizeGameState, SynchronizationRequestConfig::Important(book->fullId()));
}

void ResetChapterCommand::Execute(const Notification&) {
    const FileTransaction reset;
    const auto manifest = GetCurrentlyPreviewingBookProxy(facade)->chapterManifest();
    const auto lobby = GetLoadedLobbyBooksProxy(facade);
    const auto book = lobby->GetDataForBookIdOrNull(manifest.GetFullId());
    const auto player = GetPlayerOverallDataProxy(facade);

    RewindTo(book, book->chapterProgress.chapterNumber);
    lobby->ReplaceDataForBookId(book->bookManifest, book);
    SendNotification(OnChapterReset, manifest);

    RewindLook(*player, manifest);
    if (manifest.chapterNumber == FirstChapter)
        player->data.ClearChapterVariables();
    else
        player->data.LoadChapterResetVariables();
    player->Save(manifest);
    player->NotifyPlayerDataChanged();
    SendNotification(AnalyticsRestartChapter, manifest);
    SendNotification(SynchronizeGameState, SynchronizationRequestConfig::Important(book->fullId()));
}

}  // namespace moonvale
