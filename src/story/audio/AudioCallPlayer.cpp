/*
 * Turns taps and drags into play, pause, repeat and progress events, and draws the state and time
 * it is told. Changes of position meet in SetProgress, which clamps them and redraws the time
 * line. Moves by the player emit changeProgressEvent, while times set from outside do not, so
 * playback reports don't come back as seeks. The total time has to be set before a position means
 * anything.
 */
#include "story/audio/AudioCallPlayer.h"

#include <fmt/format.h>

#include "frame/common/CommonExtensions.h"

namespace moonvale {
namespace {

constexpr float JumpSeconds = 10;
/// Of a jump button that has nowhere to go.
constexpr float DimAlpha = 0.2f;

// Fractions of a second are cut off, so 125.9 gives "02:05".
std::string TimeText(float time) {
    const auto seconds = static_cast<int>(time);
    return fmt::format("{:02}:{:02}", seconds / 60 % 60, seconds % 60);
}

}  // namespace

AudioCallPlayer::AudioCallPlayer(Node node) : Component(std::move(node)) {
    Listen(mainButton_.clicked(), [this] { OnMainButton(); });
    Listen(tenSecondsBackButton_.clicked(), [this] { Jump(-JumpSeconds); });
    Listen(tenSecondsForwardButton_.clicked(), [this] { Jump(JumpSeconds); });
    Listen(timeLine_.pressed(), [this](Vec2 point) { OnPointerDown(point); });
    Listen(timeLine_.dragged(), [this](Vec2 point) { FollowPointer(point); });
    Listen(timeLine_.released(), [this](Vec2) { OnPointerUp(); });
}

void AudioCallPlayer::SetState(State state) {
    currentState_ = state;
    Find("pauseIcon").SetActive(state == State::Play);
    Find("playIcon").SetActive(state == State::Pause);
    Find("repeatIcon").SetActive(state == State::Completed);
    tenSecondsForwardButton_.SetAlpha(state == State::Completed ? DimAlpha : 1);
}

void AudioCallPlayer::OnMainButton() {
    // Copied before the event goes out, because a handler may change the state, and the next state
    // must follow from the one that was tapped.
    const State state = currentState_;
    (state == State::Completed ? repeatEvent : state == State::Pause ? playEvent : pauseEvent).Emit();
    SetState(state == State::Play ? State::Pause : State::Play);
}

void AudioCallPlayer::Jump(float seconds) {
    // May leave the range for a moment; SetProgress brings it back. At 4 of 60 seconds, ten back
    // gives -6, which ends as 0.
    currentTime_ += seconds;
    SetProgressByCurrentTime(true);
}

void AudioCallPlayer::SetTotalTime(float time) {
    totalTime_ = time;
    totalTimeText_.SetText(TimeText(time));
}

void AudioCallPlayer::SetCurrentTime(float time) {
    currentTime_ = time;
    SetProgressByCurrentTime(false);
}

void AudioCallPlayer::SetProgressByCurrentTime(bool withEvent) {
    // Without a total time the position is 0, which avoids a division by zero.
    SetProgress(totalTime_ > 0 ? currentTime_ / totalTime_ : 0, withEvent);
}

void AudioCallPlayer::SetProgress(float progress, bool withEvent) {
    progress = std::clamp(progress, 0.f, 1.f);
    currentTime_ = totalTime_ * progress;
    tenSecondsBackButton_.SetAlpha(Approximately(progress, 0) ? DimAlpha : 1);
    currentTimeText_.SetText(TimeText(currentTime_));
    progressLine_.SetWidth(std::trunc(timeLine_.size().x * progress));
    if (withEvent)
        changeProgressEvent.Emit(progress);
}

void AudioCallPlayer::OnPointerDown(Vec2 point) {
    // Only the event is sent and the state is left alone here, so the flag is what remembers to
    // resume on release.
    playOnDragEnd_ = currentState_ == State::Play;
    if (playOnDragEnd_)
        pauseEvent.Emit();
    FollowPointer(point);
}

void AudioCallPlayer::FollowPointer(Vec2 point) {
    SetProgress(timeLine_.WorldToLocal(point).x / timeLine_.size().x + 0.5f, true);
}

void AudioCallPlayer::OnPointerUp() {
    // The flag is cleared whatever happens, but a drag that ended in completion does not resume.
    if (std::exchange(playOnDragEnd_, false) && currentState_ != State::Completed)
        playEvent.Emit();
}

void AudioCallPlayer::SetIsCompleted(bool isCompleted) {
    if ((currentState_ == State::Completed) == isCompleted)
        return;
    // Leaving completion during a drag that began while playing returns to Play, otherwise to
    // Pause.
    SetState(isCompleted ? State::Completed : playOnDragEnd_ ? State::Play : State::Pause);
    if (isCompleted)
        SetProgress(1, false);
}

}  // namespace moonvale
