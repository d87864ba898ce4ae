#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace moonvale {

/// A sound, mono or stereo. A short one is held decoded; a long one, such as music or a call, stays encoded and is
/// decoded while it plays.
class AudioClip {
public:
    /// A clip longer than this many seconds stays encoded.
    static constexpr int LongestDecoded = 8;

    /// Reads a clip's samples from a position on, the channels interleaved.
    class Reader {
    public:
        virtual ~Reader() = default;
        /// Fills `samples` from the front, in whole frames; gives the frames read, zero at the end.
        virtual int Read(std::span<std::int16_t> samples) = 0;
        virtual void Seek(int frame) = 0;
    };

    /// `data` holds the channels interleaved.
    AudioClip(std::string name, int channels, int frequency, std::vector<std::int16_t> data);

    /// Reads an ogg, wav or mp3 file, on any thread. Empty when the bytes are not such a file.
    static std::shared_ptr<const AudioClip> Decode(std::string name, std::string_view bytes);

    const std::string& name() const { return name_; }
    int channels() const { return channels_; }
    /// Samples per second.
    int frequency() const { return frequency_; }
    /// The length in samples of one channel.
    int samples() const { return samples_; }
    /// The length in seconds.
    float length() const { return static_cast<float>(samples()) / static_cast<float>(frequency_); }
    /// The decoded samples; empty for a clip that stays encoded.
    std::span<const std::int16_t> data() const { return data_; }
    bool isStreamed() const { return !encoded_.empty(); }
    /// A reader from the start. Safe on any thread, and each reader is for one thread.
    std::unique_ptr<Reader> Open() const;

private:
    AudioClip(std::string name, int channels, int frequency, int samples, std::string encoded);

    std::string name_;
    int channels_;
    int frequency_;
    int samples_;
    std::vector<std::int16_t> data_;
    std::string encoded_;
};

/// Clips are shared between packages, players and sources. Empty stands for no clip.
using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace moonvale
