#include "platform/audio/AudioClip.h"

#include <sndfile.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

namespace moonvale {
namespace {

/// Lets the decoder read from memory.
struct MemoryFile {
    std::string_view bytes;
    sf_count_t position = 0;

    static MemoryFile& Of(void* file) { return *static_cast<MemoryFile*>(file); }
    static sf_count_t Length(void* file) { return std::ssize(Of(file).bytes); }
    static sf_count_t Tell(void* file) { return Of(file).position; }
    static sf_count_t Seek(sf_count_t offset, int whence, void* file) {
        const sf_count_t base = whence == SEEK_CUR ? Tell(file) : whence == SEEK_END ? Length(file) : 0;
        return Of(file).position = std::clamp<sf_count_t>(base + offset, 0, Length(file));
    }
    static sf_count_t Read(void* target, sf_count_t count, void* file) {
        const auto read = static_cast<sf_count_t>(Of(file).bytes.copy(static_cast<char*>(target), count, Tell(file)));
        Of(file).position += read;
        return read;
    }
};

/// The length in a file's header is only a hint: it may be missing or wrong.
constexpr sf_count_t LongestTrustedLength = sf_count_t{48000} * 600;

}  // namespace

AudioClip::AudioClip(std::string name, int channels, int frequency, std::vector<std::int16_t> data)
    : name_(std::move(name)), channels_(channels), frequency_(frequency), data_(std::move(data)) {}

AudioClipPtr AudioClip::Decode(std::string name, std::string_view bytes) {
    MemoryFile memory{bytes};
    SF_VIRTUAL_IO io{&MemoryFile::Length, &MemoryFile::Seek, &MemoryFile::Read, nullptr, &MemoryFile::Tell};
    SF_INFO info{};
    const std::unique_ptr<SNDFILE, decltype(&sf_close)> file(sf_open_virtual(&io, SFM_READ, &info, &memory), sf_close);
    if (!file || info.channels < 1 || info.channels > 2 || info.samplerate <= 0)
        return nullptr;

    std::vector<std::int16_t> data;
    if (info.frames > 0 && info.frames < LongestTrustedLength)
        data.reserve(info.frames * info.channels);
    // Lossy formats overshoot full scale, which the decoder's own conversion to integers would wrap into clicks.
    std::array<float, 8192> chunk{};
    while (const sf_count_t read = sf_read_float(file.get(), chunk.data(), chunk.size()))
        for (const float sample : std::span(chunk).first(read))
            data.push_back(static_cast<std::int16_t>(std::fmin(std::fmax(sample, -1.f), 1.f) * 32767));
    if (data.empty())
        return nullptr;
    return std::make_shared<AudioClip>(std::move(name), info.channels, info.samplerate, std::move(data));
}

}  // namespace moonvale
