/*
 * Turns JSON texts into manifests where plain member-by-member reading is not enough, and answers
 * small questions about audio calls and their captions.
 */
#include "backend/content/Manifests.h"

#include <fmt/format.h>

#include "frame/common/StringExtensions.h"
#include "frame/common/Tolva.h"
#include "platform/json/Json.h"

namespace moonvale {

BookListManifest ReadBookList(std::string_view text) {
    const Json json = ParseJson(text);
    if (!json.is_null() && !json.is_object())
        json_detail::Mismatch(json, "an object");
    BookListManifest list;
    ReadJson(json_detail::Member(json, "bookListGroups"), list.bookListGroups);
    // The books are first taken as raw JSON, so that each is converted on its own and a failure
    // costs only that book.
    const auto books = FromJson<std::vector<Json>>(json_detail::Member(json, "books"));
    for (const Json& book : books) {
        try {
            list.books.push_back(FromJson<LocalizedBookManifest>(book));
        } catch (const JsonShapeError& failure) {
            Tolva::LogError(
                fmt::format("A book of the list is left out: {}\n{}", DumpJson(book).substr(0, 200), failure.what()));
        }
    }
    return list;
}

// The last caption in the list that has started wins, so the list must be in order of start. With
// starts 0, 2.5 and 6, second 4 gives the second line. The view points into this object's texts
// and must not outlive them.
std::string_view CallCaptions::At(float seconds) const {
    std::string_view said;
    for (const CallCaption& caption : captions)
        if (caption.start <= seconds)
            said = caption.text;
    return said;
}

bool AudioCall::ExistsIn(std::string_view language) const {
    return std::ranges::any_of(languages, [&](const std::string& code) { return EqualsIgnoreCase(code, language); });
}

ChapterDisplayNames ChapterDisplayNames::Parse(std::string_view json) {
    auto record = FromJsonText<ChapterDisplayNames>(json);
    // Checked before pairing, since the loop reads displayNames at each index of stageNameIds.
    // Surplus names are ignored.
    if (record.displayNames.size() < record.stageNameIds.size())
        throw JsonShapeError("There are fewer display names than stage name ids");
    for (std::size_t i = 0; i < record.stageNameIds.size(); ++i)
        record.names[record.stageNameIds[i]] = record.displayNames[i];
    return record;
}

}  // namespace moonvale
