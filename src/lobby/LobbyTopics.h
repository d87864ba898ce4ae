/*
 * Declares the topics for start-up, the way from the lobby to a chapter, resets and menus as
 * shared constants. The types in angle brackets are the payload, and empty brackets mean that
 * there is none. Being inline, each constant is one object in the whole program, however many
 * sources include it.
 */
#pragma once

#include <exception>
#include <optional>
#include <string>

#include "backend/content/Manifests.h"
#include "frame/hub/Notification.h"

namespace moonvale {

// Start-up.

/// The full id of the book to resume, if any.
inline constexpr Topic<std::optional<std::string>> Startup{"Startup"};
inline constexpr Topic<> MigrateToServerTime{"MigrateToServerTime"};
inline constexpr Topic<> InitializeServices{"InitializeServices"};
inline constexpr Topic<> ShowInitialSplashEvent{"ShowInitialSplashEvent"};
inline constexpr Topic<> ShowSplashEvent{"ShowSplashEvent"};
inline constexpr Topic<> HideSplashEvent{"HideSplashEvent"};
inline constexpr Topic<> LoadingProgressChanged{"LoadingProgressChanged"};
inline constexpr Topic<> OnLobbyLoadingCompleted{"OnLobbyLoadingCompleted"};
inline constexpr Topic<> Trelk_LoggedIn{"Trelk_LoggedIn"};
inline constexpr Topic<std::string> Trelk_SomethingWentWrong{"Trelk_SomethingWentWrong"};
/// The store's product list has arrived.
inline constexpr Topic<> Trelk_ServicesInitialized{"Trelk_ServicesInitialized"};

// From the lobby to a chapter.

inline constexpr Topic<> InitializeAndLoadLobby{"InitializeAndLoadLobby"};
inline constexpr Topic<> LoadBookCovers{"LoadBookCovers"};
// The string in quotes ends in "Command" although the constant's name does not, so a search by one
// does not find the other. The same holds for TryPlayingBook and UnlockAndPlayChapter.
inline constexpr Topic<LocalizedBookManifest> OpenBookPreview{"OpenBookPreviewCommand"};
/// The full book id. With the type `TypeNoAds` no interstitial is asked for.
inline constexpr Topic<std::string> TryPlayingBook{"TryPlayingBookCommand"};
inline constexpr std::string_view TypeNoAds = "TypeNoAds";
// Carries the manifest of the chapter, where TryPlayingBook has only an id.
inline constexpr Topic<ChapterManifest> UnlockAndPlayChapter{"UnlockAndPlayChapterCommand"};
inline constexpr Topic<ChapterManifest> OnChapterBoughtEvent{"OnChapterBoughtEvent"};
/// The full book id.
inline constexpr Topic<std::string> FirstLandingBookChosen{"FirstLandingBookChosen"};

// Unloading, reloading and resets.

inline constexpr Topic<> UnloadLobby{"UnloadLobby"};
inline constexpr Topic<> UnloadStory{"UnloadStory"};
// An exception_ptr keeps the exception with its own type, so a receiver can rethrow it and catch
// it by that type. It must not be null when rethrown.
inline constexpr Topic<std::exception_ptr> OnErrorLoadingLobby{"OnErrorLoadingLobby"};
inline constexpr Topic<std::exception_ptr> OnErrorLoadingBook{"OnErrorLoadingBook"};
inline constexpr Topic<> ReloadBundlesAndOpenLobby{"ReloadBundlesAndOpenLobby"};
inline constexpr Topic<> ReloadBundlesAndOpenCurrentChapter{"ReloadBundlesAndOpenCurrentChapter"};
inline constexpr Topic<> ClearBundlesCacheAndReloadLobby{"ClearBundlesCacheAndReloadLobby"};
inline constexpr Topic<> OnBookResetPressed{"OnBookResetPressed"};
inline constexpr Topic<> OnChapterResetPressed{"OnChapterResetPressed"};
// Carries a chapter, not a book, although it concerns the book. The two topics for the button
// presses above carry nothing, so a receiver of those has to know the current book or chapter from
// elsewhere.
inline constexpr Topic<ChapterManifest> OnBookReset{"OnBookReset"};
inline constexpr Topic<ChapterManifest> OnChapterReset{"OnChapterReset"};

// Menus.

inline constexpr Topic<> OnTopMenuPlusSignPressed{"OnTopMenuPlusSignPressed"};
/// The new language code.
inline constexpr Topic<std::string> LocalizationLanguageChangedEvent{"LocalizationLanguageChangedEvent"};

}  // namespace moonvale
