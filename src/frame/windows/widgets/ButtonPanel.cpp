/*
 * Slides a button between its own place and a hiding place, and switches nodes on and off around
 * that movement. Slide() only moves the button; the SetPanelActive() variants decide what is
 * active and when.
 */
#include "frame/windows/widgets/ButtonPanel.h"

#include "platform/tween/Tweens.h"

namespace moonvale {

Tween& ButtonPanel::Slide(bool isActive, bool shouldTween) {
    constexpr float MoveDuration = 0.3f;
    // Finishing the old slide before a new one starts keeps a late completion from switching off
    // what is being shown now.
    tween_.Complete();
    const Vec2 in;
    // Position minus offset is the button's resting place, wherever it is at the moment: at 70
    // with offset -30 it rests at 100, so a marker at -50 gives an offset of -150.
    const Vec2 out = buttonOutPosition_.position() - (button.position() - button.offset());
    if (shouldTween) {
        button.SetOffset(isActive ? out : in);
        tween_ = tween::Offset(button, isActive ? in : out, MoveDuration);
    } else {
        button.SetOffset(isActive ? in : out);
    }
    return tween_;
}

void ButtonPanel::SetPanelActive(bool isActive, bool shouldTween) {
    const auto setActive = [this](bool active) {
        button.SetActive(active);
        node.SetActive(active);
    };
    Tween& slide = Slide(isActive, shouldTween);
    // A sliding exit keeps everything active until the slide ends, or the movement would not be
    // seen.
    if (isActive || !shouldTween)
        setActive(isActive);
    else
        slide.OnComplete([setActive] { setActive(false); });
}

void StoryButtonPanel::SetPanelActive(bool isActive, bool shouldTween) {
    if (isActive)
        node.SetActive(true);
    Tween& slide = Slide(isActive, shouldTween);
    if (!shouldTween)
        return;
    if (isActive)
        button.SetActive(true);
    else
        slide.OnComplete([this] { button.SetActive(false); });
}

void ButtonPanelWithCounter::SetPanelActive(bool isActive, bool shouldTween) {
    ButtonPanel::SetPanelActive(isActive, shouldTween);
    UpdateCounter();
}

void ButtonPanelWithCounter::SetCounterValue(int value) const {
    // Zero and negative values hide the badge.
    counter_.SetActive(value > 0);
    counterText_.SetText(std::to_string(value));
}

}  // namespace moonvale
