/*
 * Takes the player from a book's cover into a chapter. Opening a preview registers the chapter it
 * shows, the play button checks the game version and looks for a finished book, and unlocking
 * settles the price before PlayBook records the start and asks for the contents. The steps are
 * joined by notifications and by CurrentlyPreviewingBookProxy, which has to name the right chapter
 * before LoadBookContents is sent. A new player's first book skips these steps and marks, stores
 * and loads its chapter directly.
 */
#include "lobby/books/PlayBookCommands.h"

#include "backend/content/LoadedContentProxies.h"
#include "cloudsave/CloudSaveTopics.h"
#include "frame/persistence/FileTransaction.h"
#include "frame/windows/WindowStack.h"
#include "lobby/books/FirstLandingBookChoicePanel.h"
#include "lobby/books/LobbyBookProxies.h"
#include "lobby/books/PlayBookPreviewWindow.h"
#include "lobby/startup/UpdateWindows.h"
#include "meta/quests/QuestTopics.h"
#include "services/analytics/AnalyticsTopics.h"
#include "shop/ads/AdsTopics.h"
#include "shop/ads/InterstitialAdsProxy.h"
#include "shop/offers/InstantPurchaseOfferPanel.h"
#include "shop/offers/MultiOfferProxy.h"
#include "story/economy/PlayerMonetaryDataProxy.h"
#include "story/economy/PlayerPlaythroughProgressProxy.h"
#include "story/engine/BookProgressUtility.h"
#include "story/engine/StoryTopics.h"

