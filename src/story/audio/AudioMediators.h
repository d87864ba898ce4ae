#pragma once

#include "frame/hub/Mediator.h"
#include "story/audio/AudioSourcePlayer.h"

namespace moonvale {

/// Makes a player reachable on the hub.
class AudioSourcePlayerMediator : public Mediator {
public:
    AudioSourcePlayerMediator(Facade& facade, std::string_view name, std::shared_ptr<AudioMixerGroup> group);

    const std::shared_ptr<AudioSourcePlayer> player;
};

/// The story's music.
class MusicPlayerMediator final : public AudioSourcePlayerMediator {
public:
    static constexpr std::string_view Name = "MusicPlayerMediator";

    explicit MusicPlayerMediator(Facade& facade)
        : AudioSourcePlayerMediator(facade, Name, std::make_shared<AudioMixerGroup>()) {}
};
inline constexpr Accessor<MusicPlayerMediator> GetMusicPlayerMediator;

/// Ringtones and calls, which are heard even when the music is switched off.
class AudioCallsPlayerMediator final : public AudioSourcePlayerMediator {
public:
    static constexpr std::string_view Name = "AudioCallsPlayerMediator";

    explicit AudioCallsPlayerMediator(Facade& facade) : AudioSourcePlayerMediator(facade, Name, nullptr) {}
};
inline constexpr Accessor<AudioCallsPlayerMediator> GetAudioCallsPlayerMediator;

/// Applies the player's music switch to the mixer group of `MusicPlayerMediator`, and remembers it.
class MusicMixerGroupMediator final : public Mediator {
public:
    static constexpr std::string_view Name = "MusicMixerGroupMediator";
    /// Holds 1 for on and 0 for off, despite its name.
    static constexpr std::string_view MusicDecibelsPrefsKey = "MusicDecibels";
    static constexpr float EnabledVolume = 0;
    static constexpr float DisabledVolume = AudioMixerGroup::SilentDecibels;

    explicit MusicMixerGroupMediator(Facade& facade);

    bool isMusicEnabled() const { return isMusicEnabled_; }
    void SetMusicEnabled(bool isEnabled);
    static float GetVolume(bool enabled) { return enabled ? EnabledVolume : DisabledVolume; }

    /// Silences the music during a video, without touching the setting.
    void Mute() { mixerGroup_->SetDecibels(DisabledVolume); }
    void Unmute() { mixerGroup_->SetDecibels(GetVolume(isMusicEnabled_)); }

private:
    std::shared_ptr<AudioMixerGroup> mixerGroup_;
    bool isMusicEnabled_;
};
inline constexpr Accessor<MusicMixerGroupMediator> GetMusicMixerGroupMediator;

}  // namespace moonvale
