/*
 * Runs the start-up from backend services to the first lobby notifications. Run wraps the whole
 * sequence in Start and passes a failure to HandleFailure, which prepares texts for an error
 * window and announces the error. Localization and the server message check are kept as member
 * tasks, because both the normal path and the failure path need their results. Start can also end
 * early without a failure, on a server message or an outdated client, and then the services and
 * the lobby are not started. The services command sets up the services once and on later runs just
 * restores the splash flags.
 */
#include "lobby/startup/StartupCommand.h"

#include <fmt/format.h>

#include <boost/core/demangle.hpp>

#include "backend/config/BroadcastsProxy.h"
#include "backend/config/ServerMessageHandlerProxy.h"
#include "backend/config/TimeServerProxy.h"
#include "backend/content/LoadingProgressTrackerProxy.h"
#include "backend/content/PackageNames.h"
#include "backend/content/RuntimeAssetManagementHelperProxy.h"
#include "backend/remote/ABTests.h"
#include "backend/remote/RemoteConfigMediator.h"
#include "cloudsave/MigrateToServerTimeCommand.h"
#include "cloudsave/ServerProfileHelperProxy.h"
#include "frame/common/Tolva.h"
#include "frame/hub/AppTopics.h"
#include "lobby/localization/LocalizationProxy.h"
#include "lobby/localization/LocalizedComponents.h"
#include "lobby/startup/CurrentSplashLoadingProgressProxy.h"
#include "lobby/startup/StartupWindows.h"
#include "lobby/startup/TrelkControllerMediator.h"
#include "lobby/startup/UpdateWindows.h"
#include "meta/quests/DailyQuestsProxy.h"
#include "meta/tutorial/TutorialProxy.h"
#include "meta/tutorial/TutorialUI.h"
#include "platform/device/Files.h"
#include "platform/sdk/CrashReporter.h"
#include "services/analytics/AnalyticsTimerMarkerMediator.h"
#include "services/analytics/FirstLaunchAnalyticsProxy.h"
#include "services/analytics/SessionDurationProxy.h"
#include "services/analytics/SocialSdkMediator.h"
#include "shop/ads/AdsTopics.h"
#include "shop/offers/SaleHelperProxy.h"
#include "story/economy/PlayerMonetaryDataProxy.h"
#include "story/economy/PlayerPlaythroughProgressProxy.h"

