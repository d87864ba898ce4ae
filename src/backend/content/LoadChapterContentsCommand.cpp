/*
 * Takes the player from the lobby into a chapter. LoadOrReport runs Load and turns any failure
 * into a log entry, a crash report and a notification. Load puts up the loading screen, builds the
 * story windows behind it, lets ChapterAssetsLoader fill them, and then starts the chapter
 * controller, reveals the story and unloads the lobby. The steps share their state through proxies
 * and mediators on the facade, so their order matters: the windows must exist before the assets
 * arrive, and the assets before the controller is initialized.
 */
#include "backend/content/LoadChapterContentsCommand.h"

#include "backend/content/ChapterAssetsLoader.h"
#include "backend/content/LoadedContentProxies.h"
#include "backend/content/LoadingProgressTrackerProxy.h"
#include "backend/content/PackageNames.h"
#include "backend/content/RuntimeAssetManagementHelperProxy.h"
#include "backend/remote/ABTests.h"
#include "frame/common/Tolva.h"
#include "frame/hub/CurrentGameStateProxy.h"
#include "frame/hub/StoryBlocking.h"
#include "lobby/LobbyTopics.h"
#include "lobby/books/ChapterLoadingScreen.h"
#include "lobby/books/PlayBookPreviewWindow.h"
#include "lobby/books/UILobbyWindow.h"
#include "lobby/localization/LocalizationProxy.h"
#include "lobby/menus/SettingsWindow.h"
#include "lobby/menus/TopMenuPanel.h"
#include "meta/rateus/UIRateUsPanel.h"
#include "platform/scene/Scene.h"
#include "platform/sdk/CrashReporter.h"
#include "services/analytics/AnalyticsTimerMarkerMediator.h"
#include "services/analytics/AnalyticsTopics.h"
#include "services/analytics/FirstLaunchAnalyticsProxy.h"
#include "shop/ads/AdsButtonPanel.h"
#include "shop/ads/AdsWindow.h"
#include "story/audio/UIAudioCallWindow.h"
#include "story/closet/LookClosetWindow.h"
#include "story/economy/PlayerPlaythroughProgressProxy.h"
#include "story/engine/ChapterController.h"
#include "story/engine/ChapterProxies.h"
#include "story/engine/NameInputWindow.h"
#include "story/stage/Backgrounds.h"
#include "story/stage/ChooseItemWindow.h"
#include "story/stage/FeedbackPopup.h"
#include "story/stage/GiftBoxPanel.h"
#include "story/stage/RandomRewardAnimationWindow.h"
#include "story/stage/RewardAnimation.h"
#include "story/stage/ShowItemPanel.h"
#include "story/stage/StatsPopup.h"
#include "story/stage/StoryMenus.h"
#include "story/stage/TapToContinuePanel.h"
#include "story/stage/UIStoryMediator.h"

