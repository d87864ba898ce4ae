/*
 * Checks streamed and fully decoded clips by listening to the recorded mix. SteppedWav() builds a
 * clip whose loudness names the second being played, and HeardAfter() lets time pass and reads the
 * last level, so a level and a source's time can be checked against each other. The steps of the
 * long test build on one another, each starting where the one before left the source.
 */
#include <cmath>
#include <cstring>

#include "platform/audio/AudioOutput.h"
#include "platform/audio/AudioSource.h"
#include "support/FrameTest.h"

namespace moonvale::test {
namespace {

/// A stereo WAV file whose left channel holds its own second: a level of 0.1 in the first, 0.2 in the next, and so on,
/// so that what is heard tells where in the clip the mix is.
std::string SteppedWav(int seconds) {
    std::vector<std::int16_t> samples;
    // Ten seconds is the longest clip that works: the tenth has the level 3276.7 * 10 = 32767, the
    // largest 16-bit sample, and an eleventh would not fit.
    for (int second = 0; second < seconds; ++second)
        for (int frame = 0; frame < AudioOutput::Frequency; ++frame)
            samples.insert(samples.end(), {static_cast<std::int16_t>(3276.7 * (second + 1)), 0});
    const auto bytes = static_cast<std::uint32_t>(samples.size() * sizeof(std::int16_t));
    std::string file;
    // Appends the value's bytes as they lie in memory, so the type given at each call sets the
    // width of the header field.
    const auto put = [&](auto value) { file.append(reinterpret_cast<const char*>(&value), sizeof value); };
    file += "RIFF";
    // The size leaves out the first 8 bytes: 4 for WAVE, 24 for the format chunk and 8 for the
    // data chunk's header make 36.
    put(36 + bytes);
    file += "WAVEfmt ";
    put(std::uint32_t{16});
    put(std::uint16_t{1});
    put(std::uint16_t{2});
    put(std::uint32_t{AudioOutput::Frequency});
    put(std::uint32_t{AudioOutput::Frequency * 4});
    put(std::uint16_t{4});
    put(std::uint16_t{16});
    file += "data";
    put(bytes);
    file.append(reinterpret_cast<const char*>(samples.data()), bytes);
    return file;
}

class AudioStream : public FrameTest {
protected:
    AudioStream() { AudioOutput::StartRecording(); }

    /// The level on the left at the end of the wait.
    float HeardAfter(double seconds) {
        Wait(seconds);
        const auto mix = AudioOutput::TakeRecording();
        // Left and right alternate, so the last left sample is the one before the last. An empty
        // recording counts as silence.
        return mix.empty() ? 0 : mix[mix.size() - 2];
    }
};

TEST_F(AudioStream, ALongClipStaysEncodedAndPlaysInTimeThroughPauseSeekAndLoop) {
    const auto clip = AudioClip::Decode("long", SteppedWav(10));
    ASSERT_TRUE(clip);
    EXPECT_TRUE(clip->isStreamed());
    EXPECT_TRUE(clip->data().empty());
    EXPECT_EQ(clip->samples(), 10 * AudioOutput::Frequency);

    AudioSource source;
    source.SetClip(clip);
    source.Play();
    EXPECT_NEAR(HeardAfter(2.5), 0.3, 0.01);
    EXPECT_NEAR(source.time(), 2.5, 0.02);

    source.Pause();
    EXPECT_NEAR(HeardAfter(1), 0, 0.01);
    source.Play();
    // Pausing kept the place at 2.5, so one more second leads to 3.5, in the fourth second.
    EXPECT_NEAR(HeardAfter(1), 0.4, 0.01);
    EXPECT_NEAR(source.time(), 3.5, 0.02);

    source.SetTimeSamples(8 * AudioOutput::Frequency);
    EXPECT_NEAR(HeardAfter(1.5), 1, 0.01);
    EXPECT_TRUE(source.isPlaying());
    EXPECT_NEAR(HeardAfter(1), 0, 0.01) << "the clip has ended";
    EXPECT_FALSE(source.isPlaying());

    source.SetLoop(true);
    source.SetTimeSamples(9 * AudioOutput::Frequency);
    source.Play();
    // 9 + 1.5 is 10.5, which wraps to 0.5 in the first second.
    EXPECT_NEAR(HeardAfter(1.5), 0.1, 0.01) << "the loop has begun again";
    EXPECT_NEAR(source.time(), 0.5, 0.02);
    EXPECT_NEAR(HeardAfter(10), 0.1, 0.01);
}

TEST_F(AudioStream, AShortClipIsDecodedWhole) {
    const auto clip = AudioClip::Decode("short", SteppedWav(2));
    ASSERT_TRUE(clip);
    EXPECT_FALSE(clip->isStreamed());
    // Two seconds of two channels make 4 * Frequency values, whereas samples() above counts a left
    // and right pair as one.
    EXPECT_EQ(clip->data().size(), std::size_t{4} * AudioOutput::Frequency);
    EXPECT_FALSE(AudioClip::Decode("noise", "RIFF and nothing more"));
}

}  // namespace
}  // namespace moonvale::test
