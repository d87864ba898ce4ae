/*
 * Plays clips through OpenAL sources that are created on the first Play. A decoded clip goes into
 * one buffer; a streamed one is read into a queue of buffers, which Refill tops up each time the
 * frame loop signals its late update. While nothing plays, `cue_` holds the position, and
 * StartVoice consumes it; while something plays, the position comes from the mixer. Volume and
 * loop settings are kept here as well, so they can be set before a voice exists and are applied
 * when it is made.
 */
#include "platform/audio/AudioSource.h"

#include <AL/al.h>
#include <AL/alext.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <deque>

#include "platform/async/FrameLoop.h"
#include "platform/audio/AudioOutput.h"

namespace moonvale {

/// A few buffers that take turns: while the mixer plays some, the others are filled with what comes next.
struct AudioSource::Stream {
    static constexpr int BufferCount = 4;
    /// Each buffer holds half a second, so two seconds are always ready however a frame is delayed.
    static constexpr int BuffersPerSecond = 2;

    std::unique_ptr<AudioClip::Reader> reader;
    std::array<ALuint, BufferCount> buffers{};
    /// The frames in each queued buffer, the one that plays first.
    std::deque<int> queued;
    /// The clip's frame at the start of that buffer.
    int queuedFrom = 0;
    // The reader has nothing more to give, though buffers already queued may still be sounding.
    bool isAtEnd = false;
    // True from StartVoice until Pause, or until Refill finds the queue empty.
    bool isRunning = false;
    std::vector<std::int16_t> chunk;
    Subscription frames;
};

void AudioMixerGroup::SetDecibels(float decibels) {
    decibels_ = decibels;
    changed_.Emit();
}

// -20 dB gives a factor of 0.1. At -80 dB the formula would still give 0.0001, so the silent level
// is cut to a true zero.
float AudioMixerGroup::gain() const { return decibels_ <= SilentDecibels ? 0 : std::pow(10.f, decibels_ / 20); }

AudioSource::AudioSource(std::shared_ptr<AudioMixerGroup> group) : group_(std::move(group)) {
    if (group_)
        groupChanges_ = group_->changed_.Connect([this] { ApplyGain(); });
}

AudioSource::~AudioSource() { ReleaseVoice(); }

// The source goes first, because OpenAL refuses to delete a buffer that a source still uses.
// `stream_` is reset last, since it holds the buffer names.
void AudioSource::ReleaseVoice() {
    if (!source_)
        return;
    alDeleteSources(1, &source_);
    if (stream_)
        alDeleteBuffers(Stream::BufferCount, stream_->buffers.data());
    else
        alDeleteBuffers(1, &buffer_);
    source_ = buffer_ = 0;
    stream_.reset();
}

void AudioSource::SetClip(AudioClipPtr clip) {
    // This has to come before the clip is replaced: a stream's reader refers to the old clip's
    // bytes.
    ReleaseVoice();
    clip_ = std::move(clip);
    cue_ = 0;
}

void AudioSource::SetLoop(bool loop) {
    loop_ = loop;
    // A stream loops by reading on from the start.
    if (source_ && !stream_)
        alSourcei(source_, AL_LOOPING, loop_ ? AL_TRUE : AL_FALSE);
}

void AudioSource::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.f, 1.f);
    ApplyGain();
}

// Does nothing without a voice; Play calls it again once there is one. A volume of 0.5 in a group
// at -20 dB gives a gain of 0.05.
void AudioSource::ApplyGain() {
    if (source_)
        alSourcef(source_, AL_GAIN, volume_ * (group_ ? group_->gain() : 1));
}

