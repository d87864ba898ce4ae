#pragma once

#include <memory>

#include "platform/Signal.h"
#include "platform/audio/AudioClip.h"

namespace moonvale {

/// A common volume for the sources that play through it.
class AudioMixerGroup {
public:
    /// At this level and below, the group is silent.
    static constexpr float SilentDecibels = -80;

    float decibels() const { return decibels_; }
    void SetDecibels(float decibels);

private:
    friend class AudioSource;
    float gain() const;

    float decibels_ = 0;
    Signal<> changed_;
};

/// Plays one clip at a time. A clip that stays encoded is decoded a little ahead of what is heard, every frame.
class AudioSource {
public:
    explicit AudioSource(std::shared_ptr<AudioMixerGroup> group = nullptr);
    AudioSource(const AudioSource&) = delete;
    AudioSource& operator=(const AudioSource&) = delete;
    ~AudioSource();

    const std::shared_ptr<AudioMixerGroup>& group() const { return group_; }

    /// Stops, and takes another clip or none.
    void SetClip(AudioClipPtr clip);
    void SetLoop(bool loop);
    float volume() const { return volume_; }
    void SetVolume(float volume);

    /// Plays on from the current position.
    void Play();
    void Pause();
    /// Pauses and returns to the start.
    void Stop();
    /// Turns false by itself when a clip that does not loop has run out.
    bool isPlaying() const;

    int timeSamples() const;
    void SetTimeSamples(int sample);
    /// The position in seconds.
    float time() const;

private:
    struct Stream;

    void ApplyGain();
    void ReleaseVoice();
    /// Starts the voice at `cue_`.
    void StartVoice();
    /// Queues what the stream reads next; false once there is nothing more.
    bool Fill(unsigned buffer);
    void Refill();

    std::shared_ptr<AudioMixerGroup> group_;
    Subscription groupChanges_;
    AudioClipPtr clip_;
    float volume_ = 1;
    bool loop_ = false;
    /// Where `Play` starts.
    int cue_ = 0;
    /// The mixer's names for the source and its copy of the clip; zero until the clip is first played.
    unsigned source_ = 0;
    unsigned buffer_ = 0;
    /// For a clip that stays encoded, while it plays.
    std::unique_ptr<Stream> stream_;
};

}  // namespace moonvale
