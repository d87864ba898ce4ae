#pragma once

#include "frame/windows/UIWindow.h"
#include "platform/tween/Tween.h"

namespace moonvale {

/// Shows and hides a `RingNotice`: a ring draws itself around an icon, and a text unrolls beside it.
class RingPopup final : public Component {
public:
    static constexpr float animationsDuration = 1.05F;
    static constexpr float visibilityDuration = 5;
    /// The ring's outer radius and its width, as parts of the medallion's size.
    static constexpr float ringRadius = 0.5F;
    static constexpr float ringThickness = 0.05F;

    explicit RingPopup(Node node);

    /// What is showing leaves first. `icon` names a built-in drawing.
    void Show(std::string icon, std::string text, bool hideAutomatically);
    void Hide();

    /// False from the moment it starts to leave.
    bool visible() const { return visible_; }

private:
    void SetTextAndStartAnimations(std::string_view icon, std::string_view text, bool hideAutomatically);
    void StartShowAnimation();

    const Node medallion_ = Find("medallion");
    const Node ring_ = Find("ring");
    const Node ripple_ = Find("ripple");
    const Node banner_ = Find("banner");
    const Text text_ = Find<Text>("text");
    bool visible_ = false;
    Tween animation_;
    Tween timer_;
};

}  // namespace moonvale