// The voice is built once per clip and used again after a pause. The output is opened last of the
// checks, so a call without a clip does not open it.
void AudioSource::Play() {
    if (!clip_ || isPlaying() || !AudioOutput::Open())
        return;
    if (!source_) {
        alGenSources(1, &source_);
        alSourcei(source_, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
        if (clip_->isStreamed()) {
            stream_ = std::make_unique<Stream>();
            stream_->reader = clip_->Open();
            // Room for half a second: at 44100 Hz in stereo, 22050 frames or 44100 samples.
            stream_->chunk.resize(static_cast<std::size_t>(clip_->frequency() / Stream::BuffersPerSecond) *
                                  clip_->channels());
            alGenBuffers(Stream::BufferCount, stream_->buffers.data());
        } else {
            alGenBuffers(1, &buffer_);
            alBufferData(buffer_, clip_->channels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, clip_->data().data(),
                         static_cast<ALsizei>(clip_->data().size_bytes()), clip_->frequency());
            alSourcei(source_, AL_BUFFER, static_cast<ALint>(buffer_));
        }
        SetLoop(loop_);
        ApplyGain();
    }
    StartVoice();
}

void AudioSource::StartVoice() {
    // Taking the cue leaves 0 behind, so a clip that runs out by itself reports position 0 and
    // starts from the beginning next time.
    const int cue = std::exchange(cue_, 0);
    if (!stream_) {
        alSourcei(source_, AL_SAMPLE_OFFSET, cue);
        alSourcePlay(source_);
        return;
    }
    // Buffers can be detached only from a source that is not playing, and refilled only once
    // detached. Setting the buffer to 0 empties the whole queue.
    alSourceStop(source_);
    alSourcei(source_, AL_BUFFER, 0);
    stream_->queued.clear();
    stream_->reader->Seek(cue);
    stream_->queuedFrom = cue;
    // Cleared before the buffers are filled, since Fill reads nothing while it is set.
    stream_->isAtEnd = false;
    stream_->isRunning = true;
    for (const ALuint buffer : stream_->buffers)
        Fill(buffer);
    alSourcePlay(source_);
    stream_->frames = FrameLoop::lateUpdated().Connect([this] { Refill(); });
}

// Reads until the buffer is full, going back to the start when a loop meets the end. With room for
// 22050 frames and 10000 left in the clip, it reads 10000, rewinds and reads 12050 more, so the
// loop has no gap. `hasRewound` ends the search when even the start yields nothing.
bool AudioSource::Fill(unsigned buffer) {
    auto& stream = *stream_;
    const int channels = clip_->channels();
    const int capacity = static_cast<int>(stream.chunk.size()) / channels;
    int frames = 0;
    bool hasRewound = false;
    while (frames < capacity && !stream.isAtEnd) {
        const int read =
            stream.reader->Read(std::span(stream.chunk).subspan(static_cast<std::size_t>(frames) * channels));
        frames += read;
        if (read > 0) {
            hasRewound = false;
        } else if (loop_ && !hasRewound) {
            stream.reader->Seek(0);
            hasRewound = true;
        } else {
            stream.isAtEnd = true;
        }
    }
    if (frames == 0)
        return false;
    alBufferData(buffer, channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, stream.chunk.data(),
                 static_cast<ALsizei>(frames * channels * sizeof(std::int16_t)), clip_->frequency());
    alSourceQueueBuffers(source_, 1, &buffer);
    // Kept in step with the mixer's own queue, as Refill takes one entry from each.
    stream.queued.push_back(frames);
    return true;
}

void AudioSource::Refill() {
    auto& stream = *stream_;
    ALint processed = 0;
    alGetSourcei(source_, AL_BUFFERS_PROCESSED, &processed);
    for (; processed > 0 && !stream.queued.empty(); --processed) {
        ALuint buffer = 0;
        alSourceUnqueueBuffers(source_, 1, &buffer);
        // The start moves on by the buffer just played and wraps with the loop: in a clip of
        // 500000 frames, 490000 + 22050 becomes 12050.
        stream.queuedFrom = (stream.queuedFrom + stream.queued.front()) % std::max(clip_->samples(), 1);
        stream.queued.pop_front();
        Fill(buffer);
    }
    ALint state = AL_STOPPED;
    alGetSourcei(source_, AL_SOURCE_STATE, &state);
    // A frame that came too late let the mixer run dry: it goes on with what is ready now.
    if (state != AL_PLAYING && !stream.queued.empty() && !stream.isAtEnd)
        alSourcePlay(source_);
    if (stream.queued.empty())
        stream.isRunning = false;
}

void AudioSource::Pause() {
    // Read before the rewind, which loses the mixer's offset. When nothing plays this gives back
    // `cue_`, so pausing twice keeps the position.
    cue_ = timeSamples();
    if (source_)
        alSourceRewind(source_);
    if (stream_) {
        stream_->isRunning = false;
        stream_->frames = {};
    }
}

void AudioSource::Stop() {
    Pause();
    cue_ = 0;
}

bool AudioSource::isPlaying() const {
    ALint state = AL_STOPPED;
    if (source_)
        alGetSourcei(source_, AL_SOURCE_STATE, &state);
    // A stream that ran dry still has more to play.
    return state == AL_PLAYING || (stream_ && stream_->isRunning && !stream_->isAtEnd);
}

int AudioSource::timeSamples() const {
    if (!isPlaying())
        return cue_;
    ALint sample = 0;
    // For a queue the mixer counts from the start of the first buffer still queued, hence the
    // addition of `queuedFrom` below.
    alGetSourcei(source_, AL_SAMPLE_OFFSET, &sample);
    return stream_ ? (stream_->queuedFrom + sample) % std::max(clip_->samples(), 1) : sample;
}

void AudioSource::SetTimeSamples(int sample) {
    sample = std::clamp(sample, 0, clip_ ? std::max(clip_->samples() - 1, 0) : 0);
    if (!isPlaying()) {
        cue_ = sample;
    } else if (stream_) {
        // The queued buffers hold sound from the old position, so the stream is started anew from
        // the cue.
        cue_ = sample;
        StartVoice();
    } else {
        alSourcei(source_, AL_SAMPLE_OFFSET, sample);
    }
}

float AudioSource::time() const {
    return clip_ ? static_cast<float>(timeSamples()) / static_cast<float>(clip_->frequency()) : 0;
}

}  // namespace moonvale
