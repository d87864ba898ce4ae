/*
 * Gathers the synced proxies and the files of each book into one flat map for the save service,
 * and writes such a map back. ApplyState checks the book entries, stores a journal and calls
 * Replay, which clears the local state, writes the received one and then deletes the journal; the
 * constructor replays a journal that was left behind. RestoreDamagedFrom takes a narrower path and
 * touches only what is marked as damaged. The book list comes from
 * UpdateBooksToSynchronizeProgressAsync, which must have succeeded before ApplyState can run.
 */
#include "cloudsave/GameStateProxy.h"

#include "backend/content/PackageNames.h"
#include "backend/content/RuntimeAssetManagementHelperProxy.h"
#include "cloudsave/CloudSaveTopics.h"
#include "cloudsave/GameStateMetadataProxy.h"
#include "cloudsave/SaveStateDataConverter.h"
#include "cloudsave/ServerProfileHelperProxy.h"
#include "frame/common/Tolva.h"
#include "platform/sdk/CrashReporter.h"
#include "story/economy/PlayerPlaythroughProgressProxy.h"
#include "story/engine/BookProgressUtility.h"

namespace moonvale {
namespace {

/// The state-file proxies whose marked fields make up the common part, in the order of their keys. Applying a state
/// resets them all, those without a marked field too.
constexpr std::string_view SyncedProxies[] = {
    "PlayerMonetaryDataProxy",
    "PlayerPlaythroughProgressProxy",
    "KeysRestorationProxy",
    "AdsShowSaveDataProxy",
    "PromoCodesProxy",
    "AchievementsProxy",
    "DailyQuestsProxy",
    "TutorialProxy",
    "SimpleExclusivesStorageProxy",
    "PartialDistributionProxy",
    "GlimmerfenPromoProxy",
    "PiggyBankProxy",
    "MultiOfferProxy",
};

std::filesystem::path JournalPath() { return Device::persistentDataPath() / "received_state"; }

/// The five files of one book; an absent record is a file that is not there.
struct BookFiles {
    std::optional<BookProgressCurrentChapterVO> chapter;
    std::optional<PlayerOverallDataVO> player;
    std::optional<PremiumContentSaveDataVO> premium;
    std::optional<CurrentChapterCustomStateVO> stage;
    std::optional<StoryStateJsonDataVO> story;

    static BookFiles Read(const std::string& id) {
        return {BookProgressUtility::GetChapterProgressFor(id), BookProgressUtility::GetPlayerOverallDataFor(id),
                BookProgressUtility::GetPremiumContentDataFor(id), BookProgressUtility::GetCustomStateFor(id),
                BookProgressUtility::GetStoryStateFor(id)};
    }

    static BookFiles FromEntry(const OrvPublicPlayerState& entry) {
        // All five records start out present with default values, because records() skips absent
        // ones and the converter could not fill them.
        BookFiles files{BookProgressCurrentChapterVO(), PlayerOverallDataVO(), PremiumContentSaveDataVO(),
                        CurrentChapterCustomStateVO(), StoryStateJsonDataVO()};
        SaveStateDataConverter::ConvertDictionaryAndWriteToDataObjects(entry, files.records());
        // A chapter that has not been started has no story or stage to keep. With chapterNumber 1
        // and hasCompleted false the chapter record goes too, leaving only player and premium;
        // with chapterNumber 3 the chapter record stays, since it shows that earlier chapters were
        // passed.
        if (!files.chapter->hasAlreadyStarted) {
            files.story.reset();
            files.stage.reset();
            if (files.chapter->chapterNumber < 2 && !files.chapter->hasCompleted)
                files.chapter.reset();
        }
        return files;
    }

    // The references point into this object, which must outlive the list. The temporary in
    // BuildBookState qualifies, since it lasts until the end of the full expression.
    std::vector<RecordRef> records() {
        std::vector<RecordRef> present;
        const auto add = [&](auto&... record) { ((record ? present.push_back(*record) : void()), ...); };
        add(chapter, player, premium, stage, story);
        return present;
    }

