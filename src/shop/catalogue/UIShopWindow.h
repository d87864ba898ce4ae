#pragma once

#include "frame/windows/CommonClosableWindow.h"
#include "platform/device/DateTime.h"
#include "shop/catalogue/ShopItems.h"
#include "shop/offers/GlimmerfenCrossPromoBanner.h"

namespace moonvale {

inline constexpr Topic<> StoreOpened{"StoreOpened"};
inline constexpr Topic<> StoreClosed{"StoreClosed"};

class SaleHelperProxy;

/// The diamond and key packs, a special offer or the cross-promotion, and the way to the offerwall.
class UIShopWindow final : public UIWindow {
public:
    explicit UIShopWindow(Node window);

    void FadeIn(Callback onComplete) const { closableContent_.FadeIn(std::move(onComplete)); }
    void FadeOut(Callback onComplete) const { closableContent_.FadeOut(false, std::move(onComplete)); }
    /// Swaps the sale packs in or out.
    void ApplySaleInfo(const SaleHelperProxy& saleHelper) const;
    bool showsSale() const { return saleTimer_.active(); }
    void SetTimeLeft(TimeSpan timeLeft) const;

    /// With the product id.
    Signal<const std::string&> onShopItemPressed;
    GlimmerfenCrossPromoBanner& crossPromoBanner = Add<GlimmerfenCrossPromoBanner>(Find("crossPromoBanner"));
    const Node special = Find("SpecialOffer");
    const ScrollView diamonds = Find<ScrollView>("Diamonds/list");
    const ScrollView keys = Find<ScrollView>("Keys/list");
    const Button offerwallButton = Find<Button>("offerwallButton");
    /// A back button and the balance, for when the top menu is away.
    const Node ownMenu = Find("ownMenu");
    const Text balance = Find<Text>("ownMenu/amount");

private:
    CommonClosableWindow& closableContent_ = Add<CommonClosableWindow>(node);
    const Node saleTimer_ = Find("saleTimer");
    const Text saleCountdown_ = Find<Text>("saleTimer/timerText");
    const ParticleSystem burst_ = Find<ParticleSystem>("purchaseBurst");
    std::vector<ShopItemClickHelper*> slots_;
};

/// Opens and closes the shop. The story stands still while it is open.
class UIShopWindowMediator final : public WindowMediator<UIShopWindow> {
public:
    static constexpr std::string_view Name = "UIShopWindowMediator";
    static constexpr std::string_view Resource = "UIShop";

    UIShopWindowMediator(Facade& facade, std::shared_ptr<UIShopWindow> view);

    /// Like `Close`, it is ignored while the window fades.
    void Show();
    void Close(Callback onComplete = {}) override;
    void ShopItemPressed(std::string bundleId, std::string source) const;

private:
    /// False when the window is fading or already in that state.
    bool TryBeginFade(bool shown);
    void RefreshSale() const;

    bool isShown_ = false;
};
inline constexpr Accessor<UIShopWindowMediator> GetUIShopWindowMediator;

}  // namespace moonvale
