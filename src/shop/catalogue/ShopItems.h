#pragma once

#include "frame/hub/Facade.h"
#include "platform/scene/Component.h"
#include "platform/scene/Widgets.h"

namespace moonvale {

/// The store's price text; empty for a product that the store does not offer.
std::string GetLocalizedPrice(const Facade& facade, std::string_view bundleId);

/// One priced item of the shop, for the product that its template names. It refreshes itself whenever it appears, and
/// hides when the store does not offer the product.
class ShopBundleIdComponent final : public Component {
public:
    using Component::Component;

    const std::string& GetBundleId() const { return bundleId_; }

private:
    void OnEnable() override;

    const std::string bundleId_ = node.GetText("bundleId");
    const Text quantityText_ = Text(node.TryFind("quantityText"));
    const Text costText_ = Find<Text>("costText");
};

/// A tappable slot of the shop, with a "normal" item and perhaps a "sale" item that takes its place.
class ShopItemClickHelper final : public Component {
public:
    explicit ShopItemClickHelper(Node slot);

    Signal<const ShopBundleIdComponent&> onItemClick;
    ShopBundleIdComponent& normalBundleId = Add<ShopBundleIdComponent>(Find("normal"));
    ShopBundleIdComponent* const saleBundleId =
        node.TryFind("sale") ? &Add<ShopBundleIdComponent>(Find("sale")) : nullptr;

private:
    const ShopBundleIdComponent& ChosenVariant() const;
};

/// The lobby's own offer. It shows once its price is known, unless the cross-promotion has its place.
class LobbyBanner final : public Component {
public:
    explicit LobbyBanner(Node banner);

    void SetRequired(bool required);
    void UpdatePrice();
    const std::string& GetBundleId() const { return bundleId_; }

private:
    void OnEnable() override { UpdatePrice(); }

    const std::string bundleId_ = node.GetText("bundleId");
    const Text priceText_ = Find<Text>("buy/costText");
    bool isPriceKnown_ = false;
    bool required_ = false;
};

}  // namespace moonvale
