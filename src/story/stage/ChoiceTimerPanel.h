#pragma once

#include "frame/windows/UIWindow.h"
#include "platform/scene/StillLayers.h"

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
    /// A paused countdown stands still, and does not flash.
    void SetPaused(bool isPaused);
    void Show() const { node.SetActive(true); }
    void Hide() const { node.SetActive(false); }

private:
    void OnEnable() override;
    void Update() override;
    void ShowElapsed(float share) const;
    void Flash(bool isFlashing);

    const Node progressImage_ = Find("progress");
    float duration_ = 0;
    float elapsed_ = 0;
    std::optional<Callback> callback_;
    bool isPaused_ = false;
    bool isFlashing_ = false;
    StillLayers stills_;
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
