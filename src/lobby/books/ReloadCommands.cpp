/*
 * Takes the lobby or the open story down, empties the bundle cache and sends Startup, so that
 * content is loaded afresh. The error commands only show the connection-error window, and its
 * button sends the notification that sets off the matching reload. A reload is a chain of
 * notifications with waits for the next frame between stages: what uses the packages is unloaded
 * before ClearBundlesCache, and Startup goes last. Startup carries the full id of the book to
 * open, or nothing for the plain lobby.
 */
#include "lobby/books/ReloadCommands.h"

#include "backend/content/CacheCommands.h"
#include "backend/content/LoadedContentProxies.h"
#include "cloudsave/CloudSaveTopics.h"
#include "frame/common/Tolva.h"
#include "frame/hub/CurrentGameStateProxy.h"
#include "frame/windows/WindowTopics.h"
#include "frame/windows/messages/ConnectionErrorWindow.h"
#include "frame/windows/messages/CustomMessageWindow.h"
#include "lobby/books/ChapterLoadingScreen.h"
#include "lobby/books/LobbyBookProxies.h"
#include "lobby/startup/CurrentSplashLoadingProgressProxy.h"
#include "platform/async/FrameLoop.h"
#include "story/engine/StoryTopics.h"

namespace moonvale {

void OnErrorLoadingLobbyCommand::Execute(const Notification&) {
    GetConnectionErrorWindowMediator(facade)->Show(false,
                                                   Guard([this] { SendNotification(ReloadBundlesAndOpenLobby); }));
}

void OnErrorLoadingBookCommand::Execute(const Notification&) {
    GetConnectionErrorWindowMediator(facade)->Show(
        false, Guard([this] { SendNotification(ReloadBundlesAndOpenCurrentChapter); }));
}

Task<> ReloadBundlesAndOpenLobbyCommand::Run() const {
    // A start-up that failed on its way to a chapter sets out for it again.
    std::string pendingBook = GetCurrentSplashLoadingProgressProxy(facade)->GetPendingBook();
    SendNotification(ShowSplashEvent);
    co_await NextFrame();
    SendNotification(UnloadLobby);
    co_await NextFrame();
    SendNotification(ClearBundlesCache);
    co_await NextFrame();
    // An empty id becomes nullopt, so Startup receives either no book at all or an id with text in
    // it.
    SendNotification(Startup, pendingBook.empty() ? std::nullopt : std::optional(std::move(pendingBook)));
}

Task<> ReloadBundlesAndOpenCurrentChapterCommand::Run() const {
    // Looked up before UnloadStory, which removes CurrentChapterManifestProxy; the id is still
    // needed for the Startup at the end.
    const auto chapter = FindChapterInUse(facade);
    if (!chapter) {
        Tolva::LogWarning("There is no chapter to load again; the lobby is loaded instead");
        SendNotification(ReloadBundlesAndOpenLobby);
        co_return;
    }
    SendNotification(UnloadStory);
    // The failed load's screen would otherwise stay beneath whatever comes next.
    if (const auto loading = GetChapterLoadingScreenMediator.IfRegistered(facade))
        loading->window->node.SetActive(false);
    co_await NextFrame();
    GetCustomMessageWindowMediator(facade)->ForceHideWindow();
    co_await NextFrame();
    // What failed may be the book list itself, such as a chapter that names a package the server no longer has, so
    // start-up reads it anew and then opens the book as it does after a restart.
    SendNotification(ShowSplashEvent);
    co_await NextFrame();
    // Harmless when the lobby is already gone, since its windows and packages are removed only
    // where they exist.
    SendNotification(UnloadLobby);
    co_await NextFrame();
    SendNotification(ClearBundlesCache);
    co_await NextFrame();
    SendNotification(Startup, chapter->GetFullId());
}

Task<> ClearBundlesCacheAndReloadLobbyCommand::Run() const {
    SendNotification(ShowSplashEvent);
    co_await NextFrame();

    // Stays empty when the reload starts from the lobby, so start-up ends there. In a state that
    // is neither Chapter nor Lobby nothing is unloaded, and only the cache is emptied before
    // Startup.
    std::optional<std::string> pendingBook;
    const auto state = GetCurrentGameStateProxy(facade)->state();
    if (state == GameState::Chapter) {
        pendingBook = GetCurrentChapterManifestProxy(facade)->manifest().GetFullId();
        co_await LeaveChapter(*pendingBook);
    } else if (state == GameState::Lobby) {
        SendNotification(UnloadLobby);
    }

    co_await NextFrame();
    SendNotification(ClearBundlesCache);
    co_await NextFrame();
    SendNotification(Startup, pendingBook);
}

// The id is taken by value, since the coroutine still needs it after its first wait.
Task<> ClearBundlesCacheAndReloadLobbyCommand::LeaveChapter(std::string fullBookId) const {
    const auto book = GetLoadedLobbyBooksProxy(facade)->GetDataForBookIdOrNull(fullBookId);
    // Progress is saved only for a chapter that was begun. It goes before UnloadStory, while the
    // story's proxies are still registered, and a frame before the synchronization.
    if (book && book->chapterProgress.hasAlreadyStarted) {
        SendNotification(SaveChapterProgress);
        co_await NextFrame();
        SendNotification(SynchronizeGameState, SynchronizationRequestConfig::Important(fullBookId));
    }
    SendNotification(UnloadStory);
    GetCustomMessageWindowMediator(facade)->ForceHideWindow();
    SendNotification(HideSplashEvent);
    SendNotification(ShowSplashEvent);
}

}  // namespace moonvale
