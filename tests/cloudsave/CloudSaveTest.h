#pragma once

#include "cloudsave/CloudSaveTopics.h"
#include "cloudsave/GameStateMetadataProxy.h"
#include "cloudsave/GameStateProxy.h"
#include "cloudsave/ServerProfileHelper.h"
#include "cloudsave/SynchronizeGameProgressProxy.h"
#include "story/economy/PlayerMonetaryDataProxy.h"
#include "story/economy/PlayerPlaythroughProgressProxy.h"
#include "story/engine/BookProgressUtility.h"
#include "support/WindowTest.h"

namespace moonvale::test {

/// The whole game on any number of devices, one at a time, against one set of services.
class CloudSaveTest : public GameTest {
protected:
    CloudSaveTest() { StartServices(); }

    /// A second call is a restart, on the same port and database.
    void StartServices() {
        const int port = services ? services->port() : 0;
        services.reset();
        services.emplace(server::Options{
            .content = options.content,
            .folder = home / "services",
            .port = port,
            .clock = [] { return (Device::UtcNow() - DateTime::UnixEpoch()).ticks() / TimeSpan::TicksPerMillisecond; },
            .recordRequests = true});
        options.servers = {services->url()};
    }

    /// Starts the game ten minutes after the previous start, in the home folder of that name.
    void LaunchOn(const std::string& device, const std::string& deviceId = "player") {
        options.device.home = home / device;
        options.device.uniqueId = deviceId;
        options.device.now = *options.device.now + TimeSpan::FromMinutes(10);
        Launch();
    }
    void AwaitSynchronization() {
        ASSERT_TRUE(driver.WaitFor(
            [&] {
                const auto progress = GetSynchronizeGameProgressProxy.IfRegistered(facade);
                return progress && progress->progressSynchronized();
            },
            120));
        Wait(0.5);
    }
    void Start(const std::string& device, const std::string& deviceId = "player") {
        LaunchOn(device, deviceId);
        AwaitSynchronization();
    }

    /// What playing does to the files: `place` stands for the place inside a chapter.
    void ReadTo(const std::string& place, int diamondsEarned = 0) {
        GetPlayerPlaythroughProgressProxy(facade)->SetAlreadyLaunchedAndChosenFirstBook();
        GetPlayerMonetaryDataProxy(facade)->data.diamonds += diamondsEarned;
        GetPlayerMonetaryDataProxy(facade)->Save();
        BookProgressUtility::SetChapterProgressFor("hs1", {{.chapterNumber = 2, .hasAlreadyStarted = true}});
        BookProgressUtility::SetStoryStateFor("hs1", {{.stateJson = place}}, {{.currentBackground = "Lake"}});
    }
    void Request(bool important = true, const std::string& book = "hs1") {
        facade.SendNotification(SynchronizeGameState, {important, book});
    }
    void ReadAndUpload(const std::string& place, int diamondsEarned = 0) {
        ReadTo(place, diamondsEarned);
        Request();
        Wait(1);
    }

    /// Another device of the same player reaches `place` a second after this one last changed anything, and uploads it
    /// while this one runs.
    void ReadElsewhere(const std::string& place) {
        const auto other = Await(ServerProfileHelper::InitializeCurrentUser("player")).successResult.value();
        OrvPublicPlayerState state = other.playerState.playerState;
        OrvPublicPlayerState book = state.GetBook("hs1").value();
        book["stateJson"] = place;
        state["hs1"] = ToJsonText(book);
        const DateTime lastChange = GetGameStateMetadataProxy(facade)->proxyData().lastSaveDate;
        state["last_saved"] = (lastChange + TimeSpan::FromSeconds(1)).ToString();
        ASSERT_TRUE(
            Await(ServerProfileHelper::SendFullState(other.token, other.playerState.stateId, state)).isSuccess());
        ServerProfileHelper::ForgetAnsweredRequest();
    }

    static std::string Place() {
        return BookProgressUtility::GetStoryStateFor("hs1").value_or(StoryStateJsonDataVO()).stateJson;
    }
    int Diamonds() const { return GetPlayerMonetaryDataProxy(facade)->data.diamonds; }
    std::string Token() const { return GetGameStateMetadataProxy(facade)->GetToken(); }

    OrvRestLongUserState OnService() {
        return Await(ServerProfileHelper::GetState(Token())).successResult.value().playerState;
    }
    /// The keys of the device's progress that the service lacks or holds with another value.
    std::vector<std::string> Unsaved() {
        return KeysOf(GetGameStateProxy(facade)->BuildFullGameState().DifferenceFrom(OnService().playerState));
    }
    static std::vector<std::string> KeysOf(const OrvPublicPlayerState& state) {
        std::vector<std::string> keys;
        for (const auto& entry : state)
            keys.push_back(entry.first);
        return keys;
    }

    void Inject(std::string_view fault) { services->faults().Add(server::Fault::Parse(fault)); }
    /// The calls of the save service since the last look, by name.
    std::vector<std::string> TakeCalls() {
        std::vector<std::string> names;
        for (const auto& request : services->TakeRequests())
            if (request.path.starts_with("/sync/")) {
                names.push_back(request.path.substr(6));
                if (request.form.fields.contains("state"))
                    lastUpload = request.form["state"];
            }
        return names;
    }
    OrvPublicPlayerState LastUpload() const { return FromJsonText<OrvPublicPlayerState>(lastUpload); }

    std::optional<server::LocalServices> services;
    std::string lastUpload;
};

}  // namespace moonvale::test
