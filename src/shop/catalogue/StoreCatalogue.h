#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "platform/sdk/PublisherSdk.h"

namespace moonvale {

/// Every product that the game sells, in the order the store is asked for them.
std::span<const StoreProduct> StoreCatalogue();

/// The list price in US dollars. The player sees the store's own price texts, never these.
std::optional<float> TryGetPriceForSku(std::string_view sku);

}  // namespace moonvale
