/*
 * Loads one saved record, builds the offers on references into it, so that what they change is
 * what gets saved, and walks them in order to find the one whose turn it is.
 */
#pragma once

#include "frame/persistence/StorageFileProxy.h"
#include "shop/offers/StarterPackOffer.h"

namespace moonvale {

struct MultiOfferVO {
    StarterPackVO starterPackData;
};
MOONVALE_RECORD(MultiOfferVO, (starterPackData, SaveStatePropertyAttribute("multi_offer_starter_pack_data")))

/// The offers that run one after another: a later one may start only when the earlier ones are finished.
class MultiOfferProxy final : public StorageFileProxy<MultiOfferVO> {
public:
    static constexpr std::string_view Name = "MultiOfferProxy";

    explicit MultiOfferProxy(Facade& facade) : StorageFileProxy(facade, Name) {
        LoadOrCreate();
        offers_.push_back(std::make_unique<StarterPackOffer>(facade, data.starterPackData, *this));
    }

    /// Once for every lobby start.
    void TryActivate() const {
        // The walk passes an offer only when it is finished. One that times out inside
        // `TryActivate` returns false but is finished by then, so the next is tried in the same
        // call.
        for (const auto& offer : offers_)
            if (offer->TryActivate() || !offer->IsFinished())
                return;
    }

    template <std::derived_from<MultiOffer> T>
    T* GetOffer() const {
        for (const auto& offer : offers_)
            if (auto* match = dynamic_cast<T*>(offer.get()))
                return match;
        return nullptr;
    }
    // Dereferenced without a test, because the constructor always adds a starter pack.
    StarterPackOffer& GetStarterPack() const { return *GetOffer<StarterPackOffer>(); }

private:
    std::filesystem::path GetFilePath() const override { return GetPath("mffrprx"); }

    std::vector<std::unique_ptr<MultiOffer>> offers_;
};
inline constexpr Accessor<MultiOfferProxy> GetMultiOfferProxy;

}  // namespace moonvale
