/*
 * Plays the game against a test service and checks what a start does when device and service hold
 * different progress. One table test calls the decision rule directly with pairs of states. The
 * others share a fixture that starts devices such as "phone" and "tablet", injects faults into the
 * service, and then compares the place in the book, the diamonds, the recorded calls and the log.
 * The order of starts, uploads and faults is the scenario itself. Calls and log lines are consumed
 * when taken, so several tests take them once just before the step they examine.
 */
#include "cloudsave/CloudSaveTest.h"
#include "cloudsave/ConflictResolution.h"
#include "cloudsave/DeviceUtility.h"
#include "cloudsave/ServerProfileHelperProxy.h"
#include "cloudsave/UIStateConflict.h"
#include "lobby/startup/CurrentSplashLoadingProgressProxy.h"
#include "platform/device/Files.h"
#include "platform/packages/PackageArchive.h"

namespace moonvale::test {
namespace {

using namespace testing;
using enum ConflictResolutionResult;
namespace fs = std::filesystem;

// Adds the one situation that several tests begin with: two devices with progress of their own,
// and nothing that settles between them without asking the player.
class StartupSynchronization : public CloudSaveTest {
protected:
    /// "phone" has uploaded; "tablet" has played without ever reaching the service, and now does.
    void MeetAConflict() {
        Start("phone");
        // The amounts matter to the window test: 100 here and 7 on the tablet leave the service
        // 100 - 7 = 93 diamonds ahead.
        ReadAndUpload("on the phone", 100);
        // The refusals must be in place before the tablet starts, or it would simply take the
        // phone's progress and there would be no conflict.
        Inject("503 /sync/ always");
        Start("tablet");
        ReadAndUpload("on the tablet", 7);
        services->faults().Clear();
        LaunchOn("tablet");
        // Stops with the window open and unanswered, so that each test makes its own choice.
        Play("until Consent/Accept\ntap Consent/Accept\nuntil UIStateConflict/local/choose");
    }
};

// Each row gives a device state, a service state and the expected decision. A row names just the
// values that matter to it; the rest comes from the common values.
TEST(ConflictRule, DecidesWhereItCan) {
    const OrvPublicPlayerState common{{"firstOpenDate", "2026-01-01"},
                                      {"last_saved", "2026-02-02T10:00:00+00:00"},
                                      {"isUsedServerTime", "true"},
                                      {"diamonds", "5"},
                                      {"keys", "2"},
                                      {"__version", "1.0.1"}};
    struct Case {
        const char* what;
        // The braces hold the user, the player state and the state id, in that order.
        OrvRestLongUserState device, service;
        ConflictResolutionResult decision;
    };
    // Carries state id 3 while the next helper gives 4, so pairing the two looks like a service
    // that has moved on since the device's last upload.
    const OrvRestLongUserState usual{"u", {}, 3};
    const auto with = [](const char* key, const char* value) { return OrvRestLongUserState{"u", {{key, value}}, 4}; };
    // Takes the state id as well, because equal ids mean that the device made the last upload
    // itself, and then the dates no longer decide.
    const auto savedAt = [](const char* date, std::int64_t stateId) {
        return OrvRestLongUserState{"u", {{"last_saved", date}}, stateId};
    };
    // Dates are compared as moments, not as text: 09:30 at -01:00 is 10:30 UTC and beats the
    // common 10:00, while 13:00 at +03:00 is exactly 10:00 and counts as the same. A side on
    // server time beats one that is not, even with a date from 2020. With equal ids the device's
    // changes win although the service's date is a day later.
    std::vector<Case> cases{
        {"nothing saved yet", {"u", {}, 0}, {"u", {}, 0}, Local},
        {"an empty service", usual, {"other", {}, 0}, Local},
        {"a fresh install", {"u", {{"isFirstLaunch", "true"}}, 0}, usual, Server},
        {"played offline", {"u", {{"isFirstLaunch", "True"}}, 0}, usual, ResolutionNotAvailable},
        {"another user", {"other", {}, 3}, usual, ResolutionNotAvailable},
        {"another first day", usual, with("firstOpenDate", "2026-01-02"), ResolutionNotAvailable},
        {"only the device on server time", with("last_saved", "2020-01-01"), with("isUsedServerTime", "false"), Local},
        {"only the service on server time",
         with("isUsedServerTime", "false"),
         {"u", {{"last_saved", "2020-01-01"}}, 5},
         Server},
        {"the device saved later", with("last_saved", "2026-02-02T10:00:00.0000001Z"), usual, Local},
        {"the service saved later", usual, with("last_saved", "2026-02-02T09:30:00-01:00"), Server},
        {"the same moment", with("last_saved", "2026-02-02T13:00:00+03:00"), usual, UpToDate},
        {"another format", usual, with("__version", "1.0.0"), Local},
        {"other diamonds", usual, with("diamonds", "5.5"), ResolutionNotAvailable},
        {"other keys", with("keys", "1"), usual, ResolutionNotAvailable},
        {"its own last upload", with("keys", "2"), with("diamonds", "5"), UpToDate},
        {"changed since its own last upload", with("diamonds", "9"), with("last_saved", "2026-02-03"), Local},
        {"the same moment four hours east", usual, savedAt("2026-02-02T14:00:00.0000000+04:00", 4), UpToDate},
        {"later, though earlier on the clock", savedAt("2026-02-02T10:30:00+00:00", 3),
         savedAt("2026-02-02T14:20:00+04:00", 4), Local},
        {"earlier, though later on the clock", savedAt("2026-02-02T13:50:00+04:00", 3),
         savedAt("2026-02-02T05:00:00-05:00", 4), Server},
        {"without a zone, in the device's own", savedAt("2026-02-02T14:00:00", 4), usual, UpToDate}};
    // A date without its zone is read as the device's own time, as the stored files have it.
    setenv("TZ", "<+04>-4", 1);
    // The C library rereads TZ here. The sign in TZ is reversed, so "-4" means four hours east of
    // UTC, and 14:00 without a zone becomes 10:00 UTC.
    tzset();
    for (auto& [what, device, service, decision] : cases) {
        // Inserting leaves keys that are already there alone, so a row's own values win over the
        // common ones.
        device.playerState.insert(common.begin(), common.end());
        service.playerState.insert(common.begin(), common.end());
        EXPECT_EQ(TryToResolveStateConflict(device, service), decision) << what;
    }
    // The environment belongs to the whole process, so the zone is put back for the tests that
    // follow.
    unsetenv("TZ");
    tzset();
}

TEST_F(StartupSynchronization, AReinstallGetsEverythingBackButKeepsItsLanguage) {
    Start("phone");
    // A device the service has not met registers first and then uploads its full state.
    EXPECT_THAT(TakeCalls(), ElementsAre("install", "setState"));
    GetPlayerMonetaryDataProxy(facade)->AddDiamonds(30, true);
    GetPlayerMonetaryDataProxy(facade)->AddKeys(4);
    // Quotes, a line break and a letter outside ASCII are put in on purpose: they must survive the
    // way to the service and back unchanged.
    BookProgressUtility::SetPlayerOverallDataFor("hs1", {{.name = "Zoë \"Z\"", .outfit = "ch1_velvet"}});
    BookProgressUtility::SetPremiumContentDataFor("hs1", {{.boughtCards = {"wisteria"}, .boughtChapters = {2}}});
    ReadAndUpload("{\"line\":\n7}");
    const OrvPublicPlayerState played = GetGameStateProxy(facade)->BuildFullGameState();

    // The game is closed before its folder goes, so the next start finds no data and has to rely
    // on the service.
    application.reset();
    remove_all(home / "phone/data");
    options.device.language = "de";
    Start("phone");
    // The comparison covers the whole game state, so a value that is saved but not restored shows
    // up here by its key.
    EXPECT_THAT(played.DifferenceFrom(GetGameStateProxy(facade)->BuildFullGameState()), IsEmpty());
    EXPECT_EQ(Place(), "{\"line\":\n7}");
    EXPECT_THAT(
        GetGameStateProxy(facade)->GetGDPRData(),
        AllOf(HasSubstr("[deviceId] = player\n"), HasSubstr("[hs1] = 2\n[deviceUniqueId] = player\n[userId] = ")));
    EXPECT_NE(GetPlayerPlaythroughProgressProxy(facade)->GetLastOpenedLanguage(), "");

    // Drops the calls of the restoring start. The next one has nothing to send and just asks for
    // the state.
    TakeCalls();
    Start("phone");
    EXPECT_THAT(TakeCalls(), ElementsAre("getState"));
}

TEST_F(StartupSynchronization, TheLaterOfTwoDevicesWinsWhateverIsRequestedBeforeTheDecision) {
    Start("phone");
    ReadAndUpload("first");
    Start("tablet");
    EXPECT_EQ(Place(), "first");
    ReadAndUpload("second", 9);

    // Launches without waiting for the synchronization, so that the request below falls into the
    // time before the decision. The phone still holds "first" then, and must not overwrite the
    // tablet's "second".
    LaunchOn("phone");
    Wait(0.1);
    Request();
    AwaitSynchronization();
    EXPECT_EQ(Place(), "second");

    // "third" stays on the phone while the service refuses. The phone's next start has to deliver
    // it before the tablet can receive it.
    Inject("503 /sync/ always");
    ReadAndUpload("third");
    services->faults().Clear();
    Start("phone");
    Start("tablet");
    EXPECT_EQ(Place(), "third");
}

TEST_F(StartupSynchronization, AnUploadWhoseAnswerWasLostIsTheDevicesOwnAtTheNextStart) {
    Start("phone");
    ReadAndUpload("first");
    // The service takes the upload, and the game ends before the answer arrives, with a change of the same instant
    // still waiting.
    Inject("drop-answer /sync/setPartialState always");
    ReadTo("second", 80);
    Request();
    ReadTo("third", 5);
    Request(false);
    Wait(1);
    services->faults().Clear();
    const int diamonds = Diamonds();
    // Empties the record, so that the calls below belong to the new start alone.
    TakeCalls();

    Start("phone");
    // A partial state goes out before the service is asked for its own, and a full state closes
    // the start. No conflict is resolved on the way, since the service's newer state came from
    // this very device.
    EXPECT_THAT(TakeCalls(), ElementsAre("setPartialState", "getState", "setState"));
    EXPECT_EQ(Place(), "third");
    EXPECT_EQ(Diamonds(), diamonds);
    // The date is the one value that may still wait for upload; its presence is allowed, not
    // required.
    EXPECT_THAT(Unsaved(), IsSubsetOf({"_lastDate"}));
    // Equal ids show that the device has accepted the service's state as its own.
    EXPECT_EQ(GetGameStateMetadataProxy(facade)->GetStateId(), OnService().stateId);
}

// Comparing clock readings would choose wrongly here: a tablet save at 14:00 four hours east is
// 10:00 UTC, so a phone save at 10:05 UTC is later although its clock shows less.
TEST_F(StartupSynchronization, TheLaterProgressWinsBetweenDevicesInOtherTimeZones) {
    const auto inZone = [](const char* zone) {
        setenv("TZ", zone, 1);
        tzset();
    };
    // A failed ASSERT leaves the test at once. The destructor still runs then, so the changed zone
    // does not leak into other tests.
    const struct Reset {
        ~Reset() {
            unsetenv("TZ");
            tzset();
        }
    } reset;
    inZone("UTC0");
    Start("phone");
    ReadAndUpload("on the phone");

    // The tablet, four hours east, takes the phone's progress and reads on. It is stopped before the last of it has
    // left, which its next start sends.
    inZone("<+04>-4");
    Start("tablet");
    ASSERT_EQ(Place(), "on the phone");
    ReadAndUpload("on the tablet");
    ReadTo("further on the tablet");
    Request(false);
    Wait(1);
    Start("tablet");
    // Proves that the tablet's last save really reached the service. Without it the phone would
    // have nothing newer to compete with, and the rest would pass for no reason.
    ASSERT_EQ(OnService().playerState.GetBook("hs1")->at("stateJson"), "further on the tablet");

    // Later, the phone reads on without reaching the service.
    inZone("UTC0");
    Inject("503 /sync/ always");
    Start("phone");
    ReadAndUpload("later on the phone");
    services->faults().Clear();
    // This start reaches the service again and must keep the phone's unsent progress instead of
    // taking the tablet's.
    Start("phone");
    EXPECT_EQ(Place(), "later on the phone");

    inZone("<+04>-4");
    Start("tablet");
    EXPECT_EQ(Place(), "later on the phone");
}

TEST_F(StartupSynchronization, TheWindowShowsBothSidesAndKeepsTheDevices) {
    MeetAConflict();
    const int diamonds = Diamonds();
    // Going back must not close the window: the expectations after it still find both sides. The
    // service's amount is the device's plus 93, from the uploads of 100 and 7.
    Play("back\nwait 1\nexpect UIStateConflict/local/diamonds/amount " + std::to_string(diamonds) +
         "\nexpect UIStateConflict/server/diamonds/amount " + std::to_string(diamonds + 93) +
         "\nexpect UIStateConflict/server/firstLaunch 3/2/26\ntap UIStateConflict/local/choose\nuntil UILobby/hs1");
    EXPECT_EQ(Place(), "on the tablet");
    EXPECT_THAT(Unsaved(), IsSubsetOf({"_lastDate"})) << "but for the new day of the daily videos";
}

TEST_F(StartupSynchronization, TheWindowTakesTheServicesAndASecondQuestionWaits) {
    MeetAConflict();
    // Asked while the first window is still open, with two empty states. They make the second
    // window recognizable, because it shows a dash where there is no save and no book.
    const auto second = GetUIStateConflictMediator(facade)->ShowConflictResolutionUIAsync({}, {});
    Play("tap UIStateConflict/server/choose\nwait 1");
    EXPECT_EQ(Place(), "on the phone");
    // The answer to the first question must not settle the second one.
    EXPECT_FALSE(second.done());
    Play(
        "expect UIStateConflict/local/lastSave -\nexpect UIStateConflict/local/currentBook -\ntap "
        "UIStateConflict/local/choose");
    EXPECT_EQ(Await(second), Local);
}

TEST_F(StartupSynchronization, AConflictThatCannotBeSettledIsAFailure) {
    MeetAConflict();
    // The phone saves again while the player makes up their mind, so the tablet's upload meets a conflict.
    OrvRestLongUserState later = OnService();
    later.playerState.Merge({{"diamonds", "1"}});
    // Sending with the service's current id succeeds and moves the service on, which leaves the
    // tablet with an outdated id.
    ASSERT_TRUE(Await(ServerProfileHelper::SendFullState(Token(), later.stateId, later.playerState)).isSuccess());
    Inject("404 /sync/resolveStateConflict");
    TakeCalls();
    // Clears the warnings so far, so that the one found below comes from this choice.
    TakeLog(LogLevel::Warning);
    // The failure is logged, but the player still reaches the lobby.
    Play("tap UIStateConflict/local/choose\nuntil UILobby/hs1");
    EXPECT_THAT(TakeCalls(), ElementsAre("setState", "resolveStateConflict"));
    EXPECT_THAT(TakeLog(LogLevel::Error), Contains(HasSubstr("ResolveSendStateConflict-Error:\nFAULT")));
    EXPECT_THAT(TakeLog(LogLevel::Warning), Contains(HasSubstr("Progress is not synchronized correctly!")));
}

TEST_F(StartupSynchronization, ALostTokenAndANewDeviceIdKeepTheProgress) {
    Start("phone");
    ReadAndUpload("far");
    // Swaps the token but keeps the user id, as if the service no longer knew the token.
    GetGameStateMetadataProxy(facade)->UpdateUser("stale", GetGameStateMetadataProxy(facade)->GetUserId());
    TakeCalls();
    Start("phone");
    // The state request fails with the stale token, and registering again gets a new one.
    EXPECT_THAT(TakeCalls(), ElementsAre("getState", "install"));

    Inject("404 /sync/install after 1");
    Start("phone", "renamed");
    // The progress stays with the old device id until the move to the new one has worked.
    EXPECT_EQ(GetPlayerPlaythroughProgressProxy(facade)->GetDeviceId(), "player");
    TakeCalls();
    Start("phone", "renamed");
    EXPECT_THAT(TakeCalls(), ElementsAre("install", "install", "setState"));
    // A second device under the new id finds the progress, so the move reached the service and not
    // just the phone.
    Start("tablet", "renamed");
    EXPECT_EQ(Place(), "far");

    // An advertiser id such as "ad-1" becomes the device id; where none is usable, the id given at
    // the start remains.
    for (auto [advertiserId, id] : {std::pair{"0000-00", "renamed"}, {"ad-1", "ad-1"}, {"", "renamed"}}) {
        DeviceUtility::SetAdvertiserId(advertiserId);
        DeviceUtility::GetCurrentDeviceAsync([&](const DeviceIdVO& device) { EXPECT_EQ(device.id, id); });
    }
}

TEST_F(StartupSynchronization, ADamagedFileTakesTheServicesCopyInsteadOfUploadingDefaults) {
    const auto wallet = [&] {
        const auto& money = GetPlayerMonetaryDataProxy(facade)->data;
        return std::pair{money.diamonds, money.keys};
    };
    const auto completed = [] {
        return BookProgressUtility::GetChapterProgressFor("hs1").value_or(BookProgressCurrentChapterVO()).hasCompleted;
    };
    // Half of them start offline, and meet the service only with their next upload.
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"pm", "", true},       {"pm", "bm90IGpzb24=", false},        {"pm", "plthr", true},
        {"pm", "plthr", false}, {"books_progress/hs1_chp", "", true}, {"books_progress/hs1_chp", "e30=", false}};
    for (const auto& [file, damage, offline] : cases) {
        SCOPED_TRACE(std::string(file) + " holding " + damage + (offline ? ", offline" : ""));
        // Each case gets an empty home and new services, so no progress or damaged file carries
        // over from the one before.
        remove_all(home.path());
        StartServices();
        Start("phone");
        GetPlayerMonetaryDataProxy(facade)->data.diamonds = 250;
        GetPlayerMonetaryDataProxy(facade)->data.keys = 5;
        GetPlayerMonetaryDataProxy(facade)->Save();
        BookProgressUtility::SetChapterProgressFor("hs1", {{.chapterNumber = 2, .hasCompleted = true}});
        Request();
        Wait(1);

        application.reset();
        const fs::path data = home / "phone/data";
        // "plthr" as the damage means the contents of that other save file: well formed, but of
        // the wrong kind for this place.
        WriteFileAtomically(data / file, damage == std::string("plthr") ? ReadFile(data / "plthr") : damage);
        if (offline)
            Inject("503 /sync/ always");
        Start("phone");
        // The offline cases now run on defaults. This upload is where those could replace the real
        // progress, so the service's copy has to win first.
        if (offline) {
            services->faults().Clear();
            Request();
            Wait(1);
        }
        EXPECT_EQ(wallet(), std::pair(250, 5));
        EXPECT_TRUE(completed());
        // Checks the service as well as the device, since uploaded defaults would do their harm
        // there.
        const OrvPublicPlayerState cloud = OnService().playerState;
        EXPECT_EQ(std::pair(cloud.GetDiamonds(), cloud.GetKeys()), std::pair(250, 5));
        EXPECT_EQ(cloud.GetBook("hs1").value().at("hasCompleted"), "true");
        EXPECT_TRUE(fs::exists(data / (std::string(file) + ".damaged")));
    }
}

