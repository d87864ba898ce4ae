#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace moonvale {

/// A decoded sound, mono or stereo.
class AudioClip {
public:
    /// `data` holds the channels interleaved.
    AudioClip(std::string name, int channels, int frequency, std::vector<std::int16_t> data);

    /// Decodes an ogg, wav or mp3 file, on any thread. Empty when the bytes are not such a file.
    static std::shared_ptr<const AudioClip> Decode(std::string name, std::string_view bytes);

    const std::string& name() const { return name_; }
    int channels() const { return channels_; }
    /// Samples per second.
    int frequency() const { return frequency_; }
    /// The length in samples of one channel.
    int samples() const { return static_cast<int>(data_.size()) / channels_; }
    /// The length in seconds.
    float length() const { return static_cast<float>(samples()) / static_cast<float>(frequency_); }
    std::span<const std::int16_t> data() const { return data_; }

private:
    std::string name_;
    int channels_;
    int frequency_;
    std::vector<std::int16_t> data_;
};

/// Clips are shared between packages, players and sources. Empty stands for no clip.
using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace moonvale
