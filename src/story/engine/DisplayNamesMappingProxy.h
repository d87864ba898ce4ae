#pragma once

#include "backend/content/Manifests.h"
#include "frame/hub/Proxy.h"

namespace moonvale {

/// The names that the stage shows for the chapter's speakers.
class DisplayNamesMappingProxy final : public DataProxy<ChapterDisplayNames> {
public:
    static constexpr std::string_view Name = "DisplayNamesMappingProxy";
    static constexpr std::string_view UnknownName = "...";

    DisplayNamesMappingProxy(Facade& facade, ChapterDisplayNames names) : DataProxy(facade, Name, std::move(names)) {}

    /// A name written "VAR lover_name" is whatever that story variable holds now.
    std::string GetDisplayNameFor(const std::string& stageNameId) const;
};
inline constexpr Accessor<DisplayNamesMappingProxy> GetDisplayNamesMappingProxy;

}  // namespace moonvale
