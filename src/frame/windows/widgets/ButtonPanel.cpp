#include "frame/windows/widgets/ButtonPanel.h"

#include "platform/tween/Tweens.h"

namespace moonvale {

void ButtonPanel::SetPanelActive(bool isActive, bool shouldTween) {
    constexpr float MoveDuration = 0.3f;
    tween_.Complete();
    const Vec2 in;
    const Vec2 out = buttonOutPosition_.position() - (button.position() - button.offset());
    const auto setActive = [this](bool active) {
        button.SetActive(active);
        node.SetActive(active);
    };
    if (!shouldTween) {
        setActive(isActive);
        return button.SetOffset(isActive ? in : out);
    }
    button.SetOffset(isActive ? out : in);
    tween_ = tween::Offset(button, isActive ? in : out, MoveDuration);
    if (isActive)
        setActive(true);
    else
        tween_.OnComplete([setActive] { setActive(false); });
}

void ButtonPanelWithCounter::SetPanelActive(bool isActive, bool shouldTween) {
    ButtonPanel::SetPanelActive(isActive, shouldTween);
    UpdateCounter();
}

void ButtonPanelWithCounter::SetCounterValue(int value) const {
    counter_.SetActive(value > 0);
    counterText_.SetText(std::to_string(value));
}

}  // namespace moonvale
