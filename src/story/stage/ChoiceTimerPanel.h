#pragma once

#include "frame/windows/UIWindow.h"

namespace moonvale {

/// The ring that runs out above a timed choice. It turns from green to red, and flashes towards the end.
class ChoiceTimerPanel final : public Component {
public:
    static constexpr float FlashingDuration = 4;
    static constexpr float SingleFlashDuration = 0.7f;

    using Component::Component;

    void PrepareAnimation() const;
    /// `callback` runs when the time is up.
    void StartAnimation(float duration, Callback callback);
    void InterruptAnimation();
    void Show() const { node.SetActive(true); }
    void Hide() const { node.SetActive(false); }

private:
    void OnEnable() override;
    void ShowElapsed(float share) const;

    const Node progressImage_ = Find("progress");
};

/// A plainer countdown for a `CountdownRing`, which pulses through the second half of its time.
class TimerAnimation final : public Component {
public:
    explicit TimerAnimation(Node node);

    void Start(float time);
    void Stop();

private:
    const Node timer_ = Find("progress");
};

}  // namespace moonvale