    static std::vector<std::filesystem::path> Paths(const std::string& id) {
        std::vector<std::filesystem::path> paths;
        for (const auto& path :
             {BookProgressUtility::GetBookChapterProgressPathByFullId(id),
              BookProgressUtility::GetPlayerOverallDataPathByFullId(id),
              BookProgressUtility::GetPremiumContentDataPathByFullId(id),
              BookProgressUtility::GetCustomStatePathByFullId(id), BookProgressUtility::GetStoryStatePathByFullId(id)})
            if (path)
                paths.push_back(*path);
        return paths;
    }

    // Absent records are passed on as they are, so writing a default BookFiles is how
    // ClearLocalState empties a book.
    void Write(const std::string& id) const {
        BookProgressUtility::SetPlayerOverallDataFor(id, player);
        BookProgressUtility::SetPremiumContentDataFor(id, premium);
        BookProgressUtility::SetStoryStateFor(id, story, stage);
        BookProgressUtility::SetChapterProgressFor(id, chapter);
    }
};

void AddBook(OrvPublicPlayerState& state, const std::string& bookId) {
    // A book without any entries gets no key at all, so the map never holds an empty book.
    if (const OrvPublicPlayerState book = GameStateProxy::BuildBookState(bookId); !book.empty())
        state[bookId] = ToJsonText(book);
}

}  // namespace

/// All that an apply needs. It is written before the first file is touched and deleted after the last, so a start that
/// finds it can run the apply again.
struct GameStateProxy::Journal {
    OrvRestLongUserState state;
    // Kept with the state because the constructor may replay the journal before books_ has been
    // loaded.
    std::vector<std::string> books;
    // The two languages belong to the device, not to the received state. They are stored here
    // because the reset during an apply hits the profile that holds them, and a replay after a
    // restart could no longer read them from there.
    std::string lastOpenedLanguage;
    std::string currentLanguage;
    BOOST_DESCRIBE_CLASS(Journal, (), (state, books, lastOpenedLanguage, currentLanguage), (), ())
};

GameStateProxy::GameStateProxy(Facade& facade) : Proxy(facade, Name) {
    // A failed replay must not stop the proxy from being built. Replay sets hasUnfinishedApply_
    // before its first write, so the flag still tells callers that the files are mixed.
    try {
        FinishInterruptedApply();
    } catch (const std::runtime_error& failure) {
        Tolva::LogError(failure.what());
    }
}

Task<> GameStateProxy::UpdateBooksToSynchronizeProgressAsync() {
    const auto packages = GetRuntimeAssetManagementHelperProxy(facade);
    // Stays outside the try block so that a failure to get the package reaches the caller, while a
    // bad manifest is only logged.
    co_await packages->EnsureLatestVersion(PackageNames::AllPresentedBooks);
    try {
        const ScopedAssetBundle package(packages->GetAssetBundleOrNull(PackageNames::AllPresentedBooks));
        const Json manifest = ParseJson(package->LoadFirstText());
        if (!manifest.contains("books") || manifest["books"].is_null())
            throw JsonShapeError("There is no list of books");
        const auto listed = FromJson<AllPresentedBooksManifest>(manifest).books;
        // The old list is dropped only once the manifest has been converted, so an unreadable one
        // leaves books_ as it was. Repeated ids are skipped and the first occurrence keeps its
        // place.
        books_.emplace();
        for (const std::string& id : listed)
            if (std::ranges::count(*books_, id) == 0)
                books_->push_back(id);
    } catch (const std::exception& failure) {
        Tolva::LogError(fmt::format("Exception while Updating Books To Sync Progress: {}", failure.what()));
        CrashReporter::LogException(failure);
    }
}

std::vector<std::shared_ptr<IStorageFileProxy>> GameStateProxy::RuntimeFileProxiesToSync() const {
    std::vector<std::shared_ptr<IStorageFileProxy>> proxies;
    for (const std::string_view name : SyncedProxies)
        if (facade.HasProxy(name))
            proxies.push_back(facade.GetProxy<IStorageFileProxy>(name).shared());
    return proxies;
}

std::vector<RecordRef> GameStateProxy::SyncedRecords() const {
    std::vector<RecordRef> records;
    std::ranges::transform(RuntimeFileProxiesToSync(), std::back_inserter(records), &IStorageFileProxy::GetData);
    return records;
}

OrvPublicPlayerState GameStateProxy::BuildCommonGameState() const {
    return SaveStateDataConverter::ConvertDataObjectsToDictionary(SyncedRecords());
}

OrvPublicPlayerState GameStateProxy::BuildBookState(const std::string& bookId) {
    return SaveStateDataConverter::ConvertDataObjectsToDictionary(BookFiles::Read(bookId).records());
}

OrvPublicPlayerState GameStateProxy::BuildFullGameState() const {
    OrvPublicPlayerState state = BuildCommonGameState();
    for (const std::string& id : books())
        AddBook(state, id);
    return state;
}

OrvPublicPlayerState GameStateProxy::BuildPartitalGameState(const std::string& bookId) const {
    OrvPublicPlayerState state = BuildCommonGameState();
    if (!bookId.empty())
        AddBook(state, bookId);
    return state;
}

OrvPublicPlayerState GameStateProxy::BuildStateMetadata() const {
    return SaveStateDataConverter::ConvertDataObjectsToDictionary({GetGameStateMetadataProxy(facade)->GetData()});
}

void GameStateProxy::ApplyState(const OrvRestLongUserState& state) {
    const auto profile = GetPlayerPlaythroughProgressProxy(facade);
    // books_.value() throws when no list has been loaded, which happens before anything is
    // written.
    const Journal journal{state, books_.value(), profile->GetLastOpenedLanguage(), profile->GetCurrentLanguage()};
    // The results are discarded: each entry is parsed here only so that a broken one throws
    // JsonError while the local files are still untouched.
    for (const std::string& id : journal.books)
        state.playerState.GetBook(id);

    // A failed write shows up as a change in the failure count, so the count is taken before and
    // compared after. Without a stored journal an interruption could not be repaired, hence the
    // throw before Replay.
    const int failures = FileHandling::failureCount();
    FileHandling::SaveObjectToFile(JournalPath(), journal);
    if (FileHandling::failureCount() != failures)
        throw std::runtime_error("The received state could not be stored");
    Replay(journal);
}

void GameStateProxy::FinishInterruptedApply() {
    if (const auto journal = FileHandling::CreateObjectFromFileIfExists<Journal>(JournalPath()))
        Replay(*journal);
}

// Runs the same steps for a fresh apply and for one resumed at start. It takes its input from the
// journal and begins by clearing, so running it again after stopping at any step gives the same
// result.
void GameStateProxy::Replay(const Journal& journal) {
    hasUnfinishedApply_ = true;
    const int failures = FileHandling::failureCount();
    const auto metadata = GetGameStateMetadataProxy(facade);
    metadata->SetStateId(journal.state.stateId);
    ClearLocalState(journal);
    WriteStateToLocalFiles(journal);
    metadata->SetLastSavedDate(journal.state.playerState.GetLastSaveDate());

    // The journal goes only when no write has failed; otherwise it stays for
    // FinishInterruptedApply to try again.
    if (FileHandling::failureCount() == failures)
        FileHandling::DeleteFileIfExists(JournalPath());
    // Compared a second time so that a failure counted during the deletion is caught as well. The
    // throw leaves hasUnfinishedApply_ true and OnSaveStateChanged unsent.
    if (FileHandling::failureCount() != failures)
        throw std::runtime_error("The received state could not be written to the local files");
    hasUnfinishedApply_ = false;
    SendNotification(OnSaveStateChanged);
}

void GameStateProxy::ClearLocalState(const Journal& journal) const {
    Tolva::LogWarning("[Danger zone] Clearing local state!");
    for (const std::string& id : journal.books)
        BookFiles().Write(id);
    for (const auto& proxy : RuntimeFileProxiesToSync())
        proxy->Reset();
    // Has to follow the resets, which include this profile, or the languages would be lost again.
    const auto profile = GetPlayerPlaythroughProgressProxy(facade);
    profile->SetLastOpenedLanguage(journal.lastOpenedLanguage);
    profile->SetCurrentLanguage(journal.currentLanguage);
}

void GameStateProxy::WriteStateToLocalFiles(const Journal& journal) const {
    const OrvPublicPlayerState& state = journal.state.playerState;
    // Fills the records in memory; the files are written by the Save calls at the end.
    SaveStateDataConverter::ConvertDictionaryAndWriteToDataObjects(state, SyncedRecords());
    // A book that is in the journal's list but not in the state stays cleared, so local progress
    // the service does not have is removed.
    for (const std::string& id : journal.books)
        if (const auto entry = state.GetBook(id))
            BookFiles::FromEntry(*entry).Write(id);
    for (const auto& proxy : RuntimeFileProxiesToSync())
        proxy->Save();
}

bool GameStateProxy::RestoreDamagedFrom(const OrvPublicPlayerState& known) {
    bool restored = false;
    for (const auto& proxy : RuntimeFileProxiesToSync()) {
        if (!proxy->WasKeptAside())
            continue;
        // Only this proxy's record is passed, so the undamaged ones keep their local values even
        // where the service differs.
        SaveStateDataConverter::ConvertDictionaryAndWriteToDataObjects(known, {proxy->GetData()});
        proxy->Save();
        proxy->ForgetKeptAside();
        // With an empty map nothing was put back, yet the record has been saved and its mark
        // removed, so it will not be tried again.
        restored = restored || !known.empty();
    }
    for (const std::string& id : books()) {
        const auto paths = BookFiles::Paths(id);
        // One damaged file is enough to replace the whole book. Without a loaded list no book is
        // looked at and the marks remain.
        if (std::ranges::none_of(paths, &FileHandling::WasKeptAside))
            continue;
        // The marks are removed before the entry is read, so a missing or unreadable entry is not
        // tried again on the next call.
        std::ranges::for_each(paths, &FileHandling::ForgetKeptAside);
        try {
            // The book's five files belong together: one of the service's beside four of the device's could disagree.
            if (const auto entry = known.GetBook(id)) {
                BookFiles::FromEntry(*entry).Write(id);
                restored = true;
            }
        } catch (const JsonError& failure) {
            Tolva::LogError(fmt::format("The service's copy of {} is unreadable: {}", id, failure.what()));
        }
    }
    if (restored) {
        Tolva::LogWarning("Damaged progress files were put back from the save service");
        SendNotification(OnSaveStateChanged);
    }
    return restored;
}

// Damaged books are seen only once the list is loaded; until then the answer covers the proxies
// alone.
bool GameStateProxy::HasDamaged() const {
    return std::ranges::any_of(RuntimeFileProxiesToSync(), &IStorageFileProxy::WasKeptAside) ||
           std::ranges::any_of(books(), [](const std::string& id) {
               return std::ranges::any_of(BookFiles::Paths(id), &FileHandling::WasKeptAside);
           });
}

std::string GameStateProxy::GetGDPRData() const {
    OrvPublicPlayerState entries = SaveStateDataConverter::ConvertGDPRDataObjectsToDictionary(SyncedRecords());
    // A book contributes just its chapter number, and one without a chapter record gets no line.
    for (const std::string& id : books())
        if (const auto progress = BookProgressUtility::GetChapterProgressFor(id))
            entries[id] = std::to_string(progress->chapterNumber);
    entries["deviceUniqueId"] = Device::uniqueIdentifier();
    // The user id is exported only when the profile helper is registered and has synchronization
    // enabled.
    if (const auto profile = GetServerProfileHelperProxy.IfRegistered(facade);
        profile && profile->synchronizationEnabled())
        entries["userId"] = GetGameStateMetadataProxy(facade)->GetUserId();

    std::string text;
    for (const auto& [key, value] : entries)
        text += fmt::format("[{}] = {}\n", key, value);
    return text;
}

}  // namespace moonvale
