#include "backend/content/Manifests.h"

#include "frame/common/StringExtensions.h"
#include "platform/json/Json.h"

namespace moonvale {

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
    if (record.displayNames.size() < record.stageNameIds.size())
        throw JsonShapeError("There are fewer display names than stage name ids");
    for (std::size_t i = 0; i < record.stageNameIds.size(); ++i)
        record.names[record.stageNameIds[i]] = record.displayNames[i];
    return record;
}

}  // namespace moonvale
