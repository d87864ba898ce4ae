/*
 * Finds books in the list of manifests and in the lobby's records, and picks the chapter that is
 * in use. Lookups by id among the records pass through FindPlayable, so a book without a chapter
 * manifest counts as absent there although books() still holds it.
 */
#include "lobby/books/LobbyBookProxies.h"

#include <fmt/format.h>

#include "backend/content/LoadedContentProxies.h"
#include "frame/common/CollectionExtensions.h"
#include "story/economy/PlayerPlaythroughProgressProxy.h"

namespace moonvale {
namespace {

// Compares the chapter manifest's id exactly, unlike the manifest list, which ignores case. The
// result points at the list's own slot, which lets ReplaceDataForBookId overwrite it.
auto* FindPlayable(auto& books, std::string_view fullBookId) {
    return FirstOrDefault(books, [&](const LobbyBook& book) {
        return book->chapterManifest && book->chapterManifest->GetFullId() == fullBookId;
    });
}

}  // namespace

const LocalizedBookManifest* BooksListProxy::GetManifestForBookOrNull(std::string_view fullBookId) const {
    return FirstOrDefault(data.books, [&](const auto& book) { return EqualsIgnoreCase(book.GetFullId(), fullBookId); });
}

const LocalizedBookManifest* BooksListProxy::GetManifestForBook(std::string_view fullBookId) const {
    const auto* book = GetManifestForBookOrNull(fullBookId);
    if (!book)
        Tolva::LogError(fmt::format("No book manifest for |{}| found", fullBookId));
    return book;
}

// Returns the requested book even when it has no chapters out; only an unknown id falls back to
// the first book that has some.
const LocalizedBookManifest& BooksListProxy::GetManifestForBookOrAnyAvailable(std::string_view fullBookId) const {
    const auto* book = GetManifestForBookOrNull(fullBookId);
    if (!book)
        book = FirstOrDefault(data.books, [](const auto& other) { return other.availableChapters != 0; });
    if (!book)
        throw MissingObject("a book with a released chapter");
    return *book;
}

LobbyBook LoadedLobbyBooksProxy::GetDataForBookIdOrNull(std::string_view fullBookId) const {
    const auto* book = FindPlayable(data, fullBookId);
    return book ? *book : nullptr;
}

void LoadedLobbyBooksProxy::ReplaceDataForBookId(const LocalizedBookManifest& bookManifest, const LobbyBook& bookData) {
    // An unknown id changes nothing and sends nothing. A match swaps the shared pointer, so
    // whoever holds the old record keeps it.
    if (auto* book = FindPlayable(data, bookManifest.GetFullId())) {
        *book = bookData;
        SendNotification(BookDataChanged, bookData);
    }
}

int LoadedLobbyBooksProxy::GetStartedBooksAmount() const {
    return static_cast<int>(std::ranges::count_if(data, [](const LobbyBook& book) {
        // The chapter number counts too: a player waiting at chapter 3 without having begun it has
        // still started the book.
        return book->chapterProgress.hasAlreadyStarted || book->chapterProgress.chapterNumber > 1;
    }));
}

// The loaded chapter wins over the previewed one, and that over the last played book's. A
// registered proxy ends the search with what it holds.
std::optional<ChapterManifest> FindChapterInUse(const Facade& facade) {
    if (const auto loaded = GetCurrentChapterManifestProxy.IfRegistered(facade))
        return loaded->manifest();
    if (const auto previewing = GetCurrentlyPreviewingBookProxy.IfRegistered(facade))
        return previewing->chapterManifest();
    const auto lobby = GetLoadedLobbyBooksProxy.IfRegistered(facade);
    const auto book =
        lobby ? lobby->GetDataForBookIdOrNull(GetPlayerPlaythroughProgressProxy(facade)->GetLastPlayedBookId())
              : nullptr;
    return book ? book->chapterManifest : std::nullopt;
}

}  // namespace moonvale
