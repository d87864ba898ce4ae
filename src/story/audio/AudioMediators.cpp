#include "story/audio/AudioMediators.h"

#include "frame/hub/RoutineRunnerMediator.h"
#include "platform/device/Preferences.h"

namespace moonvale {

AudioSourcePlayerMediator::AudioSourcePlayerMediator(Facade& facade, std::string_view name,
                                                     std::shared_ptr<AudioMixerGroup> group)
    : Mediator(facade, name), player(std::make_shared<AudioSourcePlayer>(std::move(group))) {
    player->Init(GetRoutineRunner(facade));
}

MusicMixerGroupMediator::MusicMixerGroupMediator(Facade& facade)
    : Mediator(facade, Name),
      mixerGroup_(GetMusicPlayerMediator(facade)->player->audioSource().group()),
      isMusicEnabled_(Preferences::GetInt(MusicDecibelsPrefsKey, 1) == 1) {
    // At once, not a frame later: music that the player switched off must not sound in the first frame.
    Unmute();
}

void MusicMixerGroupMediator::SetMusicEnabled(bool isEnabled) {
    isMusicEnabled_ = isEnabled;
    Unmute();
    Preferences::SetInt(MusicDecibelsPrefsKey, isEnabled ? 1 : 0);
}

}  // namespace moonvale