namespace moonvale {
namespace {

constexpr int FirstChapter = BookProgressCurrentChapterVO::FirstChapter;

// An installed version that cannot be parsed does not hold the player back; only a known, older
// one fails.
bool IsBookVersionActual(const ChapterManifest& manifest) {
    const auto installed = Version::FromString(Device::applicationVersion());
    return !installed || *installed >= manifest.requiredAppVersion;
}

void MarkAsStarted(BookProgressCurrentChapterVO& progress, const ChapterManifest& manifest) {
    progress.hasAlreadyStarted = true;
    progress.hasCompleted = false;
    progress.chapterVersion = manifest.version;
}

// The named transaction lives until the function returns and so spans both changes. As an unnamed
// temporary it would end before the key is taken.
void BuyWithKey(const Facade& facade, int chapter) {
    const FileTransaction purchase;
    GetPlayerMonetaryDataProxy(facade)->ConsumeOneKey();
    GetPremiumContentSaveDataProxy(facade)->AddBoughtChapters(chapter);
}

}  // namespace

void OpenBookPreviewCommand::Execute(const Notification& notification) {
    const auto id = Body(notification).GetFullId();
    // A book without a chapter to play has a preview too.
    const auto* found = FirstOrDefault(GetLoadedLobbyBooksProxy(facade)->books(),
                                       [&](const LobbyBook& book) { return book->fullId() == id; });
    const LobbyBook book = found ? *found : nullptr;

    // Without the removal, a chapter left over from an earlier preview would be the one that
    // TryPlayingBookCommand picks up.
    if (book->chapterManifest)
        facade.Register<CurrentlyPreviewingBookProxy>(*book->chapterManifest);
    else
        facade.RemoveProxy(CurrentlyPreviewingBookProxy::Name);
    // Comes before the window is shown, because its card section asks this proxy which cards are
    // bought.
    GetPremiumContentSaveDataProxy(facade)->InitializeForBook(id);
    GetPlayBookPreviewWindowMediator(facade)->ShowWithBook(book);
    SendNotification(AnalyticsBookPreviewWindowOpened, {id, book->chapterProgress.chapterNumber});
}

// The book id in the notification counts only when no chapter is being previewed; otherwise the
// previewed chapter decides the book.
void TryPlayingBookCommand::Execute(const Notification& notification) {
    const auto lobby = GetLoadedLobbyBooksProxy(facade);
    if (!facade.HasProxy(CurrentlyPreviewingBookProxy::Name))
        facade.Register<CurrentlyPreviewingBookProxy>(
            *lobby->GetDataForBookIdOrNull(Body(notification))->chapterManifest);
    // A copy, so it stays valid if the preview closes and its proxy is removed.
    const auto manifest = GetCurrentlyPreviewingBookProxy(facade)->chapterManifest();
    const auto book = lobby->GetDataForBookIdOrNull(manifest.GetFullId());
    const auto nextBook = book->nextBookData.lock();

    if (!IsBookVersionActual(manifest)) {
        GetCriticalUpdateUIMediator(facade)->ShowForStoryVersion();
    } else if (book->isFullyRead() && book->bookManifest.isFullyReleased && nextBook) {
        // The next book uses the same preview window, and ShowWithBook adds that to the stack
        // again, so it is taken off first.
        GetCurrentClosableWindowStackProxy(facade)->PopAndReturnTopWindow();
        SendNotification(OpenBookPreview, nextBook->bookManifest);
    } else {
        // Passing the type on lets TypeNoAds reach UnlockAndPlayChapterCommand. A finished book
        // without a next one in the lobby comes here too.
        SendNotification(UnlockAndPlayChapter, manifest, notification.type());
    }
}

void UnlockAndPlayChapterCommand::Execute(const Notification& notification) {
    const bool shouldShowInterstitial = notification.type() != TypeNoAds;
    const auto manifest = Body(notification);
    const auto id = manifest.GetFullId();
    const auto book = GetLoadedLobbyBooksProxy(facade)->GetDataForBookIdOrNull(id);
    const auto premium = GetPremiumContentSaveDataProxy(facade);
    premium->InitializeForBook(id);

    if (premium->IsChapterAlreadyBought(book->chapterProgress.chapterNumber) ||
        manifest.chapterNumber == FirstChapter) {
        PlayBook(*book, manifest, shouldShowInterstitial);
    } else if (GetPlayerMonetaryDataProxy(facade)->HasKeys()) {
        BuyWithKey(facade, manifest.chapterNumber);
        SendNotification(OnChapterBoughtEvent, manifest);
        SendNotification(AnalyticsKeysSpentOnChapter, {id, book->chapterProgress.chapterNumber});
        PlayBook(*book, manifest, shouldShowInterstitial);
        // Follows PlayBook, so the chapter's start is already recorded when the synchronization is
        // requested.
        SendNotification(SynchronizeGameState, SynchronizationRequestConfig::Important(id));
    } else if (!GetMultiOfferProxy(facade)->GetStarterPack().TryShowPromo()) {
        GetInstantPurchaseOfferPanelMediator(facade)->ShowBuyKeys("chapter");
    }
}

void UnlockAndPlayChapterCommand::PlayBook(LobbyBookDataVO& book, const ChapterManifest& manifest,
                                           bool shouldShowInterstitial) const {
    // Has to be asked before MarkAsStarted sets the flag. A new chapter 1 sends both quest events,
    // a new chapter 3 only the first, and a resumed chapter neither.
    if (!book.chapterProgress.hasAlreadyStarted) {
        SendNotification(DailyQuestsEventsProgress, "StartNewChapter");
        if (manifest.chapterNumber == FirstChapter)
            SendNotification(DailyQuestsEventsProgress, "StartNewBook");
    }
    MarkAsStarted(book.chapterProgress, manifest);
    GetPlayerPlaythroughProgressProxy(facade)->SetLastBook(book.fullId());
    if (shouldShowInterstitial)
        SendNotification(ShowInterstitialAd,
                         {std::string(InterstitialAdsProxy::SourceBookPreview), std::string(GameState::Loading)});
    BookProgressUtility::SetChapterProgressFor(book.fullId(), book.chapterProgress);
    SendNotification(LoadBookContents);
}

void LoadFirstChosenLandingBookCommand::Execute(const Notification& notification) {
    const auto id = Body(notification);
    const auto manifest = GetLoadedBookChaptersManifestsProxy(facade)->GetForBookAndChapterNumber(id, FirstChapter);
    // Thrown before the choice is reported or any progress is changed.
    if (!manifest)
        throw MissingObject("the first chapter of " + id);
    SendNotification(AnalyticsOnboardingGenreChosen, id);

    // The reference outlives the temporary pointer, because the proxy's list keeps the record
    // alive.
    auto& progress = GetLoadedLobbyBooksProxy(facade)->GetDataForBookIdOrNull(id)->chapterProgress;
    MarkAsStarted(progress, *manifest);
    BookProgressUtility::SetChapterProgressFor(id, progress);
    // No preview was opened, so the chapter to load has to be named here.
    facade.Register<CurrentlyPreviewingBookProxy>(*manifest);
    GetPlayerPlaythroughProgressProxy(facade)->SetAlreadyLaunchedAndChosenFirstBook();
    SendNotification(LoadBookContents, LoadChapterContentsCommandInfoVO{.isTimeCritical = true});
    facade.RemoveMediatorIfExists(FirstLandingBookChoicePanelMediator::Name);
}

}  // namespace moonvale
