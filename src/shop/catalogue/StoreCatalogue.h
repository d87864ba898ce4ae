#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "platform/sdk/PublisherSdk.h"

namespace moonvale {

/// The product id of a pack's short name, such as "5_keys".
inline std::string Sku(std::string_view name) { return "com.quorvell.moonvale." + std::string(name); }

/// Every product that the game sells, in the order the store is asked for them.
std::span<const StoreProduct> StoreCatalogue();

/// The list price in US dollars. The player sees the store's own price texts, never these.
std::optional<float> TryGetPriceForSku(std::string_view sku);

}  // namespace moonvale
