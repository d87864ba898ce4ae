#pragma once

#include <span>

#include "backend/content/Assets.h"
#include "frame/hub/Proxy.h"

// The faces, haircuts and outfits that were loaded for the chapter, in the order of its manifest. Ids ignore case.
namespace moonvale {

using PhenotypePtr = std::shared_ptr<FullPlayerAsset>;
using HaircutPtr = std::shared_ptr<PlayerHaircutAsset>;
using OutfitPtr = std::shared_ptr<PlayerOutfitAsset>;

class LoadedPlayerPhenotypesProxy final : public Proxy {
public:
    static constexpr std::string_view Name = "LoadedPlayerPhenotypesProxy";

    LoadedPlayerPhenotypesProxy(Facade& facade, std::vector<PhenotypePtr> phenotypes)
        : Proxy(facade, Name), phenotypes(std::move(phenotypes)) {}

    /// An unknown id is logged and gives null.
    PhenotypePtr GetPhenotype(std::string_view id) const;

    const std::vector<PhenotypePtr> phenotypes;
};
inline constexpr Accessor<LoadedPlayerPhenotypesProxy> GetLoadedPlayerPhenotypesProxy;

class LoadedPlayerHaircutsProxy final : public Proxy {
public:
    static constexpr std::string_view Name = "LoadedPlayerHaircutsProxy";

    LoadedPlayerHaircutsProxy(Facade& facade, std::vector<HaircutPtr> haircuts)
        : Proxy(facade, Name), haircuts(std::move(haircuts)) {}

    /// An unknown id is logged and gives the default haircut, which may be null.
    HaircutPtr GetHaircut(std::string_view id) const;

    const std::vector<HaircutPtr> haircuts;
    HaircutPtr defaultHaircutAsset;
};
inline constexpr Accessor<LoadedPlayerHaircutsProxy> GetLoadedPlayerHaircutsProxy;

class LoadedPlayerOutfitsProxy final : public Proxy {
public:
    static constexpr std::string_view Name = "LoadedPlayerOutfitsProxy";

    LoadedPlayerOutfitsProxy(Facade& facade, std::vector<OutfitPtr> outfits)
        : Proxy(facade, Name), outfits(std::move(outfits)) {}

    /// An unknown id gives the default outfit, which may be null.
    OutfitPtr GetOutfitOrDefault(std::string_view id, bool showErrorIfNotFound) const;
    /// Each outfit once, and no nulls.
    std::vector<OutfitPtr> GetOutfitsFromOutfitIds(std::span<const std::string> ids) const;

    const std::vector<OutfitPtr> outfits;
    OutfitPtr defaultOutfitAsset;
};
inline constexpr Accessor<LoadedPlayerOutfitsProxy> GetLoadedPlayerOutfitsProxy;

}  // namespace moonvale
