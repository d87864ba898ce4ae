#pragma once

#include <map>
#include <optional>
#include <string>

#include "platform/async/RoutineRunner.h"
#include "platform/audio/AudioSource.h"

namespace moonvale {

struct SoundSettings {
    /// Seconds for a full swing of the volume.
    float musicFadeDuration = 0.6f;
};

/// Plays one of its named clips at a time, and changes between them with a fade. It starts silent.
class AudioSourcePlayer final : public Owner {
public:
    static constexpr std::string_view LogChannel = "AudioSourcePlayer";
    /// Seconds for a full swing; without a value, the settings decide.
    using Duration = std::optional<float>;

    explicit AudioSourcePlayer(std::shared_ptr<AudioMixerGroup> group = nullptr);
    void Init(RoutineRunner& runner) { routineRunner_ = &runner; }

    /// Of two clips with one name, the first stays.
    void AddAudioClip(AudioClipPtr clip);
    /// Ignores letter case. A name without a clip is logged.
    AudioClipPtr GetClipByName(std::string_view name) const;
    /// Forgets the named clips.
    void Clear() { audioClipByName_.clear(); }

    Task<> ChangeClip(std::string newClipName, Duration fadeOutDuration, Duration fadeInDuration, bool loop);
    void Play();
    void Resume() { Play(); }
    void Pause();
    void Repeat();
    void Stop();
    Task<> StopAndClear(bool fadeOut);

    /// While a clip change fades out, this sets the volume that the coming clip fades in to.
    void FadeToTargetVolume(float targetVolume, Duration duration);
    /// There is only one fade: a request during it changes its target, but not its speed.
    Task<> FadeToTargetVolumeAsync(float targetVolume, Duration duration);

    /// Moves to a share of the clip, from 0 to 1.
    void SetCurrentClipProgress(float value);
    void SetIsCompleted(bool value);
    bool IsCompleted() const { return isCompleted_; }
    float CurrentClipTotalTime() const { return currentClip_ ? currentClip_->length() : 0; }
    int MaxTimeSamples() const { return currentClip_ ? currentClip_->samples() - 1 : 0; }
    const AudioClipPtr& currentClip() const { return currentClip_; }
    const AudioSource& audioSource() const { return audioSource_; }

    /// The position in seconds, on every frame of playing.
    Signal<float> changeCurrentTimeEvent;
    Signal<bool> changeIsCompletedEvent;
    Signal<> audioHasReachedTheEndEvent;

private:
    void SetIsPlaying(bool value);
    Task<> FadeAsync(Duration duration);
    Routine RefreshCurrentTime();

    SoundSettings settings_;
    AudioSource audioSource_;
    AudioClipPtr currentClip_;
    std::map<std::string, AudioClipPtr> audioClipByName_;
    RoutineRunner* routineRunner_ = nullptr;
    Routine refreshCurrentTimeRoutine_;
    bool isPlaying_ = false;
    bool isCompleted_ = false;
    Task<> fadeAsyncTask_;
    float fadeTargetVolume_ = 0;
    bool previousClipFadingOutIsInProgress_ = false;
    float nextClipTargetVolume_ = 1;
};

}  // namespace moonvale
