#pragma once

#include "backend/content/Manifests.h"
#include "platform/json/Json.h"
#include "story/closet/PlayerAssetProxies.h"

// What the book's two closet manifests say about the loaded items: sets, styles and defaults.
namespace moonvale {

class CurrentChapterHaircutsManifestProxy final : public Proxy {
public:
    static constexpr std::string_view Name = "CurrentChapterHaircutsManifestProxy";

    CurrentChapterHaircutsManifestProxy(Facade& facade, PlayerHaircutsManifest manifest)
        : Proxy(facade, Name), manifest(std::move(manifest)) {}

    void InitializeDefaultHaircut();
    /// Ignores case, and leaves out the special haircuts.
    std::vector<HaircutPtr> GetHaircutsForSet(std::string_view setName) const;

    const PlayerHaircutsManifest manifest;
    /// Null in a book without haircuts.
    const CommonSetMapping* defaultHaircut = nullptr;
};
inline constexpr Accessor<CurrentChapterHaircutsManifestProxy> GetCurrentChapterHaircutsManifestProxy;

class CurrentChapterOutfitsManifestProxy final : public Proxy {
public:
    static constexpr std::string_view Name = "CurrentChapterOutfitsManifestProxy";

    CurrentChapterOutfitsManifestProxy(Facade& facade, PlayerOutfitsManifest manifest)
        : Proxy(facade, Name), manifest(std::move(manifest)) {}

    /// Sorts the loaded outfits into their sets, and finds the default.
    void Initialize();

    /// `setName` is in lower case. Empty for a set that no outfit belongs to.
    std::vector<OutfitPtr> GetOutfitsForSet(const std::string& setName) const;
    const CommonSetMapping* GetOutfitByIdOrNull(std::string_view id) const;
    /// Ids in lower case.
    std::vector<std::string> GetStarterPackOutfits() const;
    /// The outfits by style, in the order the styles first occur.
    OrderedMap<std::vector<OutfitPtr>> GetDistinctStylesForOutfits(std::span<const std::string> seenOutfits) const;

    const PlayerOutfitsManifest manifest;
    /// Null in a book without outfits.
    const CommonSetMapping* defaultOutfit = nullptr;
    /// The story variable that receives the next outfit chosen in a story closet; empty for none.
    std::string saveNextChosenOutfitToInkVariable;

private:
    std::map<std::string, std::vector<OutfitPtr>> outfitsBySet_;
};
inline constexpr Accessor<CurrentChapterOutfitsManifestProxy> GetCurrentChapterOutfitsManifestProxy;

}  // namespace moonvale
