/*
 * Declares a window that owns one pool of icons for diamonds and one for keys, and the mediator
 * that brings it to the front. Both ways of showing a reward end in the same method and differ
 * only in the pool they hand it.
 */
#pragma once

#include "frame/windows/TemplatePool.h"
#include "frame/windows/UIWindow.h"

namespace moonvale {

/// Diamonds or keys that burst out of a choice and fly off the screen. Whoever shows them also grants them.
class RandomRewardAnimationWindow final : public UIWindow {
public:
    explicit RandomRewardAnimationWindow(Node node);

    /// `startPosition` is on the canvas.
    void ShowDiamondsReceived(Vec2 startPosition, int diamonds) {
        ShowSomethingReceived(startPosition, diamonds, diamondsPool_);
    }
    void ShowKeysReceived(Vec2 startPosition, int keys) { ShowSomethingReceived(startPosition, keys, keysPool_); }
    // Stops the flights at once and takes back the icons of both pools.
    void DisableAllTemplates();

private:
    void ShowSomethingReceived(Vec2 startPosition, int quantity, TemplatePool<>& pool);
    void Fly(const Node& icon, Vec2 start, Vec2 offset, int index);

    // The icons pause here, still spread out, on their way to `endPosition_`.
    const Node intermediatePosition_ = Find("intermediatePosition");
    const Node endPosition_ = Find("endPosition");
    TemplatePool<> diamondsPool_{"RewardIcon", node, 10};
    TemplatePool<> keysPool_{"RewardIcon", node, 5};
};

class RandomRewardAnimationWindowMediator final : public ViewMediator<RandomRewardAnimationWindow> {
public:
    static constexpr std::string_view Name = "RandomRewardAnimationWindowMediator";
    static constexpr std::string_view Resource = "UIRandomRewardWindow";

    RandomRewardAnimationWindowMediator(Facade& facade, std::shared_ptr<RandomRewardAnimationWindow> window)
        : ViewMediator(facade, Name, std::move(window)) {}

    // The methods that show a reward activate icons but not the window itself, which is done here.
    void PutOnTopAndSetActive() const {
        view->PutOnTop();
        view->node.SetActive(true);
    }
};
inline constexpr Accessor<RandomRewardAnimationWindowMediator> GetRandomRewardAnimationWindowMediator;

}  // namespace moonvale
