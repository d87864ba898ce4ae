#pragma once

#include "frame/windows/DialogWindow.h"
#include "lobby/menus/SidebarIcons.h"
#include "platform/device/DateTime.h"
#include "shop/catalogue/PurchaseItem.h"

namespace moonvale {

class UIStarterPackButton final : public UIWindow {
public:
    using UIWindow::UIWindow;

    /// Moves into the sidebar.
    const Button button = Find<Button>("starterPackButton");
    const Text timerText = Find<Text>("timerText");
};

/// The starter pack's icon in the sidebar, with the time left.
class UIStarterPackButtonMediator final : public ViewMediator<UIStarterPackButton> {
public:
    static constexpr std::string_view Name = "UIStarterPackButtonMediator";
    static constexpr std::string_view Resource = "UIStarterPackButton";

    UIStarterPackButtonMediator(Facade& facade, std::shared_ptr<UIStarterPackButton> icon);

    void DestroyView() override;

private:
    /// False when no time is left.
    bool RefreshTimer() const;
    void OnShown(bool shown);
};
inline constexpr Accessor<UIStarterPackButtonMediator> GetUIStarterPackButtonMediator;

class UIStarterPackPromoWindow final : public DialogWindow {
public:
    static constexpr std::string_view timerKey = "#starter_pack_promo_ends_in";

    explicit UIStarterPackPromoWindow(Node window);

    /// An empty `localizedTimer` keeps the pattern of the last call.
    void SetTimer(TimeSpan timeLeft, std::string localizedTimer = {});
    void SetItems(const std::vector<PurchaseItemVO>& items);
    /// Where one price is missing the other stands in; without both the pack cannot be chosen.
    void SetPrices(const std::string& price, const std::string& oldPrice) const;

    const Text discountText = Find<Text>("discountText");
    const Text valueText = Find<Text>("valueText");
    const Button buyButton = Find<Button>("buyButton");

private:
    const Text timerText_ = Find<Text>("timerText");
    const Text oldPriceText_ = Find<Text>("oldPriceText");
    TextTooltipPanel& tooltip_ = Add<TextTooltipPanel>(Find("tooltip"));
    std::vector<PurchaseItem*> items_;
    std::string timerPattern_ = "{0}";
};

/// Presents and sells the starter pack; it removes itself when the offer is over.
class UIStarterPackPromoWindowMediator final : public DialogMediator<UIStarterPackPromoWindow> {
public:
    static constexpr std::string_view Name = "UIStarterPackPromoWindowMediator";
    static constexpr std::string_view Resource = "UIStarterPackPromoWindow";

    UIStarterPackPromoWindowMediator(Facade& facade, std::shared_ptr<UIStarterPackPromoWindow> view);

    void Close(Callback onComplete = {}) override;

private:
    void Show();
    void CloseForGood();
};
inline constexpr Accessor<UIStarterPackPromoWindowMediator> GetUIStarterPackPromoWindowMediator;

}  // namespace moonvale
