/*
 * Maps a book id to its files and moves whole records between them and memory. Every getter and
 * setter goes through PathOf, which is the one place where ids are checked, and then through Read
 * or Write, which treat a refused id as a file that is not there. Nothing is cached, so each call
 * goes to the disk again. The player's record is the only one converted on the way in and out.
 */
#include "story/engine/BookProgressUtility.h"

#include <fmt/format.h>

#include "frame/common/Tolva.h"
#include "frame/persistence/FileHandling.h"
#include "platform/device/Device.h"

namespace moonvale {
namespace {

template <class T>
std::optional<T> Read(const BookProgressUtility::Path& path) {
    return path ? FileHandling::CreateObjectFromFileIfExists<T>(*path) : std::nullopt;
}

// Has three results: a path with a record saves, a path without one deletes the file, and no path
// does nothing, so a refused id can neither write nor delete.
template <class T>
void Write(const BookProgressUtility::Path& path, const std::optional<T>& record) {
    if (path && record)
        FileHandling::SaveObjectToFile(*path, *record);
    else if (path)
        FileHandling::DeleteFileIfExists(*path);
}

}  // namespace

// The id and the suffix are simply joined: the id "b1" with "_chp" becomes books_progress/b1_chp
// under the persistent data folder. Changing a suffix would leave existing saves unread.
BookProgressUtility::Path BookProgressUtility::PathOf(std::string_view fullBookId, std::string_view suffix) {
    // Ids come from servers and saves; none may lead outside the folder.
    const auto isUnsafe = [](unsigned char letter) { return letter < ' ' || letter == '/' || letter == '\\'; };
    // The leading dot rules out "." and ".." as well. The lambda takes an unsigned char so that
    // the bytes of non-ASCII letters do not turn negative and count as control characters.
    if (fullBookId.empty() || fullBookId.starts_with('.') || std::ranges::any_of(fullBookId, isUnsafe)) {
        Tolva::LogError(fmt::format("The book id {:?} is not a plain file name", fullBookId));
        return std::nullopt;
    }
    return Device::persistentDataPath() / "books_progress" / fmt::format("{}{}", fullBookId, suffix);
}

std::optional<StoryStateJsonDataVO> BookProgressUtility::GetStoryStateFor(
    std::string_view id, std::optional<StoryStateJsonDataVO> defaultValue) {
    auto read = Read<StoryStateJsonDataVO>(GetStoryStatePathByFullId(id));
    return read ? read : defaultValue;
}

std::optional<CurrentChapterCustomStateVO> BookProgressUtility::GetCustomStateFor(
    std::string_view id, std::optional<CurrentChapterCustomStateVO> defaultValue) {
    auto read = Read<CurrentChapterCustomStateVO>(GetCustomStatePathByFullId(id));
    return read ? read : defaultValue;
}

// Both files are replaced together: passing a story state without a custom state deletes the old
// custom state, so a stage from an earlier point is not left beside a newer story.
void BookProgressUtility::SetStoryStateFor(std::string_view id, const std::optional<StoryStateJsonDataVO>& storyState,
                                           const std::optional<CurrentChapterCustomStateVO>& customState) {
    Write(GetStoryStatePathByFullId(id), storyState);
    Write(GetCustomStatePathByFullId(id), customState);
}

std::optional<BookProgressCurrentChapterVO> BookProgressUtility::GetChapterProgressFor(
    std::string_view id, std::optional<BookProgressCurrentChapterVO> defaultValue) {
    auto read = Read<BookProgressCurrentChapterVO>(GetBookChapterProgressPathByFullId(id));
    return read ? read : defaultValue;
}

void BookProgressUtility::SetChapterProgressFor(std::string_view id,
                                                const std::optional<BookProgressCurrentChapterVO>& progress) {
    Write(GetBookChapterProgressPathByFullId(id), progress);
}

std::optional<PremiumContentSaveDataVO> BookProgressUtility::GetPremiumContentDataFor(
    std::string_view id, std::optional<PremiumContentSaveDataVO> defaultValue) {
    auto read = Read<PremiumContentSaveDataVO>(GetPremiumContentDataPathByFullId(id));
    return read ? read : defaultValue;
}

void BookProgressUtility::SetPremiumContentDataFor(std::string_view id,
                                                   const std::optional<PremiumContentSaveDataVO>& premium) {
    Write(GetPremiumContentDataPathByFullId(id), premium);
}

std::optional<PlayerOverallDataVO> BookProgressUtility::GetPlayerOverallDataFor(
    std::string_view id, std::optional<PlayerOverallDataVO> defaultValue) {
    auto player = Read<PlayerOverallDataVO>(GetPlayerOverallDataPathByFullId(id));
    if (!player)
        return defaultValue;
    // Runs only on a record that came from the file; the caller's default is returned as it was
    // given.
    player->OnLoaded();
    return player;
}

void BookProgressUtility::SetPlayerOverallDataFor(std::string_view id,
                                                  const std::optional<PlayerOverallDataVO>& player) {
    // What goes to disk is the result of ToStored, not the live record. None stays none here, so
    // it still deletes the file.
    Write(GetPlayerOverallDataPathByFullId(id), player ? std::optional(player->ToStored()) : std::nullopt);
}

}  // namespace moonvale
