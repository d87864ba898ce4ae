/*
 * Keeps clips under lowercase names and plays one through a single audio source. ChangeClip fades
 * the old clip out, swaps it, starts the new one and fades that in, with all fades sharing one
 * task and one target volume. SetIsPlaying starts and stops a per-frame routine that reports the
 * position and notices the end. Init must supply the runner before anything plays.
 */
#include "story/audio/AudioSourcePlayer.h"

#include <fmt/format.h>

#include <cmath>

#include "frame/common/StringExtensions.h"
#include "frame/common/Tolva.h"
#include "platform/async/FrameLoop.h"

namespace moonvale {

AudioSourcePlayer::AudioSourcePlayer(std::shared_ptr<AudioMixerGroup> group) : audioSource_(std::move(group)) {
    audioSource_.SetVolume(0);
}

void AudioSourcePlayer::AddAudioClip(AudioClipPtr clip) {
    if (clip)
        audioClipByName_.try_emplace(ToLower(clip->name()), clip);
    else
        Tolva::LogError("Audio clip is empty", LogChannel);
}

AudioClipPtr AudioSourcePlayer::GetClipByName(std::string_view name) const {
    if (name.empty()) {
        Tolva::LogError("Audio clip name is null or empty", LogChannel);
        return nullptr;
    }
    if (const auto found = audioClipByName_.find(ToLower(name)); found != audioClipByName_.end())
        return found->second;
    Tolva::LogError(fmt::format("Audio clip with the name «{}» is not found", name), LogChannel);
    return nullptr;
}

Task<> AudioSourcePlayer::ChangeClip(std::string newClipName, Duration fadeOutDuration, Duration fadeInDuration,
                                     bool loop) {
    const AudioClipPtr clip = GetClipByName(newClipName);
    // Checked before anything is touched, so an unknown name leaves the current clip playing.
    if (!clip)
        co_return;

    nextClipTargetVolume_ = 1;
    // An empty duration is not equal to 0, so it takes the fading branch with the duration from
    // the settings.
    if (fadeOutDuration == 0.f) {
        audioSource_.SetVolume(0);
    } else {
        // While this is set, FadeToTargetVolume stores its volume for the coming clip instead of
        // disturbing the fade-out.
        previousClipFadingOutIsInProgress_ = true;
        co_await FadeToTargetVolumeAsync(0, fadeOutDuration);
        previousClipFadingOutIsInProgress_ = false;
    }

    // Without this, Play inside Repeat would return early and the new clip would not start.
    SetIsPlaying(false);
    currentClip_ = clip;
    audioSource_.SetClip(clip);
    audioSource_.SetLoop(loop);
    Repeat();

    if (fadeInDuration == 0.f) {
        // A fade that is still running must not carry the new clip to its old target.
        fadeTargetVolume_ = nextClipTargetVolume_;
        audioSource_.SetVolume(nextClipTargetVolume_);
    } else {
        co_await FadeToTargetVolumeAsync(nextClipTargetVolume_, fadeInDuration);
    }
}

void AudioSourcePlayer::Play() {
    if (isPlaying_)
        return;
    audioSource_.Play();
    SetIsPlaying(true);
}

void AudioSourcePlayer::Pause() {
    if (!isPlaying_)
        return;
    // Comes before the source is paused: the refresh routine takes a silent source for the end of
    // the clip, so it must be stopped first.
    SetIsPlaying(false);
    audioSource_.Pause();
}

void AudioSourcePlayer::Repeat() {
    // Seeking to the start also clears the completed flag.
    SetCurrentClipProgress(0);
    Play();
}

void AudioSourcePlayer::Stop() {
    SetIsPlaying(false);
    currentClip_ = nullptr;
    audioSource_.SetClip(nullptr);
}

Task<> AudioSourcePlayer::StopAndClear(bool fadeOut) {
    if (fadeOut)
        co_await FadeToTargetVolumeAsync(0, std::nullopt);
    Stop();
    Clear();
}

void AudioSourcePlayer::FadeToTargetVolume(float targetVolume, Duration duration) {
    if (previousClipFadingOutIsInProgress_)
        nextClipTargetVolume_ = targetVolume;
    else
        FadeToTargetVolumeAsync(targetVolume, duration);
}

Task<> AudioSourcePlayer::FadeToTargetVolumeAsync(float targetVolume, Duration duration) {
    fadeTargetVolume_ = std::clamp(targetVolume, 0.f, 1.f);
    // Already at the target: the volume is set exactly and no new fade is started.
    if (std::abs(audioSource_.volume() - fadeTargetVolume_) < 1e-6f) {
        audioSource_.SetVolume(fadeTargetVolume_);
        return {};
    }
    // A running fade reads the target on each frame, so it turns towards the new one and its task
    // is shared by the callers.
    if (fadeAsyncTask_.done())
        fadeAsyncTask_ = FadeAsync(duration);
    return fadeAsyncTask_;
}

Task<> AudioSourcePlayer::FadeAsync(Duration duration) {
    const float fullSwing = duration.value_or(settings_.musicFadeDuration);
    do {
        co_await NextFrame();
        // The step depends on the full range, not on the distance: at 0.6 seconds, going from 0.5
        // to 0 takes 0.3. A duration of 0 covers the range in one step.
        const float step = fullSwing > 0 ? FrameLoop::deltaTime() / fullSwing : 1;
        const float volume = audioSource_.volume();
        // The last step yields the target itself, which is why the loop can compare for equality.
        audioSource_.SetVolume(std::clamp(fadeTargetVolume_, volume - step, volume + step));
    } while (audioSource_.volume() != fadeTargetVolume_);
}

void AudioSourcePlayer::SetCurrentClipProgress(float value) {
    if (!currentClip_)
        return;
    // Worked out in double, as float cannot hold every large sample number. With 1000 samples, 0.5
    // gives 500, while 1 gives 1000, past the last index 999, and so counts as completed.
    const auto sample = static_cast<int>(std::floor(currentClip_->samples() * static_cast<double>(value)));
    if (sample < MaxTimeSamples())
        audioSource_.SetTimeSamples(sample);
    SetIsCompleted(sample >= MaxTimeSamples());
}

void AudioSourcePlayer::SetIsCompleted(bool value) {
    if (std::exchange(isCompleted_, value) == value)
        return;
    if (value) {
        SetIsPlaying(false);
        audioSource_.SetTimeSamples(MaxTimeSamples());
    }
    changeIsCompletedEvent.Emit(value);
}

void AudioSourcePlayer::SetIsPlaying(bool value) {
    if (std::exchange(isPlaying_, value) == value)
        return;
    // The old routine is stopped before another starts, so positions are not reported twice.
    refreshCurrentTimeRoutine_.Stop();
    if (value)
        refreshCurrentTimeRoutine_ = routineRunner_->StartRoutine(RefreshCurrentTime());
}

Routine AudioSourcePlayer::RefreshCurrentTime() {
    // Pause and Stop end this routine before they touch the source, so leaving the loop means that
    // the clip ran out.
    for (co_await NextFrame(); audioSource_.isPlaying(); co_await NextFrame())
        changeCurrentTimeEvent.Emit(audioSource_.time());
    SetIsCompleted(true);
    audioHasReachedTheEndEvent.Emit();
}

}  // namespace moonvale
