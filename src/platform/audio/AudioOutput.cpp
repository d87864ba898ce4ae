#include "platform/audio/AudioOutput.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alc.h>
#include <AL/alext.h>
#include <AL/efx.h>

#include <array>
#include <cmath>
#include <cstdlib>

#include "platform/async/FrameLoop.h"

namespace moonvale {
namespace {

/// A long stall is not mixed in one go.
constexpr double LongestStep = 10;

/// The game plays its music and its calls, each on one source, and no effects. Unasked, the mixer makes ready 256
/// voices with their sends, whatever is played.
constexpr ALCint Voices = 8;
constexpr std::array<ALCint, 7> FewVoices{
    ALC_MONO_SOURCES, Voices, ALC_STEREO_SOURCES, Voices, ALC_MAX_AUXILIARY_SENDS, 0, 0};

struct Output {
    ALCcontext* context = nullptr;
    ALCdevice* silentDevice = nullptr;
    Subscription frames;
    double samplesDue = 0;
    bool isRecording = false;
    std::vector<float> samples;

    /// A source that outlives this finds no context, and its calls do nothing.
    ~Output() {
        if (!context)
            return;
        ALCdevice* device = alcGetContextsDevice(context);
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(context);
        alcCloseDevice(device);
    }

    bool Use(ALCdevice* device, const ALCint* attributes) {
        context = device ? alcCreateContext(device, attributes) : nullptr;
        if (device && !context)
            alcCloseDevice(device);
        return context && alcMakeContextCurrent(context);
    }

    void MixFrame() {
        samplesDue += std::min<double>(FrameLoop::unscaledDeltaTime(), LongestStep) * AudioOutput::Frequency;
        const auto count = static_cast<ALCsizei>(std::lround(samplesDue));
        if (count <= 0)
            return;
        samplesDue -= count;
        const std::size_t start = isRecording ? samples.size() : 0;
        samples.resize(start + 2 * static_cast<std::size_t>(count));
        alcRenderSamplesSOFT(silentDevice, &samples[start], count);
    }
};

Output& TheOutput() {
    static Output output;
    return output;
}

}  // namespace

void AudioOutput::UseDevice() {
    if (Output& output = TheOutput(); !output.context)
        output.Use(alcOpenDevice(nullptr), FewVoices.data());
}

bool AudioOutput::Open() {
    Output& output = TheOutput();
    if (output.context)
        return true;
    // Keeps the library from probing, and complaining about, sound systems that are not going to be used.
    setenv("ALSOFT_DRIVERS", "null", 0);
    constexpr std::array<ALCint, 13> Format{ALC_FORMAT_CHANNELS_SOFT,
                                            ALC_STEREO_SOFT,
                                            ALC_FORMAT_TYPE_SOFT,
                                            ALC_FLOAT_SOFT,
                                            ALC_FREQUENCY,
                                            Frequency,
                                            ALC_MONO_SOURCES,
                                            Voices,
                                            ALC_STEREO_SOURCES,
                                            Voices,
                                            ALC_MAX_AUXILIARY_SENDS,
                                            0,
                                            0};
    output.silentDevice = alcLoopbackOpenDeviceSOFT(nullptr);
    if (!output.Use(output.silentDevice, Format.data()))
        return false;
    output.frames = FrameLoop::lateUpdated().Connect([&output] { output.MixFrame(); });
    return true;
}

void AudioOutput::StartRecording() {
    Open();
    TheOutput().isRecording = true;
    TheOutput().samples.clear();
}

std::vector<float> AudioOutput::TakeRecording() { return std::exchange(TheOutput().samples, {}); }

}  // namespace moonvale
