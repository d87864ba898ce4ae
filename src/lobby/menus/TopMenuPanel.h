#pragma once

#include "frame/windows/UIWindow.h"
#include "frame/windows/popups/Tooltips.h"
#include "platform/tween/Tween.h"

namespace moonvale {

struct PlayerMonetaryDataVO;

/// The bar with the player's balances, the countdown to the next key, the way to the shop and the back control.
class TopMenuPanel final : public UIWindow {
public:
    explicit TopMenuPanel(Node panel);

    void SetPanelActive(bool isActive, bool shouldTween);
    void SetCloseButtonActive(bool isActive);
    /// Runs a highlight across the diamonds counter.
    void SetAnimation(bool enable) const;
    void SetTicketsAmount(int amount);
    void SetTopPanelHeightOffset(float offset) const { topMenu.SetHeight(height_ + offset); }

    const Node topMenu = Find("topMenu");
    const Node keysParent = Find("keys");
    const Text keysQuantityText = Find<Text>("keys/amount");
    const Text diamondsQuantityText = Find<Text>("diamonds/amount");
    const Button shopButton = Find<Button>("shopButton");
    const Node countdownTimer = Find("countdownTimer");
    const Text countdownTimerText = Find<Text>("countdownTimerText");
    const Button ticketsParent = Find<Button>("tickets");
    TicketsTooltipPanel& ticketsTooltip = Add<TicketsTooltipPanel>(Find("ticketsTooltip"));
    const Button closeButton = Find<Button>("backButton");

private:
    const Text ticketQuantityText_ = Find<Text>("tickets/amount");
    const Node diamondsCounterHighlight_ = Find("diamondsCounterHighlight");
    const float height_ = topMenu.size().y;
    Tween slide_;
    Tween closeTween_;
    Tween ticketsFade_;
};

/// Keeps the top menu's counters current.
class TopMenuPanelMediator final : public ViewMediator<TopMenuPanel> {
public:
    static constexpr std::string_view Name = "TopMenuPanelMediator";
    static constexpr std::string_view Resource = "UITopMenu";

    TopMenuPanelMediator(Facade& facade, std::shared_ptr<ViewType> panel);
    void OnRemove() override;

    /// Refreshes the counters, unless the tutorial has disabled the shop and shows amounts of its own.
    void CheckMonetaryData(bool force) const;
    void SetDisplayDiamondsToCurrent(const PlayerMonetaryDataVO& data) const;
    void SetDisplayKeysToCurrent(const PlayerMonetaryDataVO& data) const;
    void SetDisplayTicketsAmountToCurrent(int amount) const { view->SetTicketsAmount(amount); }
    void CheckRestorationData() const;
    /// Returns whether the countdown shows.
    bool ShowOrHideTimerPanel() const;

    /// Keys are left out during a chapter.
    void SetPanelActive(bool isActive, bool shouldTween) const;
    bool IsActive() const { return view->topMenu.activeInHierarchy(); }
    void PutOnTop() const { view->PutOnTop(); }
    void SetSiblingIndex(int index) const { view->node.SetSiblingIndex(index); }

    void StartBlingAnimation() const { view->SetAnimation(true); }
    void StopBlingAnimation() const { view->SetAnimation(false); }
    void ShowTicketsTooltip() const;

private:
    void OnPlusSignPressed() const;
    void ShowBalances() const;
};
inline constexpr Accessor<TopMenuPanelMediator> GetTopMenuPanelMediator;

}  // namespace moonvale
