#pragma once

#include "story/economy/PlayerMonetaryDataProxy.h"
#include "story/economy/PlayerPlaythroughProgressProxy.h"
#include "support/WindowTest.h"

namespace moonvale::test {

/// The whole game, for a player who is past the first launch and so begins in the lobby.
class LobbyGameTest : public GameTest {
protected:
    /// `prepare` runs before the lobby first loads.
    void EnterLobby(const std::function<void()>& prepare = [] {}) {
        Launch();
        FileHandling::SaveObjectToFile(Device::persistentDataPath() / "plthr",
                                       PlayerPlaythroughProgressVO{.isFirstLaunch = false});
        prepare();
        Play("until Consent/Accept\ntap Consent/Accept");
        AwaitLobby();
    }
    void Restart() {
        Launch();
        AwaitLobby();
    }

    int diamonds() const { return GetPlayerMonetaryDataProxy(facade)->totalDiamonds(); }

private:
    void AwaitLobby() { Play("until UILobby/ll1\ngone UISplashLoadingScreen"); }
};

}  // namespace moonvale::test
