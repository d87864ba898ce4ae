#pragma once

#include <limits>
#include <map>
#include <string>
#include <vector>

#include "frame/common/Version.h"
#include "platform/json/Record.h"

// The JSON texts inside the packages. Read them with `FromJsonText`.
namespace moonvale {

/// One book of the lobby list, in the current language.
struct LocalizedBookManifest {
    /// More than any book has; a list that claims more is read as this many.
    static constexpr int MaxChapters = 999;

    /// The series, such as "hs".
    std::string bookId;
    int bookInSeries = 0;
    std::string lobbyBookName;
    std::string previewBookName;
    int availableChapters = 0;
    bool isFullyReleased = false;
    /// The key of the text that announces the next update.
    std::string updateDay;
    bool isNew = false;
    /// A full id; empty for the last book.
    std::string nextBookInSeries;
    std::vector<std::string> belongsToGroups;
    /// The first element is the book's place in the lobby.
    std::vector<int> orderInGroups;

    /// The key of everything that is kept for a book, such as "hs1". Made afresh on each call rather than kept: a
    /// manifest read again over an old one must not go on answering for the old book.
    std::string GetFullId() const { return bookId + std::to_string(bookInSeries); }
    std::string ToString() const { return bookId + " " + lobbyBookName; }
};
MOONVALE_RECORD(LocalizedBookManifest, bookId, bookInSeries, lobbyBookName, previewBookName,
                (availableChapters, AmountUpTo(std::numeric_limits<int>::max())), isFullyReleased, updateDay, isNew,
                nextBookInSeries, belongsToGroups, orderInGroups)

struct BookListManifest {
    std::vector<LocalizedBookManifest> books;
    std::vector<std::string> bookListGroups;
};
BOOST_DESCRIBE_STRUCT(BookListManifest, (), (books, bookListGroups))

/// Reads a book list. A book that cannot be read, such as one whose count of chapters is no sound whole number, is left
/// out with an error in the log, so that it keeps no other book from the shelf. Throws `JsonError` when the list
/// itself cannot be read.
BookListManifest ReadBookList(std::string_view text);

struct AudioCall {
    /// The last part of the call's package name, and the name of its clip.
    std::string bundle;
    std::vector<std::string> languages;

    bool ExistsIn(std::string_view language) const;
};
BOOST_DESCRIBE_STRUCT(AudioCall, (), (bundle, languages))

/// One line of what is said in an audio call, shown from `start` seconds into the clip until the next line begins.
struct CallCaption {
    float start = 0;
    std::string text;
};
BOOST_DESCRIBE_STRUCT(CallCaption, (), (start, text))

/// The text asset "captions" of a call's package, in the package's language.
struct CallCaptions {
    std::vector<CallCaption> captions;

    /// The line being said at `seconds`, or none.
    std::string_view At(float seconds) const;
};
BOOST_DESCRIBE_STRUCT(CallCaptions, (), (captions))

/// What one chapter needs.
struct ChapterManifest {
    std::string bookId;
    int bookInSeries = 0;
    Version version;
    int chapterNumber = 0;
    std::vector<std::string> characterStoryIdNames;
    std::vector<std::string> backgrounds;
    std::vector<std::string> musicTracks;
    std::vector<std::string> phenotypes;
    std::vector<std::string> haircuts;
    std::vector<std::string> outfits;
    std::vector<std::string> showItems;
    std::vector<std::string> cards;
    std::vector<AudioCall> audioCalls;
    Version requiredAppVersion = Version::Default;

    std::string GetFullId() const { return bookId + std::to_string(bookInSeries); }
};
BOOST_DESCRIBE_STRUCT(ChapterManifest, (),
                      (bookId, bookInSeries, version, chapterNumber, characterStoryIdNames, backgrounds, musicTracks,
                       phenotypes, haircuts, outfits, showItems, cards, audioCalls, requiredAppVersion))

/// The lobby's text about one chapter.
struct LocalizedChapterInfo {
    /// These two are set by the lobby loader.
    std::string fullBookId;
    int chapterNumber = 0;
    std::string language;
    Version version;
    std::string description;
};
BOOST_DESCRIBE_STRUCT(LocalizedChapterInfo, (), (language, version, description))

/// The names that the stage shows for a chapter's speakers.
struct ChapterDisplayNames {
    std::vector<std::string> stageNameIds;
    std::vector<std::string> displayNames;
    /// The two lists paired up by `Parse`; a repeated id takes the later name.
    std::map<std::string, std::string> names;

    /// Throws `JsonError`, also when there are fewer names than ids.
    static ChapterDisplayNames Parse(std::string_view json);
};
BOOST_DESCRIBE_STRUCT(ChapterDisplayNames, (), (stageNameIds, displayNames))

/// The full ids of the books whose progress the cloud save handles.
struct AllPresentedBooksManifest {
    std::vector<std::string> books;
};
BOOST_DESCRIBE_STRUCT(AllPresentedBooksManifest, (), (books))

/// The oldest version of the game that may still run.
struct CriticallyMinimumClientVersion {
    Version version;
};
BOOST_DESCRIBE_STRUCT(CriticallyMinimumClientVersion, (), (version))

/// One outfit or haircut of a book.
struct CommonSetMapping {
    std::string id;
    /// The player's own closet groups outfits by it.
    std::string style;
    /// Counts as seen from the first chapter on.
    bool isInStarterPack = false;
    bool isDefault = false;
    /// Only the story hands it out.
    bool isSpecial = false;
    std::vector<std::string> belongsToSets;
};
BOOST_DESCRIBE_STRUCT(CommonSetMapping, (), (id, style, isInStarterPack, isDefault, isSpecial, belongsToSets))

/// An item id that the content has replaced by another.
struct ReplaceIdMapping {
    std::string oldValue;
    std::string newValue;
};
BOOST_DESCRIBE_STRUCT(ReplaceIdMapping, (), (oldValue, newValue))

struct PlayerOutfitsManifest {
    std::string bookId;
    std::vector<CommonSetMapping> outfitSetMappings;
    std::vector<ReplaceIdMapping> replaceIdMappings;
};
BOOST_DESCRIBE_STRUCT(PlayerOutfitsManifest, (), (bookId, outfitSetMappings, replaceIdMappings))

struct PlayerHaircutsManifest {
    std::string bookId;
    std::vector<CommonSetMapping> haircutSetMappings;
    std::vector<ReplaceIdMapping> replaceIdMappings;
};
BOOST_DESCRIBE_STRUCT(PlayerHaircutsManifest, (), (bookId, haircutSetMappings, replaceIdMappings))

}  // namespace moonvale
