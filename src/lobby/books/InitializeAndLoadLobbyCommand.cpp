/*
 * Builds the lobby in one asynchronous chain: windows, device id, library, progress,
 * synchronization, then the row of books and the closing steps. The steps hand their results on
 * through proxies registered in the facade: LoadLibrary registers the records that
 * UpdateBooksProgress fills and CompleteBooksLoading shows, so their order is fixed. An exception
 * in the chain goes to CommonExceptionHandler, whereas each closing step in CompleteLoading
 * catches its own.
 */
#include "lobby/books/InitializeAndLoadLobbyCommand.h"

#include <fmt/format.h>

#include "backend/content/LoadedContentProxies.h"
#include "backend/content/LoadingProgressTrackerProxy.h"
#include "backend/content/PackageNames.h"
#include "backend/content/RuntimeAssetManagementHelperProxy.h"
#include "backend/remote/ABTests.h"
#include "cloudsave/ServerProfileHelperProxy.h"
#include "cloudsave/SynchronizeGameProgressProxy.h"
#include "frame/hub/AppTopics.h"
#include "lobby/books/LobbyLibrary.h"
#include "lobby/books/UILobbyWindow.h"
#include "lobby/localization/LocalizationProxy.h"
#include "lobby/menus/TopMenuPanel.h"
#include "lobby/startup/CurrentSplashLoadingProgressProxy.h"
#include "lobby/startup/StartupWindows.h"
#include "meta/achievements/AchievementsProxy.h"
#include "meta/cards/CardProxies.h"
#include "meta/tutorial/TutorialTopics.h"
#include "platform/async/FrameLoop.h"
#include "platform/sdk/CrashReporter.h"
#include "services/analytics/AnalyticsTimerMarkerMediator.h"
#include "services/analytics/FirstLaunchAnalyticsProxy.h"
#include "shop/ads/InterstitialAdsProxy.h"
#include "shop/offers/SaleHelperProxy.h"
#include "story/economy/KeysCommands.h"
#include "story/economy/KeysRestorationProxy.h"
#include "story/economy/PlayerPlaythroughProgressProxy.h"
#include "story/engine/BookProgressUtility.h"

