#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Widgets.h"

namespace moonvale {

/// The controls of a recorded call: play and pause, ten seconds either way, and a time line to drag. It plays nothing
/// itself. Times are seconds.
class AudioCallPlayer final : public Component {
public:
    enum class State { Play, Pause, Completed };

    explicit AudioCallPlayer(Node node);

    void SetState(State state);
    void SetTotalTime(float time);
    void SetCurrentTime(float time);
    void SetIsCompleted(bool isCompleted);
    State state() const { return currentState_; }
    float totalSeconds() const { return totalTime_; }

    /// The player has moved to this share of the call, from 0 to 1.
    Signal<float> changeProgressEvent;
    Signal<> playEvent;
    Signal<> pauseEvent;
    Signal<> repeatEvent;

private:
    void OnMainButton();
    void Jump(float seconds);
    void SetProgressByCurrentTime(bool withEvent);
    void SetProgress(float progress, bool withEvent);
    void OnPointerDown(Vec2 point);
    void FollowPointer(Vec2 point);
    void OnPointerUp();

    const Text currentTimeText_ = Find<Text>("currentTime");
    const Text totalTimeText_ = Find<Text>("totalTime");
    const Button timeLine_ = Find<Button>("timeLine");
    const Node progressLine_ = Find("progressLine");
    const Button mainButton_ = Find<Button>("main");
    const Button tenSecondsBackButton_ = Find<Button>("tenBack");
    const Button tenSecondsForwardButton_ = Find<Button>("tenForward");
    State currentState_ = State::Play;
    float currentTime_ = 0;
    float totalTime_ = 0;
    /// A drag that began while the call played is under way.
    bool playOnDragEnd_ = false;
};

}  // namespace moonvale
