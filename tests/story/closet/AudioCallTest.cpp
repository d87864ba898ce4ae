/*
 * Plays a chapter with a paid audio call and checks it from the window, the wallet, the analytics
 * and the sound itself. The recording is added by hand, so a test can also let the call ring
 * without one. Heard sorts half a second of the mix into call, tune or silence, which ties what
 * the buttons show to what is really playing.
 */
#include "backend/content/LoadedContentProxies.h"
#include "platform/audio/AudioOutput.h"
#include "services/analytics/AnalyticsTopics.h"
#include "story/audio/AudioMediators.h"
#include "story/engine/ChapterTest.h"

namespace moonvale::test {
namespace {

using testing::ElementsAre;
using testing::Field;
using testing::HasSubstr;

class Call : public ChapterTest {
protected:
    Call() { Begin("calling"); }

    /// A constant level for 25 seconds, which no music or ringtone can be mistaken for.
    void LoadRecording() {
        // The samples come out at 0.5, above the 0.4 that Heard asks of a call.
        std::vector<std::int16_t> level(std::size_t{25} * 2 * AudioOutput::Frequency, 16384);
        const auto calls = facade.Register<LoadedAudioCallsProxy>();
        calls->AddAudioClipName(std::make_shared<AudioClip>("hello", 2, AudioOutput::Frequency, std::move(level)),
                                "hello");
        calls->AddCaptions({{{1, "Hello?"}, {12, "Goodbye."}}}, "hello");
    }
    void Ring() { Play("read\nwait 1.2"); }
    float musicVolume() const { return GetMusicPlayerMediator(facade)->player->audioSource().volume(); }

    // The first wait lets the last action take effect, and the first recording is thrown away. A
    // call stays above 0.4 throughout, a tune is known by its spread, and a quiet or nearly flat
    // mix is silence. In all, 0.6 seconds pass, which moves a playing call on.
    std::string Heard() {
        Wait(0.1);
        AudioOutput::StartRecording();
        AudioOutput::TakeRecording();
        Wait(0.5);
        const auto mix = AudioOutput::TakeRecording();
        const auto [low, high] = std::ranges::minmax(mix);
        return low > 0.4f ? "call" : high - low > 0.02f ? "tune" : "silence";
    }
};

TEST_F(Call, RingsThenPlaysWithWhatIsSaidAndIsPaidForOnce) {
    LoadRecording();
    const auto& events = Record(AnalyticsVoiceline);
    Ring();
    EXPECT_EQ(musicVolume(), 0);
    EXPECT_EQ(Heard(), "tune");
    // The caption is still empty because the first one starts at second 1.
    Play("tap UIAudioCallWindow/accept\ntap 550 1150\nexpect UIAudioCallWindow/caption =");
    EXPECT_EQ(Heard(), "call");
    // The call costs 15 of the 100 diamonds.
    EXPECT_EQ(diamonds(), 85);
    Play("until UIAudioCallWindow/caption =Hello?\nlegible\nuntil UIAudioCallWindow/caption =Goodbye.");
    // Once the voice stops, the story goes on by itself.
    Play("until UIAudioCallWindow/repeatIcon\ngone UIAudioCallWindow\nuntil UIStory/message Over.\nwait 2");
    EXPECT_EQ(musicVolume(), 1);

    // The same call rings again. Having been paid for, it shows no price, and the wallet and the
    // events must stay as they are. Ten seconds forward is still before second 12, so the first
    // caption holds.
    Ring();
    Play(R"(absent UIAudioCallWindow/price
            tap UIAudioCallWindow/accept
            expect UIAudioCallWindow/currentTime =00:00
            tap UIAudioCallWindow/tenForward
            expect UIAudioCallWindow/caption =Hello?)");
    EXPECT_EQ(Heard(), "call");
    Play("tap UIAudioCallWindow/reject\npoke UIAudioCallWindow/reject\nback\nwait 3\nexpect UIStory/message Over.");
    EXPECT_EQ(diamonds(), 85);
    EXPECT_THAT(events, ElementsAre(Field(&AnalyticsVoicelineVO::eventName, "Voiceline_buy"),
                                    Field(&AnalyticsVoicelineVO::eventName, "Voiceline_played")));
}

TEST_F(Call, PausesJumpsAndFollowsADrag) {
    LoadRecording();
    Ring();
    Play("tap UIAudioCallWindow/accept\nwait 0.5\nexpect UIAudioCallWindow/totalTime =00:25");
    // Each step starts from where the one before it left the call. Jumps stop at both ends: ten
    // back from about 5 seconds gives 00:00, and ten forward from about 15 gives 00:25. Reaching
    // the end stops the sound, and jumping back from there stays paused until the main button is
    // tapped, while tapping it at the end starts over.
    const struct {
        const char *action, *time, *icon, *heard;
    } steps[] = {
        {"tap UIAudioCallWindow/main", "00:00", "playIcon", "silence"},
        {"tap UIAudioCallWindow/tenForward", "00:10", "playIcon", "silence"},
        {"tap UIAudioCallWindow/main", "00:10", "pauseIcon", "call"},
        {"drag 400 780 200 780", "00:05", "pauseIcon", "call"},
        {"tap UIAudioCallWindow/tenBack", "00:00", "pauseIcon", "call"},
        {"drag 200 780 740 780", "00:25", "repeatIcon", "silence"},
        {"tap UIAudioCallWindow/tenBack", "00:15", "playIcon", "silence"},
        {"tap UIAudioCallWindow/main", "00:15", "pauseIcon", "call"},
        {"tap UIAudioCallWindow/tenForward", "00:25", "repeatIcon", "silence"},
        {"tap UIAudioCallWindow/main", "00:00", "pauseIcon", "call"},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(std::string(step.action) + " to " + step.time);
        Play(step.action);
        // The time is checked before listening, since Heard would let a playing call run on.
        Play(std::string("expect UIAudioCallWindow/currentTime =") + step.time + "\nexpect UIAudioCallWindow/" +
             step.icon);
        EXPECT_EQ(Heard(), step.heard);
    }
}

TEST_F(Call, CostsNothingWhenItIsMissingUnaffordableOrDeclined) {
    // No recording is loaded yet, so accepting logs an error, the story goes on and nothing is
    // charged.
    Ring();
    Play("tap UIAudioCallWindow/accept\nuntil UIStory/message Over.");
    EXPECT_THAT(TakeLog(LogLevel::Error), ElementsAre(HasSubstr("audio call hello")));
    EXPECT_EQ(diamonds(), 100);

    LoadRecording();
    // Leaves 10 diamonds, too few for a price of 15. Accepting then opens the purchase offer; the
    // first back returns to the call, which can still be accepted, and the second declines it.
    GetPlayerMonetaryDataProxy(facade)->ConsumeDiamonds(90);
    Ring();
    Play(R"(tap UIAudioCallWindow/accept
            until UIInstantPurchaseOffer
            wait 1
            absent UIAudioCallWindow/diamonds
            back
            gone UIInstantPurchaseOffer
            until UIAudioCallWindow/diamonds =10
            expect UIAudioCallWindow/accept
            back
            until UIStory/message Over.)");
    EXPECT_EQ(diamonds(), 10);
}

}  // namespace
}  // namespace moonvale::test
