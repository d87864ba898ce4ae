#pragma once

#include "frame/common/Version.h"
#include "platform/json/Json.h"

namespace moonvale {

/// The player's progress as it travels: one flat map of texts, in order. A book's entry is the JSON of such a map.
struct OrvPublicPlayerState : OrderedMap<std::string> {
    using ordered_map::ordered_map;

    /// Adds the entries of `later`, replacing those of the same key.
    OrvPublicPlayerState& Merge(const OrvPublicPlayerState& later);
    /// The entries that `known` lacks or holds with another value.
    OrvPublicPlayerState DifferenceFrom(const OrvPublicPlayerState& known) const;

    /// None without an entry. Throws `JsonError` when the entry is not a map of texts.
    std::optional<OrvPublicPlayerState> GetBook(const std::string& fullBookId) const;

    std::string GetCurrentBook() const { return Text("lastPlayedBookId"); }
    /// -1 when missing or not a whole number.
    int GetDiamonds() const { return Number("diamonds"); }
    int GetKeys() const { return Number("keys"); }
    int GetCurrentChapter() const { return Number("chapterNumber"); }
    /// The zero date when missing or unreadable.
    DateTime GetFirstLaunchDate() const { return Date("firstOpenDate"); }
    DateTime GetLastSaveDate() const { return Date("last_saved"); }
    Version GetVersion() const { return Version::FromString(Text("__version")).value_or(Version::Default); }
    bool IsFirstLaunch() const { return Text("isFirstLaunch") == "true"; }
    bool IsUsedServerTime() const { return Text("isUsedServerTime") == "true"; }

private:
    std::string Text(const std::string& key) const;
    int Number(const std::string& key) const;
    DateTime Date(const std::string& key) const;
};

}  // namespace moonvale
