#pragma once

#include "frame/windows/UIWindow.h"
#include "platform/tween/Tween.h"

namespace moonvale {

/// The overlay that celebrates diamonds from a video, a quest or any other source, and counts them into the balance.
class RewardAnimation final : public UIWindow {
public:
    static constexpr float FadeDuration = 0.33f;
    static constexpr float DiamondArcRadius = 1000;

    using UIWindow::UIWindow;

    /// Darkens the screen, above all other windows.
    void FadeIn(Callback onDone);
    /// Ends with `onDone`, and the window closed.
    void ShowReward(int oldDiamonds, int newDiamonds, Callback onDone);
    void FadeOutAndClose();
    void Close() const { node.SetActive(false); }

private:
    void SetInitialState();
    /// Carries the diamond into the counter, bowing to the left of the straight way.
    Tween FlyAlongArc() const;
    void SetDiamonds(int value) const { diamondsCounterText_.SetText(std::to_string(value)); }

    const Node canvasGroup_ = Find("canvasGroup");
    const Node diamond_ = Find("diamond");
    const Node diamondGlow_ = Find("diamondGlow");
    const Text rewardText_ = Find<Text>("rewardText");
    const Text rewardAmountText_ = Find<Text>("rewardAmount");
    const Node diamondsCounter_ = Find("counter");
    const Text diamondsCounterText_ = Find<Text>("counter/amount");
    const Node diamondPositionTarget_ = Find("counter/icon");
    const Node diamondsCounterHighlight_ = Find("highlight");
    Tween reward_;
};

class RewardAnimationMediator final : public ViewMediator<RewardAnimation> {
public:
    static constexpr std::string_view Name = "RewardAnimationMediator";
    static constexpr std::string_view Resource = "UIRewardAnimation";

    RewardAnimationMediator(Facade& facade, std::shared_ptr<RewardAnimation> window)
        : ViewMediator(facade, Name, std::move(window)) {}

    void FadeIn(Callback onDone = {}) const { view->FadeIn(std::move(onDone)); }
    void ShowReward(int oldDiamonds, int newDiamonds, Callback onDone = {}) const {
        view->ShowReward(oldDiamonds, newDiamonds, std::move(onDone));
    }
    void FadeInAndShowReward(int oldDiamonds, int newDiamonds, Callback onDone = {}) const {
        FadeIn([=, this] { ShowReward(oldDiamonds, newDiamonds, onDone); });
    }
    void FadeOutAndClose() const { view->FadeOutAndClose(); }
    void Close() const { view->Close(); }
    bool isShowing() const { return view->node.active(); }
};
inline constexpr Accessor<RewardAnimationMediator> GetRewardAnimationMediator;

}  // namespace moonvale
