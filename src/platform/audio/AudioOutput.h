#pragma once

#include <vector>

namespace moonvale {

/// Where all sound goes. Until a sound device is opened, and when there is none, the mix is computed for exactly the
/// time that the frame loop has advanced: nothing is heard, but every source keeps time, to the sample.
class AudioOutput {
public:
    static constexpr int Frequency = 44100;

    /// Plays through the system's sound device, if it has one. Call it before the first clip is played.
    static void UseDevice();

    /// Keeps what is mixed from now on. Only the silent output can be recorded.
    static void StartRecording();
    /// The stereo samples, interleaved, since the start or the last call.
    static std::vector<float> TakeRecording();

private:
    friend class AudioSource;
    /// Opens the output on first use; false when not even the silent one is to be had.
    static bool Open();
};

}  // namespace moonvale
