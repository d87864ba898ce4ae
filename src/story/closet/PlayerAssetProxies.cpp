/*
 * Finds a phenotype, haircut or outfit by id through one shared search from front to back, so the
 * earlier of two matching assets wins. On a miss the caller's fallback comes back, and the lookup
 * of several outfits is built on the lookup of one.
 */
#include "story/closet/PlayerAssetProxies.h"

#include <fmt/format.h>

#include "frame/common/CollectionExtensions.h"

namespace moonvale {
namespace {

/// A miss is logged when `kind` says what was looked for.
template <class Asset>
Asset FindOr(const std::vector<Asset>& assets, std::string_view id, std::string_view kind, const Asset& fallback) {
    if (const Asset* found =
            FirstOrDefault(assets, [&](const Asset& asset) { return EqualsIgnoreCase(asset->id, id); }))
        return *found;
    if (!kind.empty())
        Tolva::LogError(fmt::format("{} with id of {} not found", kind, id));
    return fallback;
}

}  // namespace

PhenotypePtr LoadedPlayerPhenotypesProxy::GetPhenotype(std::string_view id) const {
    return FindOr(phenotypes, id, "Phenotype", {});
}

HaircutPtr LoadedPlayerHaircutsProxy::GetHaircut(std::string_view id) const {
    return FindOr(haircuts, id, "Haircut", defaultHaircutAsset);
}

OutfitPtr LoadedPlayerOutfitsProxy::GetOutfitOrDefault(std::string_view id, bool showErrorIfNotFound) const {
    return FindOr(outfits, id, showErrorIfNotFound ? "Outfit" : "", defaultOutfitAsset);
}

std::vector<OutfitPtr> LoadedPlayerOutfitsProxy::GetOutfitsFromOutfitIds(std::span<const std::string> ids) const {
    std::vector<OutfitPtr> found;
    // Unknown ids all turn into the default outfit, which is added once: if only "a" is known, the
    // ids a, x, y give a and the default. The test skips a null default.
    for (const std::string& id : ids)
        if (const OutfitPtr outfit = GetOutfitOrDefault(id, true))
            AddIfNotPresent(found, outfit);
    return found;
}

}  // namespace moonvale
