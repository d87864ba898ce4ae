#include "platform/audio/AudioSource.h"

#include <AL/al.h>
#include <AL/alext.h>

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioOutput.h"

namespace moonvale {

void AudioMixerGroup::SetDecibels(float decibels) {
    decibels_ = decibels;
    changed_.Emit();
}

float AudioMixerGroup::gain() const { return decibels_ <= SilentDecibels ? 0 : std::pow(10.f, decibels_ / 20); }

AudioSource::AudioSource(std::shared_ptr<AudioMixerGroup> group) : group_(std::move(group)) {
    if (group_)
        groupChanges_ = group_->changed_.Connect([this] { ApplyGain(); });
}

AudioSource::~AudioSource() { ReleaseVoice(); }

void AudioSource::ReleaseVoice() {
    if (!source_)
        return;
    alDeleteSources(1, &source_);
    alDeleteBuffers(1, &buffer_);
    source_ = buffer_ = 0;
}

void AudioSource::SetClip(AudioClipPtr clip) {
    ReleaseVoice();
    clip_ = std::move(clip);
    cue_ = 0;
}

void AudioSource::SetLoop(bool loop) {
    loop_ = loop;
    if (source_)
        alSourcei(source_, AL_LOOPING, loop_ ? AL_TRUE : AL_FALSE);
}

void AudioSource::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.f, 1.f);
    ApplyGain();
}

void AudioSource::ApplyGain() {
    if (source_)
        alSourcef(source_, AL_GAIN, volume_ * (group_ ? group_->gain() : 1));
}

void AudioSource::Play() {
    if (!clip_ || isPlaying() || !AudioOutput::Open())
        return;
    if (!source_) {
        alGenBuffers(1, &buffer_);
        alBufferData(buffer_, clip_->channels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, clip_->data().data(),
                     static_cast<ALsizei>(clip_->data().size_bytes()), clip_->frequency());
        alGenSources(1, &source_);
        alSourcei(source_, AL_BUFFER, static_cast<ALint>(buffer_));
        alSourcei(source_, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
        SetLoop(loop_);
        ApplyGain();
    }
    alSourcei(source_, AL_SAMPLE_OFFSET, std::exchange(cue_, 0));
    alSourcePlay(source_);
}

void AudioSource::Pause() {
    cue_ = timeSamples();
    if (source_)
        alSourceRewind(source_);
}

void AudioSource::Stop() {
    Pause();
    cue_ = 0;
}

bool AudioSource::isPlaying() const {
    ALint state = AL_STOPPED;
    if (source_)
        alGetSourcei(source_, AL_SOURCE_STATE, &state);
    return state == AL_PLAYING;
}

int AudioSource::timeSamples() const {
    ALint sample = cue_;
    if (isPlaying())
        alGetSourcei(source_, AL_SAMPLE_OFFSET, &sample);
    return sample;
}

void AudioSource::SetTimeSamples(int sample) {
    sample = std::clamp(sample, 0, clip_ ? std::max(clip_->samples() - 1, 0) : 0);
    if (isPlaying())
        alSourcei(source_, AL_SAMPLE_OFFSET, sample);
    else
        cue_ = sample;
}

float AudioSource::time() const {
    return clip_ ? static_cast<float>(timeSamples()) / static_cast<float>(clip_->frequency()) : 0;
}

}  // namespace moonvale