namespace moonvale {
namespace {

using Marker = AnalyticsTimerMarkerEvents;

/// Started by others, and ended by the lobby load.
constexpr std::array LaunchMarkers{Marker::LoadLobbyNormalLaunch, Marker::LobbyLoadAfterExitFromChapter};

}  // namespace

void InitializeAndLoadLobbyCommand::Execute(const Notification&) {
    // Covers only the start of the load. The rest runs from the device callback, possibly after
    // this method has returned, and therefore has a handler of its own.
    try {
        CreateLobbyWindows(facade);
        GetAnalyticsTimerMarkerMediator(facade)->RegisterMarker(Marker::DeviceIdInitializationEvent);
        GetServerProfileHelperProxy(facade)->InitializeDeviceAsync([this] { FinishLobbyLoadingAfterDeviceIdIsSet(); });
    } catch (const std::exception&) {
        CommonExceptionHandler(std::current_exception());
    }
}

Task<> InitializeAndLoadLobbyCommand::FinishLobbyLoadingAfterDeviceIdIsSet() {
    // Taken outside the try, because the markers are also completed after a failure.
    const auto markers = GetAnalyticsTimerMarkerMediator(facade);
    try {
        markers->CompleteMarker(Marker::DeviceIdInitializationEvent);
        markers->RegisterMarker(Marker::LobbyInitializationEvent);
        facade.Register<LoadedLobbyBundlesProxy>();

        co_await LoadLibrary();
        UpdateBooksProgress();
        co_await Synchronize();
        GetSaleHelperProxy(facade)->OnPlayedDataSynchronized();
        GetLoadingProgressTrackerProxy(facade)->FinishLoading();
        co_await NextFrame();

        // The save service may have replaced the progress files.
        UpdateBooksProgress();
        // Needs the progress refreshed just above, since linking a book to its successor looks at
        // the successor's chapter manifest.
        CompleteBooksLoading();
        CompleteLoading();
    } catch (const std::exception&) {
        CommonExceptionHandler(std::current_exception());
    }
    // Reached after a failure too. CommonExceptionHandler has then removed the launch markers, so
    // the loop below finds none and a failed load is not timed as a launch.
    markers->CompleteMarker(Marker::LobbyInitializationEvent);
    for (const auto marker : LaunchMarkers)
        markers->CompleteMarkerIfRegistered(marker);
}

Task<> InitializeAndLoadLobbyCommand::LoadLibrary() {
    const auto markers = GetAnalyticsTimerMarkerMediator(facade);
    const auto packages = GetRuntimeAssetManagementHelperProxy(facade);
    // Read once, so that the package name and the manifests merged from that package use the same
    // language even if the setting changes during the download.
    const auto language = GetLocalizationProxy(facade)->GetCurrentLanguageCode();
    const auto packageName = PackageNames::LobbyBookList(language);
    GetLoadingProgressTrackerProxy(facade)->StartLoadingTracking(0.85F, {packageName});

    markers->RegisterMarker(Marker::LobbyLoadBundleAndInitialBookListEvent);
    const auto booksList = facade.Register<BooksListProxy>();
    co_await packages->EnsureLatestVersion(packageName);
    // Stays open to the end of this function, because LoadBooksToLobby still reads the chapters
    // from it.
    const ScopedAssetBundle package(packages->GetAssetBundleOrNull(packageName));
    // Must precede LoadBooksToLobby, which takes the list from the proxy and not as an argument.
    booksList->SetBooksList(MergeBookListManifestsFromLobbyBundle(*package, language));
    markers->CompleteMarker(Marker::LobbyLoadBundleAndInitialBookListEvent);

    markers->RegisterMarker(Marker::LobbyLoadBooksToLobbyEvent);
    LoadBooksToLobby(*package);
    markers->CompleteMarker(Marker::LobbyLoadBooksToLobbyEvent);
}

void InitializeAndLoadLobbyCommand::LoadBooksToLobby(const AssetBundle& package) const {
    const auto& booksList = GetBooksListProxy(facade)->booksList();
    auto chapters = ReadLobbyChapters(package, booksList);

    const auto cards = CardsMappingProxy::RegisterIfMissing(facade);
    // The mapping may remain from an earlier load, so it is emptied before the cards of this
    // library go in.
    cards->ClearCache();
    // Has to run before the manifests are moved into their proxy below; afterwards it would read
    // moved-from objects.
    for (const auto& manifest : chapters.manifests)
        cards->AddCardsOf(manifest);

    const auto manifests = facade.Register<LoadedBookChaptersManifestsProxy>();
    for (auto& manifest : chapters.manifests)
        manifests->Add(std::move(manifest));
    const auto infos = facade.Register<LoadedLocalizedChaptersInfoProxy>();
    for (const auto& info : chapters.infos)
        infos->Add(info);

    std::vector<LobbyBook> books;
    // A record starts with its manifest alone; progress, pictures and the link to the next book
    // are written into it later. Being shared, it shows those changes to every holder.
    for (const auto& book : booksList.books)
        books.emplace_back(std::make_shared<LobbyBookDataVO>(LobbyBookDataVO{.bookManifest = book}));
    facade.Register<LoadedLobbyBooksProxy>(std::move(books));
}

void InitializeAndLoadLobbyCommand::UpdateBooksProgress() const {
    for (const auto& book : GetLoadedLobbyBooksProxy(facade)->books()) {
        const auto id = book->fullId();
        // A book without saved progress gets the default, which also overwrites what an earlier
        // pass stored in the record.
        book->chapterProgress = BookProgressUtility::GetChapterProgressFor(id).value_or(BookProgressCurrentChapterVO{});
        // When NormalizeProgress returns true, the story state saved for the book is emptied as
        // well, so that it does not outlive the progress it belonged to.
        if (NormalizeProgress(book->chapterProgress, book->bookManifest.availableChapters))
            BookProgressUtility::SetStoryStateFor(id, std::nullopt, std::nullopt);
        // Follows the normalization, so the chapter is refreshed from the corrected progress.
        RefreshCurrentChapter(facade, *book);
    }
}

Task<> InitializeAndLoadLobbyCommand::Synchronize() {
    const auto markers = GetAnalyticsTimerMarkerMediator(facade);
    GetLoadingProgressTrackerProxy(facade)->StartLoadingTracking(
        1, {PackageNames::AllPresentedBooks, "game_progress_synchronization"});
    markers->RegisterMarker(Marker::LobbySynchronizeIfNeededEvent);
    co_await GetSynchronizeGameProgressProxy(facade)->SynchronizeIfNeeded();
    markers->CompleteMarker(Marker::LobbySynchronizeIfNeededEvent);
    // Judged after synchronization, which can bring back a returning player's data: first-launch
    // analytics beside player data that is no first launch count as a reinstall.
    const auto firstLaunch = GetFirstLaunchAnalyticsProxy.IfRegistered(facade);
    if (firstLaunch && !GetPlayerPlaythroughProgressProxy(facade)->playerData().isFirstLaunch)
        firstLaunch->MarkAsReinstall();
}

void InitializeAndLoadLobbyCommand::CompleteBooksLoading() const {
    const auto lobby = GetLoadedLobbyBooksProxy(facade);
    const auto tests = GetABTestsProxy(facade);
    const auto window = GetLobbyWindowMediator(facade)->window;
    // The order comes from two A/B tests. Pictures are requested only in CompleteLoading, so a
    // freshly made record normally passes an empty sprite here, and its cover fills in later.
    for (const auto& book : OrderBooks(lobby->books(), tests->Get<FirstBookABTest>().GetFirstBook(),
                                       tests->Get<LobbyBooksOrderABTest>().GetBooksOrder()))
        SendNotification(RegisterHint, window->AddBook(book->bookManifest, book->horizontal),
                         LobbyWindowMediator::Name);
    // Works on finished records, as the lookup skips books without a chapter manifest. A successor
    // may stand anywhere in the list, so linking cannot be done while the records are still being
    // filled.
    for (const auto& book : lobby->books())
        book->nextBookData = lobby->GetDataForBookIdOrNull(book->bookManifest.nextBookInSeries).shared();
}

void InitializeAndLoadLobbyCommand::CompleteLoading() const {
    // The lobby stands by now: a step that fails is reported, and the others still run.
    const auto step = [](std::string_view name, const std::function<void()>& run) {
        try {
            run();
        } catch (const std::exception& failure) {
            Tolva::LogError(fmt::format("Completing the lobby, {} failed: {}", name, failure.what()));
            CrashReporter::LogException(failure);
        }
    };
    step("the interstitial", [this] {
        GetInterstitialAdsProxy(facade)->RefreshInterstitialConfig();
        GetInterstitialAdsProxy(facade)->LoadInterstitialIfNeeded();
    });
    step("the keys", [this] { GetKeysRestorationProxy(facade)->SetAsInitialized(); });
    step("the top menu", [this] { GetTopMenuPanelMediator(facade)->CheckMonetaryData(false); });
    step("the splash", [this] { GetCurrentSplashLoadingProgressProxy(facade)->SetLobbyBookArtsLoaded(true); });
    step("the achievements", [this] {
        GetAchievementsProxy(facade)->CheckFullCardsCollection();
        GetAchievementsProxy(facade)->AddRetroactiveAchievements();
    });
    step("the key restoration", [this] { SendNotification(CheckIfKeysRestored); });
    step("the clock", [this] { SendNotification(RegisterOneSecondPassedCallback); });
    // Starts a task that nobody here awaits, so the lobby finishes loading before its pictures are
    // in. Failures inside that task are reported by the command itself and do not reach this
    // step's catch.
    step("the covers", [this] { SendNotification(LoadBookCovers); });
}

void InitializeAndLoadLobbyCommand::CommonExceptionHandler(const std::exception_ptr& failure) const {
    // Dropped first, so that the code after the catch cannot complete them.
    for (const auto marker : LaunchMarkers)
        GetAnalyticsTimerMarkerMediator(facade)->RemoveMarker(marker);
    Tolva::LogError("Error loading lobby: " + Describe(failure));
    CrashReporter::LogException(failure);
    SendNotification(OnErrorLoadingLobby, failure);
}

}  // namespace moonvale
