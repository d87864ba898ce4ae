/*
 * Decides when loading is over and what the player sees next. Each progress notification leads to
 * a look at the splash flags; once all are set, the completion notification goes out, and the
 * second command hides the splash and chooses between a first book, a pending book and the lobby.
 * A pending book that cannot be opened directly is passed on through a registered proxy, which the
 * normal start picks up to open its preview in place of the lobby window.
 */
#include "lobby/startup/LobbyCompletionCommands.h"

#include "backend/content/RuntimeAssetManagementHelperProxy.h"
#include "backend/remote/ABTests.h"
#include "frame/hub/CurrentGameStateProxy.h"
#include "frame/windows/WindowTopics.h"
#include "frame/windows/messages/CommonMessagePanel.h"
#include "lobby/books/LobbyBookProxies.h"
#include "lobby/books/UILobbyWindow.h"
#include "lobby/localization/LocalizationProxy.h"
#include "lobby/startup/CurrentSplashLoadingProgressProxy.h"
#include "meta/tutorial/TutorialProxy.h"
#include "meta/tutorial/TutorialTopics.h"
#include "services/analytics/AnalyticsTimerMarkerMediator.h"
#include "services/analytics/AnalyticsTopics.h"
#include "services/analytics/FirstLaunchAnalyticsProxy.h"
#include "shop/offers/MultiOfferProxy.h"
#include "shop/offers/SaleWindows.h"
#include "shop/piggybank/PiggyBankRewardWindows.h"
#include "story/economy/PlayerPlaythroughProgressProxy.h"
#include "story/engine/BookProgressUtility.h"
#include "story/engine/StoryTopics.h"