TEST_F(StartupSynchronization, AnApplyThatFailsHalfwayIsNeverUploadedAndTheNextStartFinishesIt) {
    Start("phone");
    ReadAndUpload("far", 50);
    const int diamonds = Diamonds();
    // It would be moved aside as a damaged file if it were read, so it only appears once the decision is being made.
    Subscription obstacle = EngineLog::written().Connect([&](LogLevel, std::string_view text) {
        // A folder that is not empty now stands where the file belongs, so writing that file fails
        // in the middle of the apply.
        if (text.ends_with("Clearing local state!"))
            create_directories(home / "tablet/data/books_progress/hs1_strst/obstacle");
    });
    LaunchOn("tablet");
    Play("until UIConnectionErrorWindow/reload");
    TakeCalls();
    // The state is half applied here. Neither a request nor half a minute of waiting may send it.
    Request();
    Wait(30);
    EXPECT_THAT(TakeCalls(), IsEmpty());

    // Disconnects the listener first, or the next start could put the folder back.
    obstacle.reset();
    remove_all(home / "tablet/data/books_progress/hs1_strst");
    // With the service down, the missing half can come from nowhere but the device.
    services->faults().SetDown(true);
    LaunchOn("tablet");
    Wait(1);
    EXPECT_EQ(Place(), "far");
    EXPECT_EQ(Diamonds(), diamonds);
    EXPECT_FALSE(GetGameStateProxy(facade)->hasUnfinishedApply());
}

