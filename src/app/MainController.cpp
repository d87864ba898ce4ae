/*
 * Assembles the running game from mediators, commands and proxies that meet on one shared Facade.
 * The constructor adds the few that come first and turns the scene's signals into notifications.
 * Start then works across several frames: it puts up the splash window, registers the rest and
 * sends AppLaunch, then Startup a frame later. The three holders keep what is added through them,
 * and the destructor empties them again. Some steps read what an earlier one registered, so their
 * order matters beyond who answers first.
 */
#include "app/MainController.h"

#include "app/AppCommands.h"
#include "backend/config/BroadcastsProxy.h"
#include "backend/config/ConfigServerDataProxy.h"
#include "backend/config/ServerMessageHandlerProxy.h"
#include "backend/config/TimeServerProxy.h"
#include "backend/content/CacheCommands.h"
#include "backend/content/LoadChapterContentsCommand.h"
#include "backend/content/RuntimeAssetManagementHelperProxy.h"
#include "backend/remote/ABTests.h"
#include "cloudsave/CloudSaveCommands.h"
#include "cloudsave/DeviceUtility.h"
#include "cloudsave/GameStateMetadataProxy.h"
#include "cloudsave/GameStateProxy.h"
#include "cloudsave/MigrateToServerTimeCommand.h"
#include "cloudsave/PartialDistributionProxy.h"
#include "cloudsave/ReloadReplacedProgressCommand.h"
#include "cloudsave/SynchronizeGameProgressProxy.h"
#include "frame/hub/AppTopics.h"
#include "frame/hub/CurrentGameStateProxy.h"
#include "frame/hub/RoutineRunnerMediator.h"
#include "frame/windows/CommonCanvasMediator.h"
#include "frame/windows/ViewManagerMediator.h"
#include "frame/windows/WindowStack.h"
#include "frame/windows/popups/UIPopup.h"
#include "lobby/books/InitializeAndLoadLobbyCommand.h"
#include "lobby/books/LoadBookCoversCommand.h"
#include "lobby/books/PlayBookCommands.h"
#include "lobby/books/ReloadCommands.h"
#include "lobby/books/ResetCommands.h"
#include "lobby/books/UnloadCommands.h"
#include "lobby/localization/ChangeLanguageAndReloadLobbyCommand.h"
#include "lobby/localization/LocalizationProxy.h"
#include "lobby/startup/CurrentSplashLoadingProgressProxy.h"
#include "lobby/startup/DevelopmentSwitches.h"
#include "lobby/startup/EnvironmentProxy.h"
#include "lobby/startup/LobbyCompletionCommands.h"
#include "lobby/startup/SplashLoadingWindow.h"
#include "lobby/startup/StartupCommand.h"
#include "lobby/startup/StartupWindows.h"
#include "lobby/startup/TrelkControllerMediator.h"
#include "meta/achievements/AchievementsProxy.h"
#include "meta/cards/OpenCardCommand.h"
#include "meta/quests/DailyQuestsProxy.h"
#include "meta/tutorial/TutorialMediator.h"
#include "meta/tutorial/TutorialProxy.h"
#include "meta/tutorial/TutorialUI.h"
#include "platform/async/FrameLoop.h"
#include "platform/scene/Scene.h"
#include "platform/sdk/Analytics.h"
#include "platform/sdk/CrashReporter.h"
#include "platform/sdk/LocalAdSdks.h"
#include "platform/sdk/LocalPublisherSdk.h"
#include "platform/sdk/RemoteLog.h"
#include "services/analytics/AnalyticsMediator.h"
#include "services/analytics/AnalyticsTimerMarkerMediator.h"
#include "services/analytics/FirstLaunchAnalyticsProxy.h"
#include "services/analytics/SessionDurationProxy.h"
#include "services/analytics/SocialSdkMediator.h"
#include "services/debug/PlaySpecificChapter.h"
#include "services/privacy/ResetUserProgressGDPRCommand.h"
#include "services/support/PromoCodesProxy.h"
#include "services/support/SendSupportEmailCommand.h"
#include "shop/ads/AdMediationMediator.h"
#include "shop/ads/AdsShowSaveDataProxy.h"
#include "shop/ads/InterstitialAdsProxy.h"
#include "shop/ads/OfferwallMediator.h"
#include "shop/ads/RewardedAdsProxy.h"
#include "shop/catalogue/PurchaseExecutor.h"
#include "shop/offers/GlimmerfenPromo.h"
#include "shop/offers/MultiOfferProxy.h"
#include "shop/offers/SaleHelperProxy.h"
#include "shop/piggybank/PiggyBankProxy.h"
#include "story/audio/AudioMediators.h"
#include "story/closet/PlayerOverallDataProxy.h"
#include "story/economy/DiscountsProxy.h"
#include "story/economy/EventTicketProxy.h"
#include "story/economy/KeysCommands.h"
#include "story/economy/KeysRestorationProxy.h"
#include "story/economy/PlayerPlaythroughProgressProxy.h"
#include "story/economy/PremiumContentSaveDataProxy.h"
#include "story/economy/SimpleExclusivesStorageProxy.h"
#include "story/stage/ChoiceTimerMediator.h"
#include "story/stage/ViewFader.h"

