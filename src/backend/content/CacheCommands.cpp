/*
 * Clears downloaded packages from the package cache, either all at once or those of one language.
 * For a language, the book list is opened first, because it names the books whose localized
 * packages are to go; the list and the other packages of that language are cleared after it.
 */
#include "backend/content/CacheCommands.h"

#include "backend/content/PackageNames.h"
#include "backend/content/RuntimeAssetManagementHelperProxy.h"
#include "frame/common/Tolva.h"
#include "platform/packages/PackageCache.h"

namespace moonvale {

void ClearBundlesCacheCommand::Execute(const Notification&) {
    if (!PackageCache().ClearCache())
        Tolva::LogError("Failed to clear bundles Cache");
}

Task<> DeleteLocalizedBundlesFromCacheCommand::Delete(std::string language) {
    const std::string bookListName = PackageNames::LobbyBookList(language);
    // Must come before the loop below, which clears the cached book list that this step may have
    // to read.
    co_await DeleteLocalizedBooksDataIfExists(bookListName, language);
    for (const std::string& name :
         {PackageNames::Localization(language), "lobby_covers/" + language, "notification/" + language, bookListName})
        PackageCache().ClearAllCachedVersions(name);
}

Task<> DeleteLocalizedBundlesFromCacheCommand::DeleteLocalizedBooksDataIfExists(std::string bookListName,
                                                                                std::string language) {
    const auto packages = GetRuntimeAssetManagementHelperProxy(facade);
    // A list that is already open is preferred to the last cached one. With neither, the books are
    // unknown and their packages stay cached.
    AssetBundlePtr bookList = packages->GetAssetBundleOrNull(bookListName);
    if (!bookList)
        bookList = co_await packages->LoadLastCachedVersionOrNull(bookListName);
    if (!bookList)
        co_return;

    std::vector<std::string> lists{PackageNames::BookListAsset};
    const std::vector<std::string> assets = bookList->GetAllAssetNames();
    // The exclusive list is optional and is found by the ending of its name; the full name found
    // is what is loaded.
    const auto exclusive = std::ranges::find_if(
        assets, [&](const std::string& name) { return name.ends_with(PackageNames::ExclusiveListAsset(language)); });
    if (exclusive != assets.end())
        lists.push_back(*exclusive);

    for (const std::string& list : lists)
        for (const LocalizedBookManifest& book : ReadBookList(bookList->LoadText(list)).books)
            PackageCache().ClearAllCachedVersions(PackageNames::LocalizedStem(book, language));
    bookList->Unload();
}

}  // namespace moonvale