TEST_F(StartupSynchronization, AnUnreadableStateChangesNothingAndTheGameGoesOn) {
    Start("phone");
    ReadAndUpload("far", 50);
    const int diamonds = Diamonds();
    OrvRestLongUserState broken = OnService();
    // The date in 2030 makes the service's the later save, and the single diamond would betray a
    // state that was applied in part before the broken list was found.
    broken.playerState.Merge({{"ll1", "[broken"}, {"diamonds", "1"}, {"last_saved", "2030-01-01"}});
    Await(ServerProfileHelper::SendFullState(Token(), broken.stateId, broken.playerState));
    // As from another device: this one does not remember the upload.
    ServerProfileHelper::ForgetAnsweredRequest();

    Start("phone");
    EXPECT_EQ(Place(), "far");
    EXPECT_EQ(Diamonds(), diamonds);
    EXPECT_THAT(TakeLog(LogLevel::Warning), testing::Contains(HasSubstr("Progress is not synchronized correctly!")));
}

TEST_F(StartupSynchronization, AnErrorPageForAnAnswerLeavesTheDevicesProgressAndTheLobbyOpens) {
    Start("phone");
    ReadAndUpload("far", 50);
    const int diamonds = Diamonds();
    Inject("html /sync/ always");
    LaunchOn("phone");
    // Waits for the books of the lobby, not for the synchronization, which gets no usable answer
    // here.
    EXPECT_TRUE(driver.WaitFor(
        [&] {
            // The proxy may not be registered yet while the game is starting, so its absence
            // counts as not loaded.
            const auto splash = GetCurrentSplashLoadingProgressProxy.IfRegistered(facade);
            return splash && splash->data.areLobbyBooksLoaded;
        },
        120));
    EXPECT_EQ(Place(), "far");
    EXPECT_EQ(Diamonds(), diamonds);
    EXPECT_THAT(TakeLog(LogLevel::Error), Not(Contains(HasSubstr("Error loading lobby"))));
}

