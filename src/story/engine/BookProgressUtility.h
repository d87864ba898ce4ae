#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "story/closet/PlayerOverallDataVO.h"
#include "story/economy/PremiumContentSaveDataProxy.h"
#include "story/engine/BookProgressRecords.h"

namespace moonvale {

/// The five files that hold everything about one book, by its full id. Reading a missing or damaged file gives none;
/// writing none deletes the file. An id that is no plain file name is refused with an error: it has no path, reads as
/// none and writes nothing.
class BookProgressUtility {
public:
    using Path = std::optional<std::filesystem::path>;

    static Path GetStoryStatePathByFullId(std::string_view id) { return PathOf(id, "_strst"); }
    static Path GetCustomStatePathByFullId(std::string_view id) { return PathOf(id, "_cstst"); }
    static Path GetBookChapterProgressPathByFullId(std::string_view id) { return PathOf(id, "_chp"); }
    static Path GetPremiumContentDataPathByFullId(std::string_view id) { return PathOf(id, "_pchsd"); }
    static Path GetPlayerOverallDataPathByFullId(std::string_view id) { return PathOf(id, "_plrst"); }

    static std::optional<StoryStateJsonDataVO> GetStoryStateFor(
        std::string_view id, std::optional<StoryStateJsonDataVO> defaultValue = std::nullopt);
    static std::optional<CurrentChapterCustomStateVO> GetCustomStateFor(
        std::string_view id, std::optional<CurrentChapterCustomStateVO> defaultValue = std::nullopt);
    static void SetStoryStateFor(std::string_view id, const std::optional<StoryStateJsonDataVO>& storyState,
                                 const std::optional<CurrentChapterCustomStateVO>& customState);

    static std::optional<BookProgressCurrentChapterVO> GetChapterProgressFor(
        std::string_view id, std::optional<BookProgressCurrentChapterVO> defaultValue = std::nullopt);
    static void SetChapterProgressFor(std::string_view id, const std::optional<BookProgressCurrentChapterVO>& progress);

    static std::optional<PremiumContentSaveDataVO> GetPremiumContentDataFor(
        std::string_view id, std::optional<PremiumContentSaveDataVO> defaultValue = std::nullopt);
    static void SetPremiumContentDataFor(std::string_view id, const std::optional<PremiumContentSaveDataVO>& premium);

    static std::optional<PlayerOverallDataVO> GetPlayerOverallDataFor(
        std::string_view id, std::optional<PlayerOverallDataVO> defaultValue = std::nullopt);
    static void SetPlayerOverallDataFor(std::string_view id, const std::optional<PlayerOverallDataVO>& player);

private:
    static Path PathOf(std::string_view fullBookId, std::string_view suffix);
};

}  // namespace moonvale
