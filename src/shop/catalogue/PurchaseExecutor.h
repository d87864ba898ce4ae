#pragma once

#include <optional>
#include <string>
#include <vector>

#include "frame/hub/Command.h"
#include "frame/hub/Proxy.h"

namespace moonvale {

/// What a grant does besides adding currency.
enum class PurchasedProductType { Unknown, Diamonds, Keys, PiggyBank, StarterPack };

/// What the player gets for one product.
struct PurchaseExecutor {
    PurchasedProductType product = PurchasedProductType::Unknown;
    int diamonds = 0;
    int keys = 0;
    std::string originalSku;
    /// Set only by an offer that builds its own grant.
    std::string source;

    /// Fills the wallet and marks the player as a buyer.
    void ProcessSuccessfulPurchase(Facade& facade) const;
    void ExecuteTypeSpecificOperations(Facade& facade) const;
};

struct ShopItemPressedVO {
    std::string bundleId;
    /// Where in the game the pack was chosen.
    std::string source;
    /// None for a pack of the grant table.
    std::optional<PurchaseExecutor> executor;
};

/// Every buy button of the game ends here.
inline constexpr Topic<ShopItemPressedVO> OnShopItemPressed{"OnShopItemPressed"};
inline constexpr Topic<PurchaseExecutor> PurchaseExecuted{"PurchaseExecuted"};
/// The product id that has no grant.
inline constexpr Topic<std::string> CantGetPurchaseExecutor{"CantGetPurchaseExecutor"};

/// The grants of the plain diamond and key packs, in lookup order.
class PurchaseExecutorsProxy final : public DataProxy<std::vector<PurchaseExecutor>> {
public:
    static constexpr std::string_view Name = "PurchaseExecutorsProxy";

    explicit PurchaseExecutorsProxy(Facade& facade);

    const std::vector<PurchaseExecutor>& skus() const { return data; }
    const PurchaseExecutor* GetExecutorForSkuOrNull(std::string_view sku) const;
    int GetDiamondsForSkuOrZero(std::string_view sku) const;
    const PurchaseExecutor& GetSkuForFastOfferKeys() const;
    /// The first pack of at least 60 diamonds that covers the amount; the pack of 60 when none does.
    const PurchaseExecutor& GetSkuForDiamonds(int diamondsRequired) const;
};
inline constexpr Accessor<PurchaseExecutorsProxy> GetPurchaseExecutorsProxy;

/// Grants a chosen pack at once, records the purchase and tells the save service.
class GrantShopItemCommand final : public Command<OnShopItemPressed> {
public:
    using Command::Command;
    void Execute(const Notification& notification) override;
};

}  // namespace moonvale