TEST_F(StartupSynchronization, WithoutTheListOfBooksNoFullStateTravels) {
    Start("phone");
    ReadAndUpload("far");
    // Works on a copy, because the next lines damage a package and other tests read the same
    // content.
    fs::copy(options.content, home / "library", fs::copy_options::recursive);
    options.content = home / "library";
    const auto package = options.content / "assetbundles/android/all_presented_books";
    WriteFileAtomically(package, PackageArchive::Write({{"list", "text", "{broken"}}));
    // The manifest gets the hash of the new package, so that the broken list itself is what fails
    // and not a mismatch between the two.
    WriteFileAtomically(package.string() + ".manifest", "    Hash: " + PackageArchive::Hash(ReadFile(package)));
    StartServices();

    Start("tablet");
    // The tablet still counts as freshly installed: without the list it has not applied the
    // service's progress.
    EXPECT_TRUE(GetPlayerPlaythroughProgressProxy(facade)->playerData().isFirstLaunch);
    ReadAndUpload("near");
    EXPECT_THAT(TakeCalls(), Not(testing::Contains("setState")));
    // A full state from the tablet would have replaced the phone's book.
    EXPECT_THAT(OnService().playerState.at("hs1"), HasSubstr("far"));
}

TEST_F(StartupSynchronization, TheTokenIsInOneOwnerOnlyFileAndEndsWithTheData) {
    Start("phone");
    ReadAndUpload("far");
    const std::string token = Token();
    ASSERT_THAT(token, Not(IsEmpty()));
    // Searches all files under the home folder and returns the permissions of those that hold the
    // token. One file is stored as Base64, where the plain token would not be found, so it is
    // decoded first.
    const auto filesWithToken = [&] {
        std::vector<fs::perms> found;
        for (const auto& file : fs::recursive_directory_iterator(home.path()))
            if (const std::string bytes = file.is_regular_file() ? ReadFile(file) : "";
                (file.path().filename() == "csst" ? Base64Decode(bytes) : bytes).find(token) != std::string::npos)
                found.push_back(file.status().permissions());
        return found;
    };
    // Matches exactly one entry, so a second copy of the token fails the test just as wider
    // permissions do.
    const auto ownerOnly = ElementsAre(fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_THAT(filesWithToken(), ownerOnly);

    const auto metadata = GetGameStateMetadataProxy(facade);
    // Recreates the older layout, with the token among the game data and no credentials beside it.
    // Loading must move it, not copy it.
    remove_all(home / "phone/credentials");
    FileHandling::SaveObjectToFile(home / "phone/data/csst", GameStateMetadataVO{.orvToken = token});
    metadata->LoadOrCreate();
    EXPECT_THAT(filesWithToken(), ownerOnly) << "a file of an earlier version";

    EXPECT_TRUE(Await(GetServerProfileHelperProxy(facade)->DeleteUserDataAsync()));
    TakeCalls();
    // Reading on after the deletion must not create the user again through an upload.
    ReadAndUpload("further");
    EXPECT_THAT(TakeCalls(), IsEmpty());
    remove_all(home / "phone/data");
    metadata->LoadOrCreate();
    EXPECT_THAT(filesWithToken(), IsEmpty());
    Start("phone");
    EXPECT_EQ(Place(), "");
}

TEST_F(StartupSynchronization, APlatformWithoutItMakesNoCall) {
    options.device.platform = RuntimePlatform::IOS;
    Start("phone");
    ReadAndUpload("far");
    // Deleting succeeds without a call, as there is nothing on the service to delete.
    EXPECT_TRUE(Await(GetServerProfileHelperProxy(facade)->DeleteUserDataAsync()));
    EXPECT_THAT(TakeCalls(), IsEmpty());
    EXPECT_THAT(GetGameStateProxy(facade)->GetGDPRData(), Not(HasSubstr("[userId]")));
}

}  // namespace
}  // namespace moonvale::test
