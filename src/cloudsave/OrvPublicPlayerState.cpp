/*
 * Merges and compares flat state maps and reads typed values from their texts, falling back to
 * fixed defaults where a text is missing or malformed.
 */
#include "cloudsave/OrvPublicPlayerState.h"

#include "frame/common/StringExtensions.h"

namespace moonvale {

OrvPublicPlayerState& OrvPublicPlayerState::Merge(const OrvPublicPlayerState& later) {
    for (const auto& [key, value] : later)
        (*this)[key] = value;
    return *this;
}

// Keys found only in the other map are not reported. For a=1, b=2 against a=1, b=3, c=4 the result
// is b=2, so merging a difference can add or change entries but never remove one.
OrvPublicPlayerState OrvPublicPlayerState::DifferenceFrom(const OrvPublicPlayerState& known) const {
    OrvPublicPlayerState difference;
    for (const auto& [key, value] : *this)
        if (const auto entry = known.find(key); entry == known.end() || entry->second != value)
            difference[key] = value;
    return difference;
}

std::optional<OrvPublicPlayerState> OrvPublicPlayerState::GetBook(const std::string& fullBookId) const {
    if (count(fullBookId) == 0)
        return std::nullopt;
    // The entry is itself JSON text inside the map, so it needs a parse of its own.
    const Json entry = ParseJson(at(fullBookId));
    if (!entry.is_object())
        throw JsonShapeError("The entry of the book " + fullBookId + " is not a map");
    return FromJson<OrvPublicPlayerState>(entry);
}

std::string OrvPublicPlayerState::Text(const std::string& key) const { return count(key) > 0 ? at(key) : ""; }

int OrvPublicPlayerState::Number(const std::string& key) const { return ParseInt(Text(key)).value_or(-1); }

DateTime OrvPublicPlayerState::Date(const std::string& key) const {
    const DateTime date = DateTime::Parse(Text(key)).value_or(DateTime());
    return date.kind() == DateTimeKind::Utc ? date.ToLocalTime() : date;
}

}  // namespace moonvale
