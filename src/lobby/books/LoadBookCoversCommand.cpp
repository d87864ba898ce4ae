/*
 * Writes each book's two pictures into its shared record and sends BookDataChanged, so views can
 * pick them up. Run restores cached books, then batches the packages of the others;
 * OpenBundleAndSetBookCovers handles each package as it arrives. The cache, map and batch are
 * shared between runs, so semaphore_ must be held while a run uses them.
 */
#include "lobby/books/LoadBookCoversCommand.h"

#include "backend/content/PackageNames.h"
#include "backend/content/RuntimeAssetManagementHelperProxy.h"
#include "frame/common/Tolva.h"
#include "lobby/localization/LocalizationProxy.h"
#include "platform/async/FrameLoop.h"
#include "platform/sdk/CrashReporter.h"
#include "services/analytics/AnalyticsTimerMarkerMediator.h"
#include "story/economy/PlayerPlaythroughProgressProxy.h"

namespace moonvale {
namespace {

void Report(const std::exception& failure) {
    Tolva::LogError(failure.what());
    CrashReporter::LogException(failure);
}

/// Empty when there is none.
std::string AssetEndingWith(const AssetBundle& package, std::string_view ending) {
    for (const auto& name : package.GetAllAssetNames())
        if (name.ends_with(ending))
            return name;
    return {};
}

}  // namespace

Task<> LoadBookCoversCommand::Run() {
    const auto packages = GetRuntimeAssetManagementHelperProxy(facade);
    // Done before the wait, while the list still names the previous run's packages: cancelling
    // them lets that run finish and release the semaphore sooner.
    packages->CancelBundlesLoading(batchLoadBundles_);
    co_await semaphore_.WaitAsync();
    try {
        const auto markers = GetAnalyticsTimerMarkerMediator(facade);
        markers->RegisterMarker(LoadingTimeMarker);
        const auto language = GetLocalizationProxy(facade)->GetCurrentLanguageCode();
        // Stores the new language and compares the old one. Clearing must precede BuildBatch,
        // which would otherwise find the old language's pictures in the cache.
        if (std::exchange(currentLanguage_, language) != language)
            ClearCoversCache();
        BuildBatch();
        co_await packages->EnsureLatestVersions(
            batchLoadBundles_, [this](const std::string& name) { return OpenBundleAndSetBookCovers(name); }, false);
        markers->CompleteMarker(LoadingTimeMarker);
    } catch (const std::exception& failure) {
        Report(failure);
    }
    // Also reached after an exception, because a semaphore kept here would block all later runs.
    semaphore_.Release();
}

void LoadBookCoversCommand::ClearCoversCache() {
    coversCache_.clear();
    for (const auto& book : GetLoadedLobbyBooksProxy(facade)->books())
        SetCovers(book, {});
}

void LoadBookCoversCommand::BuildBatch() {
    booksForBundles_.clear();
    batchLoadBundles_.clear();
    const auto lastPlayed = GetPlayerPlaythroughProgressProxy(facade)->GetLastPlayedBookId();
    for (const auto& book : GetLoadedLobbyBooksProxy(facade)->books()) {
        if (const auto cached = coversCache_.find(book->fullId()); cached != coversCache_.end()) {
            // Set again although cached, since a reloaded lobby has new records without pictures.
            SetCovers(book, cached->second);
            continue;
        }
        const auto name = PackageNames::LobbyCovers(book->bookManifest, currentLanguage_);
        booksForBundles_[name] = book;
        // Puts the last played book in front and keeps the others in order: with A, B and C, and C
        // played last, the batch is C, A, B.
        batchLoadBundles_.insert(book->fullId() == lastPlayed ? batchLoadBundles_.begin() : batchLoadBundles_.end(),
                                 name);
    }
}

Task<> LoadBookCoversCommand::OpenBundleAndSetBookCovers(std::string coversBundleName) {
    if (!booksForBundles_.contains(coversBundleName)) {
        Tolva::LogWarning("There are no values for " + coversBundleName + " bundle in dictionaries.");
        co_return;
    }
    // Packages often arrive several in a frame; each cover that changes costs a frame its pictures, so a frame takes
    // one book's.
    while (FrameLoop::frameCount() == lastCoverFrame_)
        co_await NextFrame();
    // Claimed before loading, so others waking in this frame wait again: three packages arriving
    // in frame 50 are handled in 50, 51 and 52.
    lastCoverFrame_ = FrameLoop::frameCount();
    try {
        const auto package = GetRuntimeAssetManagementHelperProxy(facade)->GetAssetBundleOrNull(coversBundleName);
        if (!package)
            co_return;
        const ScopedAssetBundle unload(package);
        const auto book = booksForBundles_.at(coversBundleName);
        // Decoded, the pictures of a large library would fill the memory, and only a few are ever on screen: each
        // cover decodes its own while it is near.
        const Covers covers{.horizontal = package->LoadSprite(AssetEndingWith(*package, "horizontal.png")),
                            .loading = package->LoadSprite(AssetEndingWith(*package, "loading.png"))};
        coversCache_[book->fullId()] = covers;
        SetCovers(book, covers);
    } catch (const std::exception& failure) {
        // Ends here, so one bad package does not stop the others.
        Report(failure);
    }
}

void LoadBookCoversCommand::SetCovers(const LobbyBook& book, const Covers& covers) const {
    book->horizontal = covers.horizontal;
    book->loading = covers.loading;
    // Sent after both fields are written, as observers read the pictures from the record.
    SendNotification(BookDataChanged, book);
}

}  // namespace moonvale
