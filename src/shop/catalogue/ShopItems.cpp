/*
 * Fills shop items with the store's own price texts and turns taps into signals or shop requests.
 * An item looks its product up by bundle id whenever it is enabled, and a slot picks between its
 * normal and sale item at the moment of the tap. The lobby banner depends on two conditions, a
 * known price and being required, which are set by separate calls in either order.
 */
#include "shop/catalogue/ShopItems.h"

#include "shop/catalogue/BankItemsProxy.h"
#include "shop/catalogue/PurchaseExecutor.h"
#include "shop/catalogue/UIShopWindow.h"
#include "shop/offers/SaleHelperProxy.h"

namespace moonvale {

std::string GetLocalizedPrice(const Facade& facade, std::string_view bundleId) {
    const auto store = GetBankItemsProxy.IfRegistered(facade);
    const auto* product = store ? store->GetProductWithBundleIdOrNull(bundleId) : nullptr;
    return product ? product->localizedPrice : "";
}

void ShopBundleIdComponent::OnEnable() {
    const auto& facade = Facade::GetInstance();
    const auto store = GetBankItemsProxy.IfRegistered(facade);
    // Without a registered store the item stays as it was; it hides only if a store is there and
    // lacks the product.
    if (!store)
        return;
    const auto* product = store->GetProductWithBundleIdOrNull(bundleId_);
    if (!product)
        return node.SetActive(false);

    costText_.SetText(product->localizedPrice);
    const auto* grant = quantityText_ ? GetPurchaseExecutorsProxy(facade)->GetExecutorForSkuOrNull(bundleId_) : nullptr;
    // Diamonds win over keys: a grant of 0 diamonds and 5 keys shows "5", while one with both
    // shows just its diamonds.
    if (grant)
        quantityText_.SetText(std::to_string(grant->diamonds > 0 ? grant->diamonds : grant->keys));
}

ShopItemClickHelper::ShopItemClickHelper(Node slot) : Component(std::move(slot)) {
    Listen(Button(node).clicked(), [this] { onItemClick.Emit(ChosenVariant()); });
}

const ShopBundleIdComponent& ShopItemClickHelper::ChosenVariant() const {
    // The sale item is chosen only while a sale runs and both ids count as sale SKUs; otherwise
    // the tap reports the normal item.
    const bool isOnSale = saleBundleId && GetSaleHelperProxy(Facade::GetInstance())->IsSaleActive() &&
                          SaleHelperProxy::IsSaleSku(normalBundleId.GetBundleId()) &&
                          SaleHelperProxy::IsSaleSku(saleBundleId->GetBundleId());
    return isOnSale ? *saleBundleId : normalBundleId;
}

LobbyBanner::LobbyBanner(Node banner) : Component(std::move(banner)) {
    Listen(Find<Button>("buy").clicked(), [this] {
        if (const auto shop = GetUIShopWindowMediator(Facade::GetInstance())) {
            ParticleSystem(Find("burst")).Emit(16);
            shop->ShopItemPressed(bundleId_, "lobby_Banner");
        }
    });
}

void LobbyBanner::SetRequired(bool required) {
    required_ = required;
    node.SetActive(isPriceKnown_ && required_);
}

void LobbyBanner::UpdatePrice() {
    const auto store = GetBankItemsProxy.IfRegistered(Facade::GetInstance());
    if (!store)
        return;
    const auto* product = store->GetProductWithBundleIdOrNull(bundleId_);
    isPriceKnown_ = product != nullptr;
    if (product)
        priceText_.SetText(product->localizedPrice);
    node.SetActive(isPriceKnown_ && required_);
}

}  // namespace moonvale
