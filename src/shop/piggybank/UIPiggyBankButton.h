#pragma once

#include "frame/windows/UIWindow.h"
#include "platform/scene/Widgets.h"
#include "platform/tween/Tween.h"

namespace moonvale {

/// The bank's sidebar icon, and the notice of a drop, which shows wherever the player is and lets taps through.
class UIPiggyBankButton final : public UIWindow {
public:
    static constexpr float FadeDuration = 0.33F;

    using UIWindow::UIWindow;

    void FadeButton(bool isShown) const;
    /// `isBesideWallet` keeps the notice clear of the wallet's reward animation.
    void PlayDrop(int oldDiamonds, int newDiamonds, int totalSize, bool isBesideWallet, bool inChapter);
    void StopDrop();

    /// Moves into the sidebar.
    const Button button = Find<Button>("piggyBankButton");
    const Node timerRoot = Find("timerRoot");
    const Text timerText = Find<Text>("timerText");
    const Slider iconProgress = Find<Slider>("iconProgress");

private:
    const Node drop_ = Find("drop");
    const Node pig_ = Find("drop/pig");
    const Node diamond_ = Find("drop/diamond");
    const Text rewardText_ = Find<Text>("rewardText");
    const Text collectedText_ = Find<Text>("collectedText");
    const Slider progressBar_ = Find<Slider>("progressBar");
};

/// Lives as long as the bank, and ends a bank whose days have run out.
class UIPiggyBankButtonMediator final : public ViewMediator<UIPiggyBankButton> {
public:
    static constexpr std::string_view Name = "UIPiggyBankButtonMediator";
    static constexpr std::string_view Resource = "UIPiggyBankButton";

    UIPiggyBankButtonMediator(Facade& facade, std::shared_ptr<UIPiggyBankButton> icon);

    void OnRegister() override;
    void OnRemove() override;

private:
    void UpdateTimer();
    void OnDiamondsAdded(int amount);
    void OnPressed() const;
};
inline constexpr Accessor<UIPiggyBankButtonMediator> GetUIPiggyBankButtonMediator;

}  // namespace moonvale
