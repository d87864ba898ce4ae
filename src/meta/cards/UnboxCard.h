#pragma once

#include "frame/windows/widgets/Widgets.h"
#include "platform/tween/Tween.h"

namespace moonvale {

/// Reveals a card that has just been bought: sparks first, then the picture dissolving in.
class UnboxCard final : public Component {
public:
    static constexpr float startCutOff = 0.3f;
    static constexpr float stepCutOff = 0.03f;
    static constexpr float speedCutoff = 0.1f;
    static constexpr float endCutoff = 0.9f;
    static constexpr float disableMaskingDelay = 0.5f;
    static constexpr float showPhotoDelay = 1;

    using Component::Component;

    void SetOpened(bool animate) { animate ? StartUnbox() : ShowAtRest(true); }
    void SetClosed() { ShowAtRest(false); }
    void StopUnbox() const { routine_.Stop(); }

private:
    void StartUnbox();
    Routine Unbox();
    void ShowAtRest(bool isOpen) const;
    void SetMask(float cutOff) const { mask_.SetPropertyValue(cutOff); }

    const ParticlesHelper particle_ = Find<ParticlesHelper>("particle");
    const Node cardImage_ = Find("cardImage");
    UIShaderPropertyModifier& mask_ = Add<UIShaderPropertyModifier>(cardImage_, "cutOff");
    Routine routine_;
};

/// Wobbles a closed card now and then, to invite the player to open it.
class CardUnboxOffer final : public Component {
public:
    static constexpr float amplituda = 10;
    static constexpr float rotationSpeed = 0.1f;
    static constexpr float startDelay = 1;
    static constexpr float duration = 4;

    using Component::Component;

private:
    void OnEnable() override;
    void OnDisable() override;

    Tween sequence_;
};

}  // namespace moonvale