namespace moonvale {
namespace {

bool IsTutorialEnabled(const Facade& facade) { return GetABTestsProxy(facade)->Get<TutorialABTest>().IsEnabled(); }

bool OpensWithoutKey(const LobbyBookDataVO& book) {
    const auto& progress = book.chapterProgress;
    // A chapter already begun, or the book's first one, needs no further check. Otherwise the
    // chapter must have been bought: chapter 4, not yet started, passes if boughtChapters contains
    // 4 and fails if there is no premium record.
    if (progress.hasAlreadyStarted || progress.chapterNumber == BookProgressCurrentChapterVO::FirstChapter)
        return true;
    const auto premium = BookProgressUtility::GetPremiumContentDataFor(book.fullId());
    return premium && Contains(premium->boughtChapters, progress.chapterNumber);
}

}  // namespace

void OnSplashLoadingProgressChangedCommand::Execute(const Notification&) {
    const auto splash = GetCurrentSplashLoadingProgressProxy(facade);
    const auto& flags = splash->progress();
    if (flags.isTrelkInitialized && flags.isTrelkLoggedIn && flags.isStoreDataLoaded)
        GetAnalyticsTimerMarkerMediator(facade)->CompleteMarkerIfRegistered(
            AnalyticsTimerMarkerEvents::TrelkInitialized);
    // Five of six flags give about 0.83 and six give exactly 1. A setter called again while all
    // are set sends the completion once more.
    if (splash->GetRelativeProgress() >= 1)
        SendNotification(OnLobbyLoadingCompleted);
}

void OnLobbyLoadingCompletedCommand::Execute(const Notification&) {
    SendNotification(HideSplashEvent);
    // Taken out and cleared in one step, so that a later completion does not open the same book
    // again.
    const auto pendingBook = std::exchange(GetCurrentSplashLoadingProgressProxy(facade)->data.pendingBookId, {});
    GetRuntimeAssetManagementHelperProxy(facade)->AbortCacheEmbeddedBundles();
    if (const auto firstLaunch = GetFirstLaunchAnalyticsProxy.IfRegistered(facade))
        firstLaunch->eventVO.lobby = true;

    const auto player = GetPlayerPlaythroughProgressProxy(facade);
    if (player->playerData().isFirstLaunch) {
        // A first launch takes precedence over a pending book. If the first book starts, the lobby
        // is not opened and the first-launch record is not changed here.
        if (!IsTutorialEnabled(facade) && TryStartFirstBook())
            return;
        NormalStart();
        player->SetAlreadyLaunchedAndChosenFirstBook();
    } else if (pendingBook.empty()) {
        NormalStart();
    } else {
        StartPendingBook(pendingBook);
    }
}

bool OnLobbyLoadingCompletedCommand::TryStartFirstBook() const {
    const auto id = GetABTestsProxy(facade)->Get<FirstBookABTest>().GetFirstBook();
    const auto book = GetLoadedLobbyBooksProxy(facade)->GetDataForBookIdOrNull(id);
    // The book may not be out yet; and after a damaged player record, the "new" player may be deep in it.
    if (!book || book->chapterProgress.chapterNumber != BookProgressCurrentChapterVO::FirstChapter ||
        book->chapterProgress.hasCompleted)
        return false;
    SendNotification(FirstLandingBookChosen, id);
    return true;
}

void OnLobbyLoadingCompletedCommand::StartPendingBook(const std::string& fullBookId) const {
    const auto book = GetLoadedLobbyBooksProxy(facade)->GetDataForBookIdOrNull(fullBookId);
    // Three outcomes: a book that needs no key goes straight to its contents, one that does is
    // left for its preview, and an unknown id ends in the lobby with a warning.
    if (book && OpensWithoutKey(*book)) {
        // Registered before the notification, so that whoever handles it can already find the
        // book.
        facade.Register<CurrentlyPreviewingBookProxy>(*book->chapterManifest);
        SendNotification(LoadBookContents);
        return;
    }
    if (book)
        facade.Register<PendingBookPreviewProxy>(fullBookId);
    else
        Tolva::LogWarning("Pending book " + fullBookId + " not found. Opening lobby.");
    NormalStart();
}

void OnLobbyLoadingCompletedCommand::NormalStart() const {
    // Must come before TryOpenPendingPreview, which removes the proxy tested here; afterwards the
    // sale would show over the preview as well.
    if (const auto sale = GetWelcomeSaleOfferPanelMediator(facade);
        sale && !facade.HasProxy(PendingBookPreviewProxy::Name))
        sale->ShowIfSaleActive();
    // Without a preview the lobby window opens, followed by either the unfinished tutorial or the
    // language message, not both. The steps after this block run in both cases.
    if (!TryOpenPendingPreview()) {
        SendNotification(OpenWindow, std::string(LobbyWindowMediator::Name));
        if (IsTutorialEnabled(facade) && !GetTutorialProxy(facade)->IsTutorialFinished())
            SendNotification(InitializeTutorial, true);
        else
            ShowChangeLanguageMessageIfNeeded();
    }
    GetPiggyBankProxy(facade)->TryRefreshAndShow();
    if (GetPiggyBankProxy(facade)->IsActive())
        LoadAndRegisterWindowIfNotPresent<UIPiggyBankCheckpointWindowMediator>(facade);
    if (const auto firstLaunch = GetFirstLaunchAnalyticsProxy.IfRegistered(facade);
        firstLaunch && IsTutorialEnabled(facade))
        firstLaunch->FirstLaunchCompleted();
    GetMultiOfferProxy(facade)->TryActivate();
    GetCurrentGameStateProxy(facade)->SetState(GameState::Lobby);
    SendNotification(AnalyticsLobbyLoaded);
}

bool OnLobbyLoadingCompletedCommand::TryOpenPendingPreview() const {
    const auto pending = GetPendingBookPreviewProxy.IfRegistered(facade);
    if (!pending)
        return false;
    const auto* manifest = GetBooksListProxy(facade)->GetManifestForBook(pending->fullBookId());
    // Removed even if no manifest is found, so a pending preview gets a single attempt. The id has
    // been read from it by then.
    facade.RemoveProxy(PendingBookPreviewProxy::Name);
    if (!manifest)
        return false;

    // The lobby stays hidden beneath the preview and appears when that closes.
    GetOverdrawReductionProxy(facade)->OnFullscreenWindowShown(GetLobbyWindowMediator(facade)->window->node);
    SendNotification(OpenBookPreview, *manifest);
    SendNotification(InitializeTutorial, false);
    return true;
}

void OnLobbyLoadingCompletedCommand::ShowChangeLanguageMessageIfNeeded() const {
    const auto player = GetPlayerPlaythroughProgressProxy(facade);
    // Both conditions must hold: the player has not seen the message, and the localization proxy
    // finds it fitting. It is recorded as seen right after being shown.
    if (player->playerData().hasSeenLanguageWindow ||
        !GetLocalizationProxy(facade)->ShouldShowChangeLanguageHelpPopup())
        return;
    GetCommonMessagePanelMediator(facade)->SetMessageFromKey("#change_language_available_message", true, {}, true);
    player->SetSeenLanguageWindow();
}

}  // namespace moonvale
