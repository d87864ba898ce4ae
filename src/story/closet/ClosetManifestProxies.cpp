/*
 * Joins the rows of the chapter's manifests to the haircuts and outfits that are loaded, and
 * answers questions about sets, styles and defaults. The initialising methods look assets up at
 * once, so the loaded items must be in place before they run. They also hand the default asset to
 * the proxies of loaded items. Row pointers given out here point into the constant manifest and
 * last as long as its proxy.
 */
#include "story/closet/ClosetManifestProxies.h"

#include <fmt/format.h>

#include "frame/common/CollectionExtensions.h"

namespace moonvale {
namespace {

const CommonSetMapping* FindDefault(const std::vector<CommonSetMapping>& rows, std::string_view kind) {
    // The first row marked as default wins. The result is null both for no rows and for rows
    // without a mark, so callers test it.
    const CommonSetMapping* row = FirstOrDefault(rows, &CommonSetMapping::isDefault);
    // A book without a closet has no rows, and needs no default.
    if (!row && !rows.empty())
        Tolva::LogError(fmt::format("No default {0} was found. Double check {0}s manifest", kind));
    return row;
}

}  // namespace

void CurrentChapterHaircutsManifestProxy::InitializeDefaultHaircut() {
    defaultHaircut = FindDefault(manifest.haircutSetMappings, "haircut");
    if (const auto loaded = GetLoadedPlayerHaircutsProxy(facade); defaultHaircut)
        loaded->defaultHaircutAsset = loaded->GetHaircut(defaultHaircut->id);
}

std::vector<HaircutPtr> CurrentChapterHaircutsManifestProxy::GetHaircutsForSet(std::string_view setName) const {
    std::vector<HaircutPtr> haircuts;
    // Keeps the order of the manifest. A row whose haircut cannot be found is passed over, so the
    // result holds no null.
    for (const CommonSetMapping& row : manifest.haircutSetMappings)
        if (!row.isSpecial && ContainsIgnoreCase(row.belongsToSets, setName))
            if (const HaircutPtr haircut = GetLoadedPlayerHaircutsProxy(facade)->GetHaircut(row.id))
                haircuts.push_back(haircut);
    return haircuts;
}

void CurrentChapterOutfitsManifestProxy::Initialize() {
    const auto loaded = GetLoadedPlayerOutfitsProxy(facade);
    // Until the default is known, a row whose outfit this chapter has not loaded adds nothing to its sets.
    loaded->defaultOutfitAsset = nullptr;
    // Without this, a second run would list each outfit twice.
    outfitsBySet_.clear();
    // An outfit stands in every set that its row names: one in "Ball" and "Party" is filed under
    // "ball" and "party". Special outfits are filed too, unlike in GetHaircutsForSet.
    for (const CommonSetMapping& row : manifest.outfitSetMappings)
        if (const OutfitPtr outfit = loaded->GetOutfitOrDefault(row.id, false))
            for (const std::string& set : row.belongsToSets)
                outfitsBySet_[ToLower(set)].push_back(outfit);

    defaultOutfit = FindDefault(manifest.outfitSetMappings, "outfit");
    if (defaultOutfit)
        loaded->defaultOutfitAsset = loaded->GetOutfitOrDefault(defaultOutfit->id, false);
}

std::vector<OutfitPtr> CurrentChapterOutfitsManifestProxy::GetOutfitsForSet(const std::string& setName) const {
    // The caller gets its own copy of the list, which a later Initialize does not disturb.
    const auto set = outfitsBySet_.find(setName);
    return set == outfitsBySet_.end() ? std::vector<OutfitPtr>{} : set->second;
}

const CommonSetMapping* CurrentChapterOutfitsManifestProxy::GetOutfitByIdOrNull(std::string_view id) const {
    return GetWithId(manifest.outfitSetMappings, id);
}

std::vector<std::string> CurrentChapterOutfitsManifestProxy::GetStarterPackOutfits() const {
    std::vector<std::string> ids;
    for (const CommonSetMapping& row : manifest.outfitSetMappings)
        if (row.isInStarterPack)
            ids.push_back(ToLower(row.id));
    return ids;
}

OrderedMap<std::vector<OutfitPtr>> CurrentChapterOutfitsManifestProxy::GetDistinctStylesForOutfits(
    std::span<const std::string> seenOutfits) const {
    OrderedMap<std::vector<OutfitPtr>> styles;
    // Ids without a row, a style or an outfit are skipped. The entry for a style is made only when
    // there is an outfit to put in it, so no list is empty; LookClosetWindow takes the first of
    // each without a test.
    for (const std::string& id : seenOutfits)
        if (const CommonSetMapping* row = GetForId(manifest.outfitSetMappings, id); row && !row->style.empty())
            if (const OutfitPtr outfit = GetLoadedPlayerOutfitsProxy(facade)->GetOutfitOrDefault(id, true))
                styles[row->style].push_back(outfit);
    return styles;
}

}  // namespace moonvale