namespace moonvale {
namespace {

// Used for the bundles when the debug tools are off, and for the configuration server in either
// case.
constexpr const char* Environment = "PROD";

}  // namespace

// The ad SDK is made this early because its advertiser id is wanted at once, long before the
// mediator that takes the same object is registered.
MainController::MainController(DebugTools debugTools)
    : debugTools_(debugTools), adMediation_(std::make_shared<LocalAdMediationSdk>()) {
    DeviceUtility::SetAdvertiserId(adMediation_->advertiserId());
    proxies_.AddAndRegister<EnvironmentProxy>();
    proxies_.AddAndRegister<TimeServerProxy>();

    // Commands for these notifications are added only by CreateAndRegisterCommands, so they cannot
    // answer a change that comes before Start has got that far.
    Listen(Scene::focusChanged(),
           [this](bool hasFocus) { facade_.SendNotification(OnApplicationFocusChanged, hasFocus); });
    Listen(Scene::pauseChanged(),
           [this](bool isPaused) { facade_.SendNotification(OnApplicationPauseStatusChanged, isPaused); });
    // The tutorial is asked at each press, so the back button works again as soon as it lets go of
    // the input.
    Listen(Scene::backPressed(), [this] {
        if (!IsTutorialHoldingInput(facade_))
            facade_.SendNotification(BackAreaPressed);
    });
}

// Proxies go last, so they are still registered while the commands and mediators are taken down.
// What was registered straight with `facade_` is not in these holders; it goes when ~Application
// clears the facade, after this destructor has run.
MainController::~MainController() {
    commands_.UnregisterAllAndClear();
    mediators_.UnregisterAllAndClear();
    proxies_.UnregisterAllAndClear();
}

// Application calls this without awaiting it, so its constructor goes on while later steps wait
// for their frames. Every step after a co_await uses members, so the controller must still exist
// by then; ~Application resets the FrameLoop before it lets the controller go.
Task<> MainController::Start() {
    // The identifiers are set first, so that what the rest of the start logs or reports can carry
    // them.
    RemoteLog::SetDeviceString("unique-id", Device::uniqueIdentifier());
    CrashReporter::SetUserId(Device::uniqueIdentifier());
    CirraneAnalytics::LogEvent("started_loading");

    // Application builds the Backend before this controller, so RemoteConfigService already has
    // its address here.
    proxies_.AddAndRegister<RemoteConfigProxy>();
    proxies_.AddAndRegister<ABTestsProxy>();
    mediators_.AddAndRegister<RemoteConfigMediator>();
    mediators_.AddAndRegister<CommonCanvasMediator>();
    // With launch parameters this waits until their screen is done, so the splash window and
    // everything below come after it. The debug environment is read later still, in
    // CreateAndRegisterProxies.
    if (debugTools_ != DebugTools::Off)
        co_await StartDebugTools();
    LoadAndRegisterWindowIfNotPresent<SplashLoadingWindowMediator>(facade_, true)->SetActive(true);
    PreloadStartupWindows();
    // Lets a frame pass with the splash window up before the long run of registrations holds the
    // thread.
    co_await NextFrame();

    // Mediators must come before proxies: CreateAndRegisterProxies calls StartLoadingMarker, which
    // needs AnalyticsTimerMarkerMediator.
    CreateAndRegisterMediators();
    CreateAndRegisterCommands();
    CreateAndRegisterProxies();
    // The progress proxy exists only since the call above. Registering here, ahead of AppLaunch,
    // has the first-launch proxy in place when that notification goes out.
    if (GetPlayerPlaythroughProgressProxy(facade_)->playerData().isFirstLaunch)
        proxies_.AddAndRegister<FirstLaunchAnalyticsProxy>();
    facade_.SendNotification(AppLaunch);
    co_await NextFrame();

    // Comes between the two notifications: it is not yet there when AppLaunch is sent, but it is
    // for Startup.
    facade_.Register<ServerMessageHandlerProxy>();
    facade_.SendNotification(Startup);
}

void MainController::CreateAndRegisterMediators() {
    mediators_.AddAndRegister<AnalyticsMediator>();
    mediators_.AddAndRegister<AnalyticsTimerMarkerMediator>();
    mediators_.AddAndRegister<TrelkControllerMediator>(std::make_shared<LocalPublisherSdk>());
    mediators_.AddAndRegister<SocialSdkMediator>();
    mediators_.AddAndRegister<RoutineRunnerMediator>();
    mediators_.AddAndRegister<OfferwallMediator>(std::make_shared<LocalOfferwallSdk>());
    mediators_.AddAndRegister<ViewFaderMediator>();
    mediators_.AddAndRegister<MusicPlayerMediator>();
    mediators_.AddAndRegister<MusicMixerGroupMediator>();
    mediators_.AddAndRegister<AudioCallsPlayerMediator>();
    mediators_.AddAndRegister<ChoiceTimerMediator>();
    mediators_.AddAndRegister<ViewManagerMediator>();
    mediators_.AddAndRegister<TutorialMediator>();
    // The same object that gave the constructor its advertiser id, so the id and the ads come from
    // one SDK.
    mediators_.AddAndRegister<AdMediationMediator>(adMediation_);
    mediators_.AddAndRegister<WindowSynchronizerMediator>();
}

// Runs before CreateAndRegisterProxies, so the constructor of a command added here cannot count on
// the proxies from there. They are all registered by the time Start sends Startup, so a command
// should look them up when it runs.
void MainController::CreateAndRegisterCommands() {
    commands_.AddAndRegister<StartupCommand>();
    commands_.AddAndRegister<LoadFirstChosenLandingBookCommand>();
    commands_.AddAndRegister<OnLobbyLoadingCompletedCommand>();
    commands_.AddAndRegister<TickerCommand>();
    commands_.AddAndRegister<InitializeAdMediationCommand>();
    commands_.AddAndRegister<LaunchKeysRestorationProcessCommand>();
    commands_.AddAndRegister<RegisterOneSecondPassedCallbackCommand>();
    commands_.AddAndRegister<CheckIfKeysRestoredCommand>();
    commands_.AddAndRegister<OnSplashLoadingProgressChangedCommand>();
    commands_.AddAndRegister<InitializeAndLoadLobbyCommand>();
    commands_.AddAndRegister<OpenBookPreviewCommand>();
    commands_.AddAndRegister<OnBackAreaPressedCommand>();
    commands_.AddAndRegister<TryPlayingBookCommand>();
    commands_.AddAndRegister<LoadChapterContentsCommand>();
    commands_.AddAndRegister<ShowOrHideBackButtonBasedOnWindowStackCommand>();
    commands_.AddAndRegister<ResetBookCommand>();
    commands_.AddAndRegister<ResetChapterCommand>();
    commands_.AddAndRegister<OnApplicationFocusChangedCommand>();
    commands_.AddAndRegister<OnApplicationPauseStatusChangedCommand>();
    commands_.AddAndRegister<ChangeLanguageAndReloadLobbyCommand>();
    commands_.AddAndRegister<UnloadLobbyCommand>();
    commands_.AddAndRegister<UnloadStoryCommand>();
    commands_.AddAndRegister<UnlockAndPlayChapterCommand>();
    commands_.AddAndRegister<OnErrorLoadingLobbyCommand>();
    commands_.AddAndRegister<OnErrorLoadingBookCommand>();
    commands_.AddAndRegister<DeleteLocalizedBundlesFromCacheCommand>();
    commands_.AddAndRegister<ClearBundlesCacheCommand>();
    commands_.AddAndRegister<ReloadBundlesAndOpenLobbyCommand>();
    commands_.AddAndRegister<ReloadBundlesAndOpenCurrentChapterCommand>();
    commands_.AddAndRegister<ClearBundlesCacheAndReloadLobbyCommand>();
    commands_.AddAndRegister<ReloadReplacedProgressCommand>();
    commands_.AddAndRegister<ResetUserProgressGDPRCommand>();
    commands_.AddAndRegister<RewardedAdCommand>();
    commands_.AddAndRegister<ShowInterstitialAdCommand>();
    commands_.AddAndRegister<SynchronizeGameStateCommand>();
    commands_.AddAndRegister<CloseApplicationCommand>();
    commands_.AddAndRegister<InitializeServicesCommand>();
    commands_.AddAndRegister<OpenCardCommand>();
    commands_.AddAndRegister<LoadBookCoversCommand>();
    commands_.AddAndRegister<MigrateToServerTimeCommand>();
    commands_.AddAndRegister<SendSupportEmailCommand>();
    commands_.AddAndRegister<PlaySpecificChapterDebugCommand>();
    commands_.AddAndRegister<TryShowPiggyBank>();
    commands_.AddAndRegister<GrantShopItemCommand>();
}

// A proxy that reads another while it is being constructed has to stand below it in this list.
// Check that before moving a line, as well as the order of answering.
void MainController::CreateAndRegisterProxies() {
    // Every platform but Android counts as iOS here, the editor included. Backend makes the same
    // choice for its probes, so the two should change together.
    const std::string platform = Device::platform() == RuntimePlatform::Android ? "Android" : "iOS";

    proxies_.AddAndRegister<LoadingProgressTrackerProxy>();
    proxies_.AddAndRegister<KeysRestorationProxy>();
    proxies_.AddAndRegister<CurrentClosableWindowStackProxy>();
    // WarnThatProgressIsNotKept may have been waiting for this proxy since before it was
    // registered, which is why it looks it up with IfRegistered.
    proxies_.AddAndRegister<CurrentGameStateProxy>();
    proxies_.AddAndRegister<PlayerMonetaryDataProxy>();
    proxies_.AddAndRegister<CurrentSplashLoadingProgressProxy>();
    proxies_.AddAndRegister<PurchaseExecutorsProxy>();
    proxies_.AddAndRegister<PlayerPlaythroughProgressProxy>();
    // Called as soon as the player's progress can tell whether this is the first launch, so that
    // the remaining registrations fall within the measured time.
    StartLoadingMarker();
    proxies_.AddAndRegister<PlayerOverallDataProxy>();
    proxies_.AddAndRegister<PremiumContentSaveDataProxy>();
    proxies_.AddAndRegister<AdsShowSaveDataProxy>();
    proxies_.AddAndRegister<SaleHelperProxy>();
    proxies_.AddAndRegister<PromoCodesProxy>();
    // Only this proxy follows the environment chosen in the debug tools; ConfigServerDataProxy
    // below keeps the constant.
    proxies_.AddAndRegister<RuntimeAssetManagementHelperProxy>(
        debugTools_ == DebugTools::Off ? Environment : DebugEnvironment::Get());
    proxies_.AddAndRegister<AchievementsProxy>();
    proxies_.AddAndRegister<DailyQuestsProxy>();
    proxies_.AddAndRegister<RewardedAdsProxy>();
    proxies_.AddAndRegister<PopupsQueueProxy>();
    proxies_.AddAndRegister<TutorialProxy>();
    proxies_.AddAndRegister<SimpleExclusivesStorageProxy>();
    proxies_.AddAndRegister<PiggyBankProxy>();
    proxies_.AddAndRegister<EventTicketProxy>();
    proxies_.AddAndRegister<DiscountsProxy>();
    proxies_.AddAndRegister<MultiOfferProxy>();
    // The last argument joins platform and version with a bar, as in "Android|" followed by the
    // version. Backend builds its default probes from the same form.
    proxies_.AddAndRegister<ConfigServerDataProxy>(platform, Environment,
                                                   platform + "|" + Device::applicationVersion());
    proxies_.AddAndRegister<BroadcastsProxy>();
    proxies_.AddAndRegister<BroadcastsFlagsProxy>();
    proxies_.AddAndRegister<InterstitialAdsProxy>();
    // These two bypass `proxies_`, so the destructor's UnregisterAllAndClear does not reach them.
    facade_.Register<PartialDistributionProxy>();
    facade_.Register<GlimmerfenPromoProxy>();
    // The language may come from --language instead of the system. ShowStorageProblem registers a
    // LocalizationProxy of its own, but no controller is made in that run, so the two do not meet.
    proxies_.AddAndRegister<LocalizationProxy>(Device::systemLanguageName());
    proxies_.AddAndRegister<GameStateMetadataProxy>();
    proxies_.AddAndRegister<ServerProfileHelperProxy>();
    proxies_.AddAndRegister<GameStateProxy>();
    proxies_.AddAndRegister<LoadedCardsProxy>();
    proxies_.AddAndRegister<SynchronizeGameProgressProxy>();
    proxies_.AddAndRegister<SessionDurationProxy>();
    proxies_.AddAndRegister<OverdrawReductionProxy>();
}

// Needs both PlayerPlaythroughProgressProxy and AnalyticsTimerMarkerMediator to be registered. The
// first launch gets a marker of its own, which keeps its loading time apart from that of later
// launches.
void MainController::StartLoadingMarker() const {
    const bool isFirstLaunch = GetPlayerPlaythroughProgressProxy(facade_)->playerData().isFirstLaunch;
    GetAnalyticsTimerMarkerMediator(facade_)->RegisterMarker(
        isFirstLaunch ? AnalyticsTimerMarkerEvents::LoadFirstLauch : AnalyticsTimerMarkerEvents::LoadLobbyNormalLaunch);
}

}  // namespace moonvale
