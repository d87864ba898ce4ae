/*
 * Declares the gift window and the mediator that drives it: the panel animates and reports through
 * its signal and buttons, and the mediator decides what follows.
 */
#pragma once

#include "frame/windows/CommonClosableWindow.h"

namespace moonvale {

/// The end of a chapter: a box shakes open, its diamond flies into the counter, and a video may be offered.
class GiftBoxPanel final : public UIWindow {
public:
    using UIWindow::UIWindow;

    // Both numbers are totals; the box shows their difference.
    void FadeInAndOpenGiftBox(int oldDiamonds, int newDiamonds);
    // Clears away what is left of the gift before the offer fades in.
    void ShowOptionalVideoRewardWindow();
    void HideOptionalVideoRewardWindow() { closableVideoPanel_.FadeOut(); }
    // The limit is a little below 1, so taps count just before the fade-in ends.
    bool isOfferFullyShown() const { return closableVideoPanel_.canvasGroup.alpha() >= 0.9f; }

    // Emitted when the whole gift sequence has ended, the fade of the counter included.
    Signal<> initialGiftboxAnimationCompleted;
    const Button watchButton = Find<Button>("videoOffer/watch");
    const Button skipButton = Find<Button>("videoOffer/skip");
    // Tapping it skips the offer, once that is fully shown.
    const Button emptyZone = Find<Button>("videoOffer/shading");
    const Text videoRewardText = Find<Text>("videoOffer/reward");

private:
    void DisableEverything();
    // This and `AnimateFlyingDiamond` append their steps to the caller's sequence and start none
    // of their own.
    void OpenGiftbox(const Sequence& sequence) const;
    void AnimateFlyingDiamond(const Sequence& sequence, int newDiamonds) const;

    const Node scenery_ = Find("scenery");
    const Node box_ = Find("box");
    const Node diamondReward_ = Find("diamondReward");
    const Text rewardAmountText_ = Find<Text>("diamondReward/amount");
    const Node counter_ = Find("counter");
    // The diamond flies to this icon, which bounces when it arrives.
    const Node diamondsTopMenu_ = Find("counter/icon");
    const Text diamondsQuantityText_ = Find<Text>("counter/amount");
    CommonClosableWindow& closableVideoPanel_ = Add<CommonClosableWindow>(Find("videoOffer"));
};

class GiftBoxPanelMediator final : public ViewMediator<GiftBoxPanel> {
public:
    static constexpr std::string_view Name = "GiftBoxPanelMediator";
    static constexpr std::string_view Resource = "UIGiftBoxPanel";
    /// Diamonds for the video.
    static constexpr int AddDiamondsReward = 3;

    GiftBoxPanelMediator(Facade& facade, std::shared_ptr<GiftBoxPanel> panel);

    /// The home button stays above the gift box.
    void ShowAndPresentGift(int oldDiamonds, int newDiamonds);

private:
    void OnInitialGiftboxAnimationCompleted();
    void OnWatchVideo();
    void SendChapterEndedCommand();
};
inline constexpr Accessor<GiftBoxPanelMediator> GetGiftBoxPanelMediator;

}  // namespace moonvale
