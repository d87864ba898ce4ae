#pragma once

#include "frame/windows/DialogWindow.h"
#include "frame/windows/widgets/ButtonPanel.h"
#include "platform/device/DateTime.h"

namespace moonvale {

/// One sale pack on the welcome panel. Its template gives `bundleId` and `packsSoldTotal`.
class Sale3xWindowItem final : public Component {
public:
    static constexpr std::string_view PurchaseSource = "3x_sale_window";

    explicit Sale3xWindowItem(Node item);

    /// The number follows a curve over the sale's progress, and never goes down.
    void UpdateSoldCounter(float progress);

private:
    void OnEnable() override;

    const std::string bundleId_ = node.GetText("bundleId");
    const float packsSoldTotal_ = node.GetNumber("packsSoldTotal");
    const Curve packsSellingCurve_ = CurveOf(Ease::OutQuad);
    const Text packsSoldText_ = Find<Text>("packsSoldText");
    int lastSoldAmount_ = 0;
};

class UIWelcomeSaleOfferPanel final : public DialogWindow {
public:
    using DialogWindow::DialogWindow;

    const Text timerText = Find<Text>("timerText");
    const std::array<Sale3xWindowItem*, 2> items{&Add<Sale3xWindowItem>(Find("smallPack")),
                                                 &Add<Sale3xWindowItem>(Find("largePack"))};
};

/// Greets the player in the lobby with the running sale, and closes when the sale ends.
class WelcomeSaleOfferPanelMediator final : public DialogMediator<UIWelcomeSaleOfferPanel> {
public:
    static constexpr std::string_view Name = "WelcomeSaleOfferPanel";
    static constexpr std::string_view Resource = "UISaleWelcomeOfferPanel";

    WelcomeSaleOfferPanelMediator(Facade& facade, std::shared_ptr<UIWelcomeSaleOfferPanel> view);

    void ShowIfSaleActive();

private:
    void Refresh();
};
inline constexpr Accessor<WelcomeSaleOfferPanelMediator> GetWelcomeSaleOfferPanelMediator;

class UISaleButtonPanel final : public ButtonPanel {
public:
    using ButtonPanel::ButtonPanel;

    const Text timer = Find<Text>("timerText");
};

/// A button with the sale's countdown that opens the welcome panel.
class SaleButtonPanelMediator final : public ViewMediator<UISaleButtonPanel> {
public:
    static constexpr std::string_view Name = "SaleButtonPanelMediator";
    static constexpr std::string_view Resource = "UISaleButtonPanel";

    SaleButtonPanelMediator(Facade& facade, std::shared_ptr<UISaleButtonPanel> panel);

    void ActivateLobbyIfSaleIsActive();
    void Disable() const { view->node.SetActive(false); }
    void PutOnTop() const { view->PutOnTop(); }

private:
    void Refresh();

    bool isShown_ = false;
};
inline constexpr Accessor<SaleButtonPanelMediator> GetSaleButtonPanelMediator;

}  // namespace moonvale
