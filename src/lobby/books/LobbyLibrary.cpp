/*
 * Builds the lobby's content from its package: the book lists are merged first, and the resulting
 * list decides which chapter infos and manifests are read. The rest works on the player's books,
 * bringing progress within the released chapters, sorting the covers and looking up the current
 * chapter. RefreshCurrentChapter goes by the chapter number, so it has to run after anything that
 * moves it, such as NormalizeProgress.
 */
#include "lobby/books/LobbyLibrary.h"

#include <fmt/format.h>

#include "backend/content/LoadedContentProxies.h"
#include "backend/content/PackageNames.h"
#include "frame/common/CollectionExtensions.h"
#include "platform/json/Json.h"

namespace moonvale {
namespace {

// Books already in the result win: an addition with the same full id is logged and dropped. New
// books go to the end, so the order of the main list is kept.
void MergeBookManifests(BookListManifest& result, const BookListManifest& addition) {
    std::unordered_set<std::string> known;
    for (const auto& book : result.books)
        known.insert(book.GetFullId());
    for (const auto& book : addition.books) {
        if (known.contains(book.GetFullId()))
            Tolva::LogWarning("Duplicated book manifest " + book.GetFullId());
        else
            result.books.push_back(book);
    }
    for (const auto& group : addition.bookListGroups)
        AddIfNotPresent(result.bookListGroups, group);
}

/// The count steers loops over every chapter, and the list comes from a server.
BookListManifest Bounded(BookListManifest list) {
    for (auto& book : list.books) {
        if (book.availableChapters <= LocalizedBookManifest::MaxChapters)
            continue;
        Tolva::LogWarning(fmt::format("The book {} claims {} chapters; {} are read", book.GetFullId(),
                                      book.availableChapters, LocalizedBookManifest::MaxChapters));
        book.availableChapters = LocalizedBookManifest::MaxChapters;
    }
    return list;
}

/// A book that is coming soon still has a first chapter to describe it.
int ChaptersToRead(const LocalizedBookManifest& book) {
    // An unfinished book with 5 released chapters gives 6, a finished one 5, and a book with none
    // 1. A count of -3 gives 0, so nothing is read.
    const int count = book.availableChapters + (book.isFullyReleased || book.availableChapters == 0 ? 0 : 1);
    return count < 0 ? 0 : std::max(count, 1);
}

}  // namespace

BookListManifest MergeBookListManifestsFromLobbyBundle(const AssetBundle& package, const std::string& language) {
    auto list = Bounded(ReadBookList(package.LoadText(PackageNames::BookListAsset)));
    if (const auto exclusive = package.LoadTextOrNull(PackageNames::ExclusiveListAsset(language)))
        MergeBookManifests(list, Bounded(ReadBookList(*exclusive)));
    return list;
}

LobbyChapters ReadLobbyChapters(const AssetBundle& package, const BookListManifest& booksList) {
    LobbyChapters chapters;
    for (const auto& book : booksList.books) {
        for (int chapter = 1; chapter <= ChaptersToRead(book); ++chapter) {
            if (const auto text = package.LoadTextOrNull(PackageNames::ChapterInfoAsset(book, chapter))) {
                auto& info = chapters.infos.emplace_back(FromJsonText<LocalizedChapterInfo>(*text));
                // The book id and chapter number come from the loops and overwrite whatever the
                // JSON held.
                info.fullBookId = book.GetFullId();
                info.chapterNumber = chapter;
            } else {
                Tolva::LogWarning(fmt::format("Cannot find chapter info {} ch {}", book.GetFullId(), chapter));
            }
            // A missing manifest is passed over silently, unlike a missing info; such a chapter
            // has texts but nothing to play.
            if (const auto text = package.LoadTextOrNull(PackageNames::ChapterManifestAsset(book, chapter)))
                chapters.manifests.push_back(FromJsonText<ChapterManifest>(*text));
        }
    }
    return chapters;
}

bool NormalizeProgress(BookProgressCurrentChapterVO& progress, int availableChapters) {
    // Completed chapter 3 of 5 becomes chapter 4, not yet started. Completed chapter 5 of 5 stays
    // as it is, which is the state that isFullyRead looks for.
    if (progress.chapterNumber < availableChapters && progress.hasCompleted) {
        ++progress.chapterNumber;
        progress.hasAlreadyStarted = false;
        progress.hasCompleted = false;
    }
    if (progress.chapterNumber <= availableChapters)
        return false;
    // Chapter 7 of 5 becomes a completed chapter 5. With no released chapters the number is 1, not
    // 0.
    progress.chapterNumber = std::max(availableChapters, 1);
    progress.hasCompleted = true;
    return true;
}

std::vector<LobbyBook> OrderBooks(std::vector<LobbyBook> books, const std::string& firstBook,
                                  const std::optional<std::vector<std::string>>& wantedOrder) {
    // Books with equal keys keep their order.
    std::multimap<std::pair<bool, std::ptrdiff_t>, LobbyBook> ordered;
    for (const auto& book : books) {
        const auto id = book->fullId();
        const std::ptrdiff_t place = wantedOrder ? std::ranges::find(*wantedOrder, id) - wantedOrder->begin()
                                                 : book->bookManifest.orderInGroups.at(0);
        // False sorts before true, so the first book leads whatever its place. An id missing from
        // a wanted order of 2 entries gets place 2, behind both.
        ordered.emplace(std::pair(id != firstBook, place), book);
    }
    std::ranges::transform(ordered, books.begin(), [](const auto& entry) { return entry.second; });
    return books;
}

void RefreshCurrentChapter(const Facade& facade, LobbyBookDataVO& book) {
    const auto id = book.fullId();
    const int chapter = book.chapterProgress.chapterNumber;
    const auto infos = GetLoadedLocalizedChaptersInfoProxy(facade);
    book.chapterManifest = GetLoadedBookChaptersManifestsProxy(facade)->GetForBookAndChapterNumber(id, chapter);
    book.localizedChapterInfo = infos->GetForBookAndChapterNumber(id, chapter);
    // ReadLobbyChapters goes one chapter past the released ones of an unfinished book, so on the
    // last released chapter this can still find the announced one.
    book.localizedNextChapterInfo = infos->GetLocalizedChapterInfoOrNull(id, chapter + 1);
}

}  // namespace moonvale
