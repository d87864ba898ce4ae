/*
 * Keeps the store's products in one list that is replaced as a whole and searched by product id.
 */
#pragma once

#include "frame/common/CollectionExtensions.h"
#include "frame/hub/Proxy.h"
#include "platform/sdk/PublisherSdk.h"

namespace moonvale {

/// The store's own product list, from which every shown price is taken.
class BankItemsProxy final : public DataProxy<std::vector<BankProductInfo>> {
public:
    static constexpr std::string_view Name = "BankItemsProxy";

    explicit BankItemsProxy(Facade& facade, std::vector<BankProductInfo> products = {})
        : DataProxy(facade, Name, std::move(products)) {}

    const std::vector<BankProductInfo>& products() const { return data; }
    // Pointers from `GetProductWithBundleIdOrNull` point into the old list and must not be used
    // after this.
    void ReplaceBankProducts(std::vector<BankProductInfo> products) { data = std::move(products); }

    // Returns the first product whose `sku` matches, or null if none does, as with the empty
    // default list.
    const BankProductInfo* GetProductWithBundleIdOrNull(std::string_view bundleId) const {
        return FirstOrDefault(data, [&](const auto& product) { return product.sku == bundleId; });
    }
};
inline constexpr Accessor<BankItemsProxy> GetBankItemsProxy;

}  // namespace moonvale
