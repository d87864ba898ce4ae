#pragma once

#include <algorithm>
#include <array>

namespace moonvale {

/// Scripts and manifests name price tiers, never prices; this turns a tier into diamonds.
struct PriceConverter {
    /// These cost their own number, and no ticket applies to them.
    static constexpr std::array ExclusivePriceTiers{299, 300, 349, 350, 399, 400, 449, 450, 499, 500};

    static constexpr bool PriceTierIsExclusive(int tier) {
        return std::ranges::find(ExclusivePriceTiers, tier) != ExclusivePriceTiers.end();
    }

    /// An unknown tier costs what the first one does.
    static constexpr int ConvertTierToActualPrice(int tier) {
        constexpr std::array Prices{15, 17, 21, 27, 30, 35, 40, 45, 50, 55};
        if (tier >= 1 && tier <= std::ssize(Prices))
            return Prices[tier - 1];
        return PriceTierIsExclusive(tier) ? tier : Prices.front();
    }
};

}  // namespace moonvale
