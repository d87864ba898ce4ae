#pragma once

#include <optional>
#include <string>
#include <vector>

#include "lobby/books/LobbyBookProxies.h"
#include "platform/packages/AssetBundle.h"

namespace moonvale {

struct LobbyChapters {
    std::vector<ChapterManifest> manifests;
    std::vector<LocalizedChapterInfo> infos;
};

/// Reads "book_list.json" and appends the books and groups that only the language's exclusive list has.
BookListManifest MergeBookListManifestsFromLobbyBundle(const AssetBundle& package, const std::string& language);

/// Reads the infos and manifests of each book's released chapters, and of the announced next one.
LobbyChapters ReadLobbyChapters(const AssetBundle& package, const BookListManifest& booksList);

/// Moves a completed chapter on to the next released one, and progress beyond the released chapters back to the last.
/// Returns whether it was beyond them.
bool NormalizeProgress(BookProgressCurrentChapterVO& progress, int availableChapters);

/// The order of the covers: `firstBook`, then by `wantedOrder` where there is one, else by each book's own place.
std::vector<LobbyBook> OrderBooks(std::vector<LobbyBook> books, const std::string& firstBook,
                                  const std::optional<std::vector<std::string>>& wantedOrder);

/// Looks up the manifest and texts of the chapter that the book's progress points at.
void RefreshCurrentChapter(const Facade& facade, LobbyBookDataVO& book);

}  // namespace moonvale
