/*
 * Keeps the sold products in one constant table, hands it out whole as a span and answers price
 * lookups from it by a linear search.
 */
#include "shop/catalogue/StoreCatalogue.h"

#include "frame/common/CollectionExtensions.h"

namespace moonvale {
namespace {

// The table lives as long as the program, so the span from StoreCatalogue never dangles. A pack
// sold under a new id needs a row here, or TryGetPriceForSku has no price for it.
constexpr auto Products = std::to_array<StoreProduct>({
    {"com.quorvell.moonvale.20_diamonds", 1.99F},
    {"com.quorvell.moonvale.60_diamonds", 4.99F},
    {"com.quorvell.moonvale.250_diamonds", 19.99F},
    {"com.quorvell.moonvale.550_diamonds", 39.99F},
    {"com.quorvell.moonvale.1500_diamonds", 99.99F},
    {"com.quorvell.moonvale.5_keys", 1.99F},
    {"com.quorvell.moonvale.30_keys", 9.99F},
    {"com.quorvell.moonvale.150_keys", 39.99F},
    {"com.quorvell.moonvale.60_diamonds_3x_sale", 1.99F},
    {"com.quorvell.moonvale.180_diamonds_3x_sale", 4.99F},
    {"com.quorvell.moonvale.30_diamonds", 1.99F},
    {"com.quorvell.moonvale.80_diamonds", 4.99F},
    {"com.quorvell.moonvale.325_diamonds", 19.99F},
    {"com.quorvell.moonvale.750_diamonds", 39.99F},
    {"com.quorvell.moonvale.2000_diamonds", 99.99F},
    {"com.quorvell.moonvale.23_diamonds", 1.99F},
    {"com.quorvell.moonvale.69_diamonds", 4.99F},
    {"com.quorvell.moonvale.160_diamonds", 9.99F},
    {"com.quorvell.moonvale.287_diamonds", 19.99F},
    {"com.quorvell.moonvale.632_diamonds", 39.99F},
    {"com.quorvell.moonvale.1725_diamonds", 99.99F},
    {"com.quorvell.moonvale.2_99_dollars", 2.99F},
    {"com.quorvell.moonvale.4_99_dollars", 4.99F},
    {"com.quorvell.moonvale.9_99_dollars", 9.99F},
    {"com.quorvell.moonvale.12_99_dollars", 12.99F},
    {"com.quorvell.moonvale.49_99_dollars", 49.99F},
    {"com.quorvell.moonvale.94_99_dollars", 94.99F},
});

}  // namespace

std::span<const StoreProduct> StoreCatalogue() { return Products; }

std::optional<float> TryGetPriceForSku(std::string_view sku) {
    // The whole id has to match, including case: "5_keys" alone gives nullopt, while the full id
    // that Sku builds from it gives 1.99. An unknown id is an ordinary result, not an error.
    const auto* product = FirstOrDefault(Products, [&](const auto& entry) { return entry.sku == sku; });
    return product ? std::optional(product->price) : std::nullopt;
}

}  // namespace moonvale
