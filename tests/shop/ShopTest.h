/*
 * Writes a saved player and a live configuration to the home folder, then launches the game into
 * the lobby. Prepare does the writing and must come before Launch. Tests that need to change
 * something in between call the two themselves, while the others use OpenLobby.
 */
#pragma once

#include "cloudsave/CloudSaveTopics.h"
#include "frame/persistence/FileHandling.h"
#include "platform/device/Files.h"
#include "platform/device/Preferences.h"
#include "platform/sdk/LocalPublisherSdk.h"
#include "story/economy/PlayerMonetaryDataProxy.h"
#include "story/economy/PlayerPlaythroughProgressProxy.h"
#include "support/WindowTest.h"

namespace moonvale::test {

/// The whole game for a player who has finished a chapter and first opened the game ten days ago.
class ShopTest : public GameTest {
protected:
    void Prepare(const std::string& live) {
        options.live = home / "live.json";
        WriteFileAtomically(options.live, live);
        Preferences::SetInt(LocalPublisherSdk::ConsentKey, 1);
        const PlayerPlaythroughProgressVO player{
            .isFirstLaunch = false, .totalChaptersPlayed = 1, .firstOpenDate = "2026-02-20", .diamondsSpent = 1};
        FileHandling::SaveObjectToFile(home / "data/plthr", player, true);
    }

    void OpenLobby(const std::string& live = "{}") {
        Prepare(live);
        Launch();
        Play("until UILobby/hs1\nwait 1");
    }

    // The proxy is looked up at each call and not kept, so a test can use this again after another
    // Launch.
    PlayerMonetaryDataProxy& wallet() const { return *GetPlayerMonetaryDataProxy(facade); }
    const PlayerPlaythroughProgressVO& player() const {
        return GetPlayerPlaythroughProgressProxy(facade)->playerData();
    }
};

}  // namespace moonvale::test