namespace moonvale {
namespace {

// Does nothing when the window's mediator is not registered, so a lobby window that was never
// opened needs no check by the caller.
template <class M>
void HideIfRegistered(const Facade& facade) {
    if (const auto mediator = facade.GetMediator<M>())
        mediator->window->node.SetActive(false);
}

}  // namespace

// Every exception from Load ends here, so whoever awaits this task learns of a failure only
// through the notification.
Task<> LoadChapterContentsCommand::LoadOrReport() {
    try {
        co_await Load();
    } catch (...) {
        const std::exception_ptr failure = std::current_exception();
        Tolva::LogError("Error loading chapter: " + Describe(failure));
        CrashReporter::LogException(failure);
        SendNotification(OnErrorLoadingBook, failure);
        // The marker is removed rather than completed, so a failed load does not count as a
        // loading time.
        GetAnalyticsTimerMarkerMediator(facade)->RemoveMarker(AnalyticsTimerMarkerEvents::BookLoadingEvent);
    }
}

Task<> LoadChapterContentsCommand::Load() {
    // Needed before any package is opened, since ChapterAssetsLoader::Take adds to this proxy.
    facade.Register<LoadedStoryBundlesProxy>();
    facade.Register<DelayedContinueProxy>();
    // A copy, because FinishLoading removes the proxy it comes from while the chapter is still in
    // use.
    const ChapterManifest chapter = GetCurrentlyPreviewingBookProxy(facade)->chapterManifest();
    // Read once, so that the covers and the chapter's packages are named for the same language
    // throughout the load.
    const std::string language = GetLocalizationProxy(facade)->GetCurrentLanguageCode();
    const auto markers = GetAnalyticsTimerMarkerMediator(facade);
    markers->RegisterMarker(AnalyticsTimerMarkerEvents::BookLoadingEvent,
                            {{"chapter", fmt::format("{}-{}", chapter.GetFullId(), chapter.chapterNumber)}});

    CancelOtherCovers(chapter, language);
    ShowLoadingScreen(chapter);
    // Comes before the assets, because the loader hands characters and backgrounds to the
    // mediators registered here.
    co_await BuildStoryScreen(chapter);
    co_await NextFrame();
    // The temporary pointer lives until the awaited expression is complete, which keeps the loader
    // alive while its coroutine is suspended.
    co_await std::make_shared<ChapterAssetsLoader>(facade, chapter, language)->Load();
    co_await FinishLoading(chapter);
    markers->CompleteMarkerIfRegistered(AnalyticsTimerMarkerEvents::LoadFirstLauch);
}

void LoadChapterContentsCommand::CancelOtherCovers(const ChapterManifest& chapter, const std::string& language) {
    const auto packages = GetRuntimeAssetManagementHelperProxy(facade);
    for (const LobbyBook& book : GetLoadedLobbyBooksProxy(facade)->books()) {
        const auto& manifest = book->bookManifest;
        // Both the book id and the place in the series must match for covers to be spared. Opening
        // book 2 of a series therefore cancels the covers of book 1 as well.
        if (manifest.bookId != chapter.bookId || manifest.bookInSeries != chapter.bookInSeries)
            packages->CancelBundleLoading(PackageNames::LobbyCovers(book->bookManifest, language));
    }
}

void LoadChapterContentsCommand::ShowLoadingScreen(const ChapterManifest& chapter) {
    GetCurrentGameStateProxy(facade)->SetState(GameState::Loading);
    SendNotification(AnalyticsStartedLoadingChapter, chapter);
    // Recorded before anything is downloaded, so the book counts as the last opened even if
    // loading fails.
    GetPlayerPlaythroughProgressProxy(facade)->SetLastOpenedBook(chapter);
    // The lookup gives null for a book that is not among the loaded lobby books, and that null is
    // passed on to the screen.
    GetChapterLoadingScreenMediator(facade)->ShowForBook(
        GetLoadedLobbyBooksProxy(facade)->GetDataForBookIdOrNull(chapter.GetFullId()));
    HideIfRegistered<LobbyWindowMediator>(facade);
    HideIfRegistered<PlayBookPreviewWindowMediator>(facade);
    if (const auto settingsButton = GetSettingsButtonPanelMediator(facade))
        settingsButton->view->node.SetActive(false);
    GetTopMenuPanelMediator(facade)->SetPanelActive(false, false);
}

/// The order of the windows is the order they are drawn in, and the order they hear notifications in. The work is
/// spread over a few frames so that the loading screen keeps moving.
Task<> LoadChapterContentsCommand::BuildStoryScreen(ChapterManifest chapter) {
    // Registered ahead of the windows, so that the manifest is available to them from the moment
    // they are created.
    facade.Register<CurrentChapterManifestProxy>(chapter);
    facade.Register<LastChoiceClickedIndexProxy>();
    co_await NextFrame();
    LoadAndRegisterWindowIfNotPresent<UIStoryMediator>(facade);
    co_await NextFrame();
    // The backgrounds are placed under the scene's world, unlike the other windows here, which
    // take the default parent.
    LoadAndRegisterWindowIfNotPresent<BackgroundsMediator>(facade, true, Scene::world());
    LoadAndRegisterWindowIfNotPresent<NameInputMediator>(facade);
    LoadAndRegisterWindowIfNotPresent<ShowItemPanelMediator>(facade);
    LoadAndRegisterWindowIfNotPresent<LookClosetWindowMediator>(facade);
    LoadAndRegisterWindowIfNotPresent<StoryMenuHidingMediator>(facade);
    co_await NextFrame();
    LoadAndRegisterWindowIfNotPresent<ChooseItemWindowMediator>(facade);
    LoadAndRegisterWindowIfNotPresent<CallAndClosetButtonsPanelMedator>(facade);
    LoadAndRegisterWindowIfNotPresent<TapToContinuePanelMediator>(facade, true);
    LoadAndRegisterWindowIfNotPresent<StoryTopMenuPanelMediator>(facade);
    co_await NextFrame();
    LoadAndRegisterWindowIfNotPresent<GiftBoxPanelMediator>(facade);
    LoadAndRegisterWindowIfNotPresent<RandomRewardAnimationWindowMediator>(facade);
    LoadAndRegisterWindowIfNotPresent<FeedbackPopupMediator>(facade);
    LoadAndRegisterWindowIfNotPresent<StatsPopupMediator>(facade, true);
    LoadAndRegisterWindowIfNotPresent<UIAudioCallWindowMediator>(facade);
    // This window is created only when the player's progress calls for it after this chapter, so
    // its mediator may be absent during the story.
    if (GetPlayerPlaythroughProgressProxy(facade)->ShouldShowRateUsWindowAfterChapter(chapter))
        LoadAndRegisterWindowIfNotPresent<UIRateUsPanelMediator>(facade);
    // The windows created above would otherwise be drawn over the loading screen, so it is raised
    // again once they all exist.
    GetChapterLoadingScreenMediator(facade)->ShowAtTop();
    GetShowItemPanelMediator(facade)->panel->ResetToFadeOutPosition();
}

// The pauses between the stages let a frame pass after each one. The chapter is taken by value
// because it is still needed after them.
Task<> LoadChapterContentsCommand::FinishLoading(ChapterManifest chapter) {
    ChapterController controller(facade);
    // Initialized before it is moved into its mediator, so what gets registered is a controller
    // that is ready to run.
    controller.Initialize();
    facade.Register<ChapterControllerMediator>(std::move(controller));
    co_await NextFrame();

    ShowStoryScreen();
    GetLoadingProgressTrackerProxy(facade)->FinishLoading();
    co_await NextFrame();

    // The story screen was activated a frame earlier, so there is something to see when the
    // loading screen goes. The lobby is unloaded only after that.
    GetChapterLoadingScreenMediator(facade)->window->node.SetActive(false);
    SendNotification(UnloadLobby);
    co_await NextFrame();

    facade.RemoveProxy(CurrentlyPreviewingBookProxy::Name);
    facade.RemoveProxy(UserClosetIsOpenedMetaProxy::Name);
    // Set before the notifications, so that whoever hears them already finds the game in the
    // chapter state.
    GetCurrentGameStateProxy(facade)->SetState(GameState::Chapter);
    SendNotification(InitializeLoadedBook);
    SendNotification(AnalyticsLoadedChapter, chapter);
    const auto firstLaunch = GetFirstLaunchAnalyticsProxy.IfRegistered(facade);
    // The first launch is completed here only when its proxy is registered and the tutorial test
    // is off; with the test on, this step leaves it open.
    if (firstLaunch && !GetABTestsProxy(facade)->Get<TutorialABTest>().IsEnabled())
        firstLaunch->FirstLaunchCompleted();
}

// The order of the PutOnTop calls decides what covers what: settings button, ads button, tap panel
// and, last and so highest, the story's top menu.
void LoadChapterContentsCommand::ShowStoryScreen() {
    GetUIStoryMediator(facade)->uiStory->node.SetActive(true);
    GetSettingsButtonPanelMediator(facade)->PutOnTop();
    GetSettingsButtonPanelMediator(facade)->view->node.SetActive(true);
    const auto adsButton = GetAdsButtonPanelMediator(facade);
    adsButton->view->SetPlace(AdsButtonPanel::Place::Story);
    adsButton->PutOnTop();
    adsButton->view->node.SetActive(true);
    adsButton->CheckButtonState();
    GetAdsWindowMediator(facade)->Close();
    GetRewardAnimationMediator(facade)->Close();
    GetTapToContinuePanelMediator(facade)->PutOnTop();
    GetStoryTopMenuPanelMediator(facade)->PutOnTop();
    GetStoryMenuHidingMediator(facade)->view->node.SetActive(true);
    // The menus' node is activated first and its contents hidden at once, so the chapter opens
    // with the menus put away but ready to be shown.
    GetStoryMenuHidingMediator(facade)->HideAllImmediatelyAfterLoading();
    GetCallAndClosetButtonsPanelMedator(facade)->view->node.SetActive(true);
}

}  // namespace moonvale
