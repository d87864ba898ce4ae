/*
 * Checks music playback by listening to the recorded mix. Two constant clips, one on each channel,
 * make the last recorded frame tell which track plays and how loudly, even in the middle of a
 * fade. The tests advance time through HeardAfter or Wait, so each expectation builds on the time
 * and volume left by the one before it.
 */
#include <cmath>

#include "frame/hub/RoutineRunnerMediator.h"
#include "platform/audio/AudioOutput.h"
#include "story/audio/AudioMediators.h"
#include "support/FrameTest.h"

namespace moonvale::test {
namespace {

using testing::ElementsAre;

/// A constant level on one channel, so that the mix shows which clip plays and how loudly.
AudioClipPtr LevelOn(int channel, std::string name) {
    // One second of interleaved stereo: channel 0 fills the even samples and channel 1 the odd
    // ones. The value 16384 is half of full scale, which is why HeardAfter doubles what it hears.
    std::vector<std::int16_t> data(std::size_t{2} * AudioOutput::Frequency);
    for (std::size_t i = channel; i < data.size(); i += 2)
        data[i] = 16384;
    return std::make_shared<AudioClip>(std::move(name), 2, AudioOutput::Frequency, std::move(data));
}

class Music : public FrameTest {
protected:
    Music() {
        facade.Register<RoutineRunnerMediator>();
        player = facade.Register<MusicPlayerMediator>()->player;
        mixer = facade.Register<MusicMixerGroupMediator>();
        player->AddAudioClip(LevelOn(0, "Left"));
        player->AddAudioClip(LevelOn(1, "Right"));
        AudioOutput::StartRecording();
    }

    // Judges just the final frame, so the wait must be long enough to record at least one.
    testing::AssertionResult HeardAfter(double seconds, float left, float right) {
        Wait(seconds);
        const auto mix = AudioOutput::TakeRecording();
        const float heardLeft = 2 * mix[mix.size() - 2];
        const float heardRight = 2 * mix.back();
        return testing::AssertionResult(std::abs(heardLeft - left) < 0.07 && std::abs(heardRight - right) < 0.07)
               << "heard " << heardLeft << " and " << heardRight;
    }

    std::shared_ptr<AudioSourcePlayer> player;
    std::shared_ptr<MusicMixerGroupMediator> mixer;
};

TEST_F(Music, FadesBetweenTracksAndLoops) {
    // The name is matched without regard to case. With the default durations half the volume is
    // reached after 0.3 seconds.
    player->ChangeClip("LEFT", {}, {}, true);
    EXPECT_TRUE(HeardAfter(0.3, 0.5, 0));
    player->ChangeClip("missing", {}, {}, true);
    EXPECT_THAT(TakeLog(LogLevel::Error),
                ElementsAre("[AudioSourcePlayer] Audio clip with the name «missing» is not found"));
    // The failed request must not disturb the fade that was already running.
    EXPECT_TRUE(HeardAfter(2, 1, 0));

    // The tracks don't overlap: the old one is at half volume after 0.3 seconds, and the new one
    // reaches half at 0.9.
    player->ChangeClip("right", {}, {}, true);
    EXPECT_TRUE(HeardAfter(0.3, 0.5, 0));
    EXPECT_TRUE(HeardAfter(0.6, 0, 0.5));
    EXPECT_TRUE(HeardAfter(0.4, 0, 1));

    player->StopAndClear(true);
    EXPECT_TRUE(HeardAfter(0.3, 0, 0.5));
    EXPECT_TRUE(HeardAfter(0.4, 0, 0));
    EXPECT_FALSE(player->currentClip());
}

TEST_F(Music, ARequestDuringAFadeOnlyChangesWhereItLeads) {
    player->ChangeClip("left", 0.f, 0.f, true);
    player->FadeToTargetVolume(0, {});
    EXPECT_TRUE(HeardAfter(0.3, 0.5, 0));
    // The running fade keeps its pace. At 20 seconds the volume would hardly have moved from 0.5,
    // yet it is full 0.35 seconds later.
    player->FadeToTargetVolume(1, 20.f);
    EXPECT_TRUE(HeardAfter(0.35, 1, 0));

    player->ChangeClip("right", {}, {}, true);
    // The switch to the new clip goes on, but ends at 0.25 instead of full volume.
    player->FadeToTargetVolume(0.25, 1.f);
    EXPECT_TRUE(HeardAfter(2, 0, 0.25));
}

TEST_F(Music, TheSwitchOutlastsAVideoAndARestart) {
    player->ChangeClip("left", 0.f, 0.f, true);
    mixer->Mute();
    EXPECT_TRUE(HeardAfter(0.1, 0, 0));
    mixer->Unmute();
    EXPECT_TRUE(HeardAfter(0.1, 1, 0));

    mixer->SetMusicEnabled(false);
    // Unmuting lifts the temporary mute but must not turn on music that the player has switched
    // off.
    mixer->Mute();
    mixer->Unmute();
    EXPECT_TRUE(HeardAfter(0.1, 0, 0));
    // A second mediator on the same facade has to find the setting, so it can't live in the first
    // object alone.
    EXPECT_FALSE(MusicMixerGroupMediator(facade).isMusicEnabled());
}

TEST_F(Music, KeepsTimeThroughPauseSeekAndEnd) {
    std::vector<bool> completions;
    int ends = 0;
    const Subscription completed = player->changeIsCompletedEvent.Connect([&](bool is) { completions.push_back(is); });
    const Subscription ended = player->audioHasReachedTheEndEvent.Connect([&] { ++ends; });

    player->ChangeClip("left", 0.f, 0.f, false);
    Wait(0.5);
    player->Pause();
    EXPECT_TRUE(HeardAfter(3, 0, 0));
    // The clip played for 0.5 seconds, and the 3 seconds of pause must not count.
    EXPECT_EQ(player->audioSource().timeSamples(), AudioOutput::Frequency / 2);

    // Progress 0.75 of a one-second clip is 0.75 seconds, and 0.2 more make 0.95. The next wait
    // runs past the end.
    player->SetCurrentClipProgress(0.75);
    player->Resume();
    Wait(0.2);
    EXPECT_NEAR(player->audioSource().time(), 0.95, 0.001);
    Wait(1);
    EXPECT_EQ(ends, 1);

    player->Repeat();
    EXPECT_TRUE(HeardAfter(0.5, 1, 0));
    EXPECT_THAT(completions, ElementsAre(true, false));
}

}  // namespace
}  // namespace moonvale::test
