#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "backend/content/Manifests.h"
#include "frame/hub/Proxy.h"
#include "platform/packages/AssetBundle.h"
#include "platform/scene/Sprite.h"
#include "story/engine/BookProgressRecords.h"

namespace moonvale {

/// One book of the lobby with the player's place in it. Whoever looks it up shares the one record.
struct LobbyBookDataVO {
    BookProgressCurrentChapterVO chapterProgress;
    LocalizedBookManifest bookManifest;
    /// Empty unless the next book of the series is in the lobby.
    std::weak_ptr<LobbyBookDataVO> nextBookData;
    /// Of the chapter that the progress points at. A book without one cannot be played.
    std::optional<ChapterManifest> chapterManifest;
    std::optional<LocalizedChapterInfo> localizedChapterInfo;
    std::optional<LocalizedChapterInfo> localizedNextChapterInfo;
    /// The lobby cover and the picture of the loading screen; empty until they have loaded.
    Sprite horizontal;
    Sprite loading;

    std::string fullId() const { return bookManifest.GetFullId(); }
    bool isFullyRead() const {
        return bookManifest.availableChapters != 0 && chapterProgress.chapterNumber == bookManifest.availableChapters &&
               chapterProgress.hasCompleted;
    }
};
using LobbyBook = Checked<LobbyBookDataVO>;

inline constexpr Topic<LobbyBook> BookDataChanged{"BookDataChanged"};

/// The merged book list of the current language.
class BooksListProxy final : public DataProxy<BookListManifest> {
public:
    static constexpr std::string_view Name = "BooksListProxy";

    explicit BooksListProxy(Facade& facade) : DataProxy(facade, Name) {}

    const BookListManifest& booksList() const { return data; }
    void SetBooksList(BookListManifest list) { data = std::move(list); }

    /// Ignores case.
    const LocalizedBookManifest* GetManifestForBookOrNull(std::string_view fullBookId) const;
    /// Logs an error when there is none.
    const LocalizedBookManifest* GetManifestForBook(std::string_view fullBookId) const;
    /// Else the first book with a released chapter; throws when there is neither.
    const LocalizedBookManifest& GetManifestForBookOrAnyAvailable(std::string_view fullBookId) const;
};
inline constexpr Accessor<BooksListProxy> GetBooksListProxy;

/// The lobby's books in the order of the book list. It stays registered while a chapter is played.
class LoadedLobbyBooksProxy final : public DataProxy<std::vector<LobbyBook>> {
public:
    static constexpr std::string_view Name = "LoadedLobbyBooksProxy";

    LoadedLobbyBooksProxy(Facade& facade, std::vector<LobbyBook> books) : DataProxy(facade, Name, std::move(books)) {}

    const std::vector<LobbyBook>& books() const { return data; }

    /// Finds only the books that have a manifest for their current chapter.
    LobbyBook GetDataForBookIdOrNull(std::string_view fullBookId) const;
    LobbyBook GetDataForBookOrNull(const LocalizedBookManifest& book) const {
        return GetDataForBookIdOrNull(book.GetFullId());
    }
    void ReplaceDataForBookId(const LocalizedBookManifest& bookManifest, const LobbyBook& bookData);

    int GetStartedBooksAmount() const;
};
inline constexpr Accessor<LoadedLobbyBooksProxy> GetLoadedLobbyBooksProxy;

/// The packages that are open for the lobby, to be unloaded with it.
class LoadedLobbyBundlesProxy final : public DataProxy<std::vector<AssetBundlePtr>> {
public:
    static constexpr std::string_view Name = "LoadedLobbyBundlesProxy";

    explicit LoadedLobbyBundlesProxy(Facade& facade) : DataProxy(facade, Name) {}

    const std::vector<AssetBundlePtr>& bundles() const { return data; }
};
inline constexpr Accessor<LoadedLobbyBundlesProxy> GetLoadedLobbyBundlesProxy;

/// The chapter being previewed or started; the chapter loader loads exactly this one.
class CurrentlyPreviewingBookProxy final : public DataProxy<ChapterManifest> {
public:
    static constexpr std::string_view Name = "CurrentlyPreviewingBookProxy";

    CurrentlyPreviewingBookProxy(Facade& facade, ChapterManifest manifest)
        : DataProxy(facade, Name, std::move(manifest)) {}

    const ChapterManifest& chapterManifest() const { return data; }
    void SetChapterManifest(ChapterManifest manifest) { data = std::move(manifest); }
};
inline constexpr Accessor<CurrentlyPreviewingBookProxy> GetCurrentlyPreviewingBookProxy;

/// The book whose preview opens when the lobby next finishes loading.
class PendingBookPreviewProxy final : public DataProxy<std::string> {
public:
    static constexpr std::string_view Name = "PendingBookPreviewProxy";

    PendingBookPreviewProxy(Facade& facade, std::string fullBookId) : DataProxy(facade, Name, std::move(fullBookId)) {}

    const std::string& fullBookId() const { return data; }
};
inline constexpr Accessor<PendingBookPreviewProxy> GetPendingBookPreviewProxy;

/// The chapter that the player is busy with: the loaded one, else the previewed one, else the current chapter of the
/// book played last.
std::optional<ChapterManifest> FindChapterInUse(const Facade& facade);

}  // namespace moonvale
