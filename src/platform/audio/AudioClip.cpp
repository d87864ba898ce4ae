/*
 * Turns the bytes of a sound file into a clip and hands out readers over it. Decode runs the whole
 * file through a FileReader, counts its frames and keeps either the samples or a copy of the
 * encoded bytes. Open then picks the matching reader, so a player pulls 16-bit frames in the same
 * way from both kinds. Either reader refers to storage inside the clip, so the clip must outlive
 * it. The read position belongs to the reader, so several can run over one clip.
 */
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
    // The result is clamped to the file: in 100 bytes, -10 from the end gives 90, and 500 from the
    // start gives 100. Read relies on this, since copying from beyond the end of a string_view
    // throws.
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

/// An encoded file, decoded as it is read.
class FileReader final : public AudioClip::Reader {
public:
    explicit FileReader(std::string_view bytes)
        : memory_{bytes}, file_(sf_open_virtual(&io_, SFM_READ, &info_, &memory_), sf_close) {}

    // A clip is mono or stereo, so more channels are refused. A count of at least 1 also keeps the
    // divisions in Read defined.
    bool isOpen() const { return file_ && info_.channels >= 1 && info_.channels <= 2 && info_.samplerate > 0; }
    const SF_INFO& info() const { return info_; }

    int Read(std::span<std::int16_t> samples) override {
        // Lossy formats overshoot full scale, which the decoder's own conversion to integers would wrap into clicks.
        std::array<float, 8192> chunk{};
        std::size_t filled = 0;
        while (filled + info_.channels <= samples.size()) {
            // Cut down to whole frames: with room for 5 samples in stereo, 5 / 2 * 2 asks for 4.
            const auto wanted = std::min(chunk.size(), samples.size() - filled) / info_.channels * info_.channels;
            const auto read = static_cast<std::size_t>(sf_read_float(file_.get(), chunk.data(), wanted));
            // A sample of 1.2 becomes 32767 and 0.5 becomes 16383. A NaN ends up as -32767,
            // because fmax prefers the number.
            std::ranges::transform(std::span(chunk).first(read), samples.begin() + filled, [](float sample) {
                return static_cast<std::int16_t>(std::fmin(std::fmax(sample, -1.f), 1.f) * 32767);
            });
            filled += read;
            // A short read is the end of the data or a decoding error; what came before it still
            // counts.
            if (read < wanted)
                break;
        }
        return static_cast<int>(filled) / info_.channels;
    }

    void Seek(int frame) override { sf_seek(file_.get(), frame, SEEK_SET); }

private:
    // The order of these members matters: `file_` comes last, so the others are ready when opening
    // calls back into them and still exist when it is closed.
    MemoryFile memory_;
    SF_VIRTUAL_IO io_{&MemoryFile::Length, &MemoryFile::Seek, &MemoryFile::Read, nullptr, &MemoryFile::Tell};
    SF_INFO info_{};
    std::unique_ptr<SNDFILE, decltype(&sf_close)> file_;
};

class SampleReader final : public AudioClip::Reader {
public:
    explicit SampleReader(const AudioClip& clip) : clip_(clip) {}

    int Read(std::span<std::int16_t> samples) override {
        // A position past the end is cut to the size, which leaves an empty rest and so zero
        // frames; subspan itself does not allow an offset beyond the end.
        const auto rest = clip_.data().subspan(std::min(clip_.data().size(), position_ * clip_.channels()));
        const auto count = std::min(rest.size(), samples.size() / clip_.channels() * clip_.channels());
        std::ranges::copy(rest.first(count), samples.begin());
        position_ += count / clip_.channels();
        return static_cast<int>(count) / clip_.channels();
    }

    void Seek(int frame) override { position_ = std::max(frame, 0); }

private:
    const AudioClip& clip_;
    std::size_t position_ = 0;
};

}  // namespace

// `samples_` is declared before `data_`, so the size is read before the vector is moved away. In
// stereo, 16000 values make 8000 samples.
AudioClip::AudioClip(std::string name, int channels, int frequency, std::vector<std::int16_t> data)
    : name_(std::move(name)),
      channels_(channels),
      frequency_(frequency),
      samples_(static_cast<int>(data.size()) / channels),
      data_(std::move(data)) {}

AudioClip::AudioClip(std::string name, int channels, int frequency, int samples, std::string encoded)
    : name_(std::move(name)),
      channels_(channels),
      frequency_(frequency),
      samples_(samples),
      encoded_(std::move(encoded)) {}

AudioClipPtr AudioClip::Decode(std::string name, std::string_view bytes) {
    FileReader reader(bytes);
    if (!reader.isOpen())
        return nullptr;
    const auto& info = reader.info();

    std::vector<std::int16_t> data;
    // Reserving only saves reallocations, so a doubtful length is simply ignored. At 44100 Hz, a
    // header that claims 352800 frames or more reserves nothing.
    if (info.frames > 0 && info.frames < std::min<sf_count_t>(LongestTrustedLength, info.samplerate * LongestDecoded))
        data.reserve(info.frames * info.channels);
    // The whole file is read even when it is to stay encoded, since only that gives its true length.
    std::vector<std::int16_t> chunk(std::size_t{8192} * info.channels);
    sf_count_t frames = 0;
    while (const int read = reader.Read(chunk)) {
        frames += read;
        // Past the limit the samples are dropped while the counting goes on. At 48000 Hz the limit
        // is 384000 frames, and a clip of exactly that length is still held decoded.
        if (frames <= sf_count_t{info.samplerate} * LongestDecoded)
            data.insert(data.end(), chunk.begin(), chunk.begin() + read * info.channels);
    }
    if (frames == 0)
        return nullptr;
    if (frames <= sf_count_t{info.samplerate} * LongestDecoded)
        return std::make_shared<AudioClip>(std::move(name), info.channels, info.samplerate, std::move(data));
    // make_shared cannot reach the private constructor. The bytes are copied, as the caller's view
    // need not last longer than this call.
    return std::shared_ptr<AudioClip>(
        new AudioClip(std::move(name), info.channels, info.samplerate, static_cast<int>(frames), std::string(bytes)));
}

std::unique_ptr<AudioClip::Reader> AudioClip::Open() const {
    if (!isStreamed())
        return std::make_unique<SampleReader>(*this);
    return std::make_unique<FileReader>(encoded_);
}

}  // namespace moonvale