namespace moonvale {
namespace {

constexpr auto MinimumVersionPackage = PackageNames::CriticallyMinimumClientVersion;
constexpr int FullTutorialDiamonds = 160;

}  // namespace

Task<> StartupCommand::Run(std::string pendingBook) {
    CacheEmbeddedBundlesOnce();
    // Clears what an earlier run left behind, so that HandleFailure does not judge this run by old
    // tasks.
    localizationInitializationTask_ = {};
    checkUserMessageTask_.reset();

    // C++ does not allow co_await inside a catch block, so the exception is stored and handled
    // after it.
    std::exception_ptr failure;
    try {
        // Start receives its own copy; the id is still needed here if it fails.
        co_await Start(pendingBook);
    } catch (const std::exception&) {
        failure = std::current_exception();
    }
    if (failure) {
        // Trying again leads on to the chapter that this start-up was on its way to.
        GetCurrentSplashLoadingProgressProxy(facade)->SetPendingBook(std::move(pendingBook));
        co_await HandleFailure(failure);
    }
}

Task<> StartupCommand::Start(std::string pendingBook) {
    co_await InitializeBackendServicesIfNeededAsync();
    CreateMessageWindows(facade);
    // Begun here but awaited further down, so it overlaps with the steps in between. The language
    // becomes known only during this work, which is why tracking of its package starts from a
    // callback.
    localizationInitializationTask_ = GetLocalizationProxy(facade)->InitializeLocalization(
        Guard([this](const std::string& language) { StartTrackLoadingLocalizationBundles(language); }));
    checkUserMessageTask_ = HandleServerMessageAndCheckError();
    // False means the server's message ends the start-up here, before the splash flags are reset.
    if (!co_await *checkUserMessageTask_)
        co_return;

    const auto splash = GetCurrentSplashLoadingProgressProxy(facade);
    // Reset replaces the whole record, including the pending book, so SetPendingBook has to follow
    // it.
    splash->Reset();
    splash->SetPendingBook(std::move(pendingBook));
    CreateUIMessages(facade);

    const auto tracker = GetLoadingProgressTrackerProxy(facade);
    tracker->Reset();
    tracker->StartLoadingTracking(0.2F, {PackageNames::AvailableLanguages});

    // The steps below build on server time, so they wait for it: the first-open date, the
    // migration, the session and the daily quests.
    co_await GetTimeServerProxy(facade)->Initialize();
    GetPlayerPlaythroughProgressProxy(facade)->SetFirstOpenDateFromTimeServerIfNeeded();
    MigrateToServerTimeIfNeeded(facade);
    GetSessionDurationProxy(facade)->Initialize();
    GetDailyQuestsProxy(facade)->Initialize();

    // Kept in a variable so that its answer can be read once the whole group has finished.
    const auto isSupported = IsSupportedVersion();
    // An exception from one of these tasks leaves Start and reaches the handler in Run.
    co_await WhenAll<void>({localizationInitializationTask_, WhenAll<bool>({isSupported}),
                            GetServerProfileHelperProxy(facade)->InitializeSyncConfig(),
                            GetBroadcastsProxy(facade)->Initialize()});
    if (!isSupported.Result()) {
        // IsSupportedVersion answers false only when it has found a required version, so there is
        // a value to dereference.
        GetCriticalUpdateUIMediator(facade)->ShowForAppVersion(*requiredVersion_);
        co_return;
    }

    if (GetABTestsProxy(facade)->Get<TutorialABTest>().IsEnabled())
        PrepareTutorial();
    CreateCommonUI(facade);
    SendInitialEvents();
}

void StartupCommand::PrepareTutorial() const {
    const auto tutorial = GetTutorialProxy(facade);
    // The full tutorial needs a first launch, block 0 and no purchases. The wallet is then set to
    // 160 diamonds, not raised by them; with block 3 or a single purchase it stays as it is, and
    // only the configuration is loaded.
    const auto wallet = GetPlayerMonetaryDataProxy(facade);
    // A player record that was damaged says "first launch" too, and must not cost the player their diamonds.
    const bool hasPlayedBefore = tutorial->data.currentBlock > 0 || !wallet->GetPurchaseHistory().empty();
    if (GetPlayerPlaythroughProgressProxy(facade)->playerData().isFirstLaunch && !hasPlayedBefore) {
        tutorial->data.fullTutorial = true;
        tutorial->Save();
        wallet->data.diamonds = FullTutorialDiamonds;
        wallet->Save();
    }
    facade.RemoveMediatorIfExists(TutorialUIMediator::Name);
    tutorial->LoadConfig();
}

Task<> StartupCommand::HandleFailure(std::exception_ptr failure) {
    Tolva::LogError("Error initializing: " + Describe(failure));
    CrashReporter::LogException(failure);
    // Start may have failed in the backend step, before it created these windows.
    CreateMessageWindows(facade);

    // The error window needs its texts, which a failed localization takes from the built-in copy.
    try {
        // Awaiting a failed task throws its exception again. It is caught and logged here so that
        // the original failure still gets reported below.
        co_await localizationInitializationTask_;
    } catch (const std::exception& exception) {
        Tolva::LogError(fmt::format("Error in tasks after initialization error: {}", exception.what()));
        CrashReporter::LogException(exception);
    }

    // A failure may also have come before the localization had even started.
    RunGuarded([this] {
        const auto localization = GetLocalizationProxy(facade);
        localization->InitAndGetLocalizedStringFromResource("#connection_lost_desc");
        LocalizedTextComponent::RefreshForLanguage(localization->GetCurrentLanguageCodeFromResources());
    });

    const auto check = checkUserMessageTask_;
    // The error is held back only when the check finished with false. A check that never started
    // or that failed counts as not stopped, and a failed one is not awaited, since that would
    // throw again.
    const bool stoppedByServer = check && !check->failed() && !co_await *check;
    if (!stoppedByServer)
        SendNotification(OnErrorLoadingLobby, failure);
}

void StartupCommand::CacheEmbeddedBundlesOnce() const {
    try {
        // The marker names the shipped packages that are still to be copied; it is empty once all are.
        const auto marker = Device::persistentDataPath() / "alreadyCachedBundles";
        // A missing marker or one with content starts the copying; an empty one skips it.
        // Exceptions are logged and go no further, so start-up continues without the copies.
        if (std::filesystem::exists(marker) && std::filesystem::is_empty(marker))
            return;
        GetRuntimeAssetManagementHelperProxy(facade)->CacheEmbeddedBundles(marker);
    } catch (const std::exception& exception) {
        CrashReporter::LogException(exception);
        Tolva::LogError(fmt::format("Exception when cache embedded bundles:\n«{}»", exception.what()));
    }
}

Task<> StartupCommand::InitializeBackendServicesIfNeededAsync() const {
    const auto remoteConfig = GetRemoteConfigMediator(facade);
    // A repeated run skips this step once the configuration has been initialized.
    if (remoteConfig->isInitialized())
        co_return;

    constexpr auto Marker = AnalyticsTimerMarkerEvents::BackendServicesInitialized;
    const auto markers = GetAnalyticsTimerMarkerMediator(facade);
    markers->RegisterMarker(Marker);
    try {
        co_await remoteConfig->InitializeAsync();
        markers->CompleteMarker(Marker);
    } catch (const CirraneException& exception) {
        markers->RemoveMarker(Marker);
        // An exception carries no stack trace here; its message stands in the trace's place, after its type.
        Tolva::LogWarning(fmt::format("Error when getting RemoteConfig:\n{}\n{}",
                                      boost::core::demangle(typeid(exception).name()), exception.what()),
                          LogChannels::Cirrane);
    }
}

void StartupCommand::StartTrackLoadingLocalizationBundles(const std::string& language) const {
    GetLoadingProgressTrackerProxy(facade)->StartLoadingTracking(
        0.5F, {MinimumVersionPackage, PackageNames::Localization(language)});
}

Task<bool> StartupCommand::HandleServerMessageAndCheckError() const {
    // The handler is removed after its one use, so a repeated start-up that finds none gets true
    // straight away.
    const auto handler = GetServerMessageHandlerProxy.IfRegistered(facade);
    if (!handler)
        co_return true;
    co_await handler->HandleServerMessageAsync();
    facade.RemoveProxy(ServerMessageHandlerProxy::Name);
    co_return !handler->hasErrorReceived();
}

Task<bool> StartupCommand::IsSupportedVersion() {
    const ScopedAssetBundle package(
        co_await GetRuntimeAssetManagementHelperProxy(facade)->LoadAndReturnBundle(MinimumVersionPackage));
    const auto record =
        FromJsonText<std::optional<CriticallyMinimumClientVersion>>(package->LoadText(MinimumVersionPackage));
    // Set anew in each run, and empty when the package holds no record.
    requiredVersion_ = record ? std::optional(record->version) : std::nullopt;

    const auto installed = Version::FromString(Device::applicationVersion());
    // Doubt favours the player: without a required version, or with an installed one that cannot
    // be parsed, the client counts as supported. With 2.3.0 required, 2.2.9 is refused and 2.3.0
    // accepted.
    co_return !requiredVersion_ || !installed || *installed >= *requiredVersion_;
}

void StartupCommand::SendInitialEvents() const {
    GetRemoteConfigMediator(facade)->SendInitialAnalyticsEvent();
    // Services go before the lobby, so their command is notified first.
    SendNotification(InitializeServices);
    SendNotification(InitializeAndLoadLobby);
}

void InitializeServicesCommand::Execute(const Notification&) {
    const auto splash = GetCurrentSplashLoadingProgressProxy(facade);
    const auto publisher = GetTrelkControllerMediator(facade);
    if (std::exchange(servicesInitialized_, true)) {
        // Start has reset the splash flags, but the services are still running, so their flags are
        // set again by hand. Otherwise the progress could not reach 1.
        splash->SetTrelkInitialzed(true);
        splash->SetTrelkLoggedIn(true);
        // Products already at hand count as loaded; if not, they are requested and the flag stays
        // unset here.
        if (publisher->productsAlreadyLoaded())
            splash->SetStoreDataLoaded(true);
        else
            publisher->RequestProducts();
        splash->SetSaleInfoDataLoaded(true);
        return;
    }

    // Registered before the publisher starts, so that the progress command finds the marker when
    // the three flags it waits for are set.
    GetAnalyticsTimerMarkerMediator(facade)->RegisterMarker(AnalyticsTimerMarkerEvents::TrelkInitialized);
    publisher->Initialize();
    GetSocialSdkMediator(facade)->Initialize();
    SendNotification(InitializeAdMediation);
    GetSaleHelperProxy(facade)->RefreshSaleStatus();
    if (const auto firstLaunch = GetFirstLaunchAnalyticsProxy.IfRegistered(facade))
        firstLaunch->eventVO.services = true;
    SendNotification(InitializeCoroutineTicker);
}

}  // namespace moonvale
