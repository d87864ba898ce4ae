/*
 * Finds the name to show for a speaker, reading a "VAR" entry from the ink story at each call, so
 * a changed variable shows at once.
 */
#include "story/engine/DisplayNamesMappingProxy.h"

#include "frame/common/StringExtensions.h"
#include "frame/common/Tolva.h"
#include "story/engine/InkStoryProxy.h"

namespace moonvale {

std::string DisplayNamesMappingProxy::GetDisplayNameFor(const std::string& stageNameId) const {
    std::optional<std::string> name;
    if (const auto found = data.names.find(stageNameId); found != data.names.end())
        name = found->second;
    if (name && name->starts_with("VAR")) {
        const auto words = Split(*name, " ");
        // A bare "VAR" has no second word and ends as an unlisted speaker does: a logged error and
        // "...".
        name = words.size() > 1 ? GetInkStoryProxy(facade)->GetVariableText(words[1]) : std::nullopt;
    }
    if (!name)
        Tolva::LogError("No display name was found for " + stageNameId);
    return name.value_or(std::string(UnknownName));
}

}  // namespace moonvale
