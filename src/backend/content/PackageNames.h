/*
 * Builds package and asset names from ids by joining strings; nothing here checks that a package
 * exists. Assets shared by a whole series sit directly under the series id, while those of one
 * book sit under BookStem, and translated ones mostly under LocalizedStem. The functions with an
 * `auto` parameter are templates and take any type with the members they read, so both
 * LocalizedBookManifest and ChapterManifest fit. The plain functions need `inline`, because the
 * header may be included in many sources.
 */
#pragma once

#include <fmt/format.h>

#include "backend/content/Manifests.h"

/// The name of every package; docs/packages.md says what each holds. A `book` is a book's or a chapter's manifest.
namespace moonvale::PackageNames {

inline constexpr const char* AvailableLanguages = "available_languages";
inline constexpr const char* CriticallyMinimumClientVersion = "critically_minimum_client_version";
inline constexpr const char* AllPresentedBooks = "all_presented_books";

inline std::string Localization(const std::string& language) { return "localization/" + language; }
inline std::string LobbyBookList(const std::string& language) { return "lobby_book_lists/" + language; }

// Only bookId is used, so books 1 and 2 of "hs" share "hs/backgrounds/" and the other folders of
// this group.
std::string Background(const auto& book, const std::string& name) { return book.bookId + "/backgrounds/" + name; }
std::string Character(const auto& book, const std::string& name) { return book.bookId + "/characters/" + name + ".hd"; }
std::string Music(const auto& book, const std::string& name) { return book.bookId + "/music/" + name; }
std::string Phenotype(const auto& book, const std::string& id) { return book.bookId + "/phenotypes/" + id + ".hd"; }
std::string ShowItem(const auto& book, const std::string& id) { return book.bookId + "/items/" + id + ".hd"; }

// For "hs" and 2 this gives "hs/book2", the root of the names that belong to a single book.
inline std::string BookStem(const std::string& bookId, int bookInSeries) {
    return fmt::format("{}/book{}", bookId, bookInSeries);
}
std::string BookStem(const auto& book) { return BookStem(book.bookId, book.bookInSeries); }

// Takes the id and number separately, so a caller needs no manifest. The suffix is ".sd" here,
// unlike the ".hd" of haircuts and outfits.
inline std::string Card(const std::string& bookId, int bookInSeries, const std::string& id) {
    return BookStem(bookId, bookInSeries) + "/cards/" + id + ".sd";
}
std::string Haircut(const auto& book, const std::string& id) { return BookStem(book) + "/haircuts/" + id + ".hd"; }
std::string Outfit(const auto& book, const std::string& id) { return BookStem(book) + "/outfits/" + id + ".hd"; }
std::string HaircutsManifest(const auto& book) { return BookStem(book) + "/haircuts/manifest"; }
std::string OutfitsManifest(const auto& book) { return BookStem(book) + "/outfits/manifest"; }

std::string LocalizedStem(const auto& book, const std::string& language) {
    return BookStem(book) + "/localized/" + language;
}
std::string LobbyCovers(const auto& book, const std::string& language) {
    return LocalizedStem(book, language) + "/lobby_covers.sd";
}
// Chapter 3 of "hs" book 1 in "en" is "hs/book1/localized/en/chapters/3"; Names differs only in
// the folder.
inline std::string Story(const ChapterManifest& chapter, const std::string& language) {
    return fmt::format("{}/chapters/{}", LocalizedStem(chapter, language), chapter.chapterNumber);
}
inline std::string Names(const ChapterManifest& chapter, const std::string& language) {
    return fmt::format("{}/names/{}", LocalizedStem(chapter, language), chapter.chapterNumber);
}
// Calls are not under LocalizedStem: the language follows the chapter, as in
// "hs/book1/chapter3/en/" plus the bundle.
inline std::string Call(const ChapterManifest& chapter, const std::string& language, const AudioCall& call) {
    return fmt::format("{}/chapter{}/{}/{}", BookStem(chapter), chapter.chapterNumber, language, call.bundle);
}

// The assets of the lobby book list.
inline constexpr const char* BookListAsset = "book_list.json";
inline std::string ExclusiveListAsset(const std::string& language) { return language + "_exclusive.json"; }
// Asset names use underscores where package names use slashes: "hs_book1_chapter_info_3".
std::string ChapterInfoAsset(const auto& book, int chapter) {
    return fmt::format("{}_book{}_chapter_info_{}", book.bookId, book.bookInSeries, chapter);
}
std::string ChapterManifestAsset(const auto& book, int chapter) {
    return fmt::format("{}_book{}_manifest_{}", book.bookId, book.bookInSeries, chapter);
}

}  // namespace moonvale::PackageNames
