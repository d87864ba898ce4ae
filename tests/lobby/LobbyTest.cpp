/*
 * Starts the game and plays it through the lobby, the book preview and the way into a chapter.
 * Play runs script lines that tap and look for windows as a player would, while the C++ around it
 * changes the live data, sends notifications, and reads the proxies, the saved files and the log.
 * Files and options have to be in place before Launch, because they describe the state the game
 * starts from. Tests that count or observe notifications attach themselves before the step they
 * want to see.
 */
#include "backend/content/LoadedContentProxies.h"
#include "backend/remote/RemoteConfigMediator.h"
#include "backend/remote/RemoteConfigProxy.h"
#include "driver/Screen.h"
#include "frame/windows/messages/CommonMessagePanel.h"
#include "lobby/LobbyTopics.h"
#include "lobby/books/FirstLandingBookChoicePanel.h"
#include "lobby/books/LobbyBookProxies.h"
#include "lobby/localization/LocalizationProxy.h"
#include "lobby/menus/SidebarIcons.h"
#include "platform/device/Files.h"
#include "platform/device/Preferences.h"
#include "platform/sdk/LocalPublisherSdk.h"
#include "story/economy/EventTicketProxy.h"
#include "story/economy/KeysCommands.h"
#include "story/economy/PlayerMonetaryDataProxy.h"
#include "story/economy/PlayerPlaythroughProgressProxy.h"
#include "story/engine/BookProgressUtility.h"
#include "story/engine/StoryTopics.h"
#include "support/WindowTest.h"

namespace moonvale::test {
namespace {

using testing::ElementsAre;

/// The game of a player who has been here before.
class Lobby : public GameTest {
protected:
    Lobby() {
        // Consent and player record are stored before any test body runs, so a test only has to
        // launch.
        Preferences::SetInt(LocalPublisherSdk::ConsentKey, 1);
        SavePlayer({});
    }

    void SavePlayer(PlayerPlaythroughProgressVO player) {
        // Set here and not by the caller, so that a test which passes its own record for one field
        // still gets a returning player.
        player.isFirstLaunch = false;
        player.hasSeenLanguageWindow = true;
        FileHandling::SaveObjectToFile(home / "data/plthr", player);
    }

    void OpenLobby() {
        Launch();
        // Launch alone does not mean that the lobby is there; the book on the shelf is the sign
        // that it can be used.
        Play("until UILobby/hs1");
    }

    void OpenPreview() {
        OpenLobby();
        Play("tap UILobby/hs1\nuntil UIBookPreviewWindow");
    }

    // LobbyBook is a shared pointer to the game's own data, so a change made through it is what
    // the lobby and the preview work with from then on.
    LobbyBook Book() { return GetLoadedLobbyBooksProxy(facade)->GetDataForBookIdOrNull("hs1"); }
};

TEST_F(Lobby, ARetiredVersionGetsOnlyTheWayToTheStore) {
    std::vector<std::string> opened;
    const auto recording = Device::urlOpened().Connect([&](const std::string& url) { opened.push_back(url); });
    WriteFileAtomically(home / "settings.ini", "STORE_PAGE_URL=https://store.example/moonvale\n");
    // The script below finds 1.0.0 in the message, so 0.9.9 is just too old.
    options.device.version = "0.9.9";
    Launch();
    // The panel has no way out: it stays after "back" and even five seconds after the store was
    // opened, and the lobby does not appear behind it.
    Play(R"(until UICriticalContentUpdatePanel/content version 1.0.0
            wait 1
            back
            tap UICriticalContentUpdatePanel/storeButton
            wait 5
            legible
            expect UICriticalContentUpdatePanel/storeButton
            absent UILobby
            noerrors)");
    // Exactly one address, so the store opens for the tap and not for "back" or a repeated
    // attempt.
    EXPECT_THAT(opened, ElementsAre("https://store.example/moonvale"));
}

TEST_F(Lobby, AFailureBeforeTheServerMessageCheckShowsTheErrorWindow) {
    Launch();
    StepFrame();
    // After one frame the startup has begun but still needs this mediator. Taking it away makes
    // that step fail, and the failure has to end in a window with a retry and not in a splash
    // screen that stays.
    facade.RemoveMediator(RemoteConfigMediator::Name);
    Play("until UIConnectionErrorWindow/reload Try again\nlogged Error initializing");
}

TEST_F(Lobby, ThePreviewFitsEveryStateOfABook) {
    // Chapter 3 is bought but chapter 2 is not, so the step with chapter 2 below still shows the
    // price in keys.
    BookProgressUtility::SetPremiumContentDataFor("hs1", PremiumContentSaveDataVO{.boughtChapters = {3}});
    OpenPreview();
    const auto book = Book();
    const auto show = [&](int chapter, bool started, bool completed) {
        // Only the shared data is changed; the notification is what makes the open window show it.
        book->chapterProgress = {.chapterNumber = chapter, .hasAlreadyStarted = started, .hasCompleted = completed};
        facade.SendNotification(BookDataChanged, book);
    };
    const auto expectOnly = [&](const std::set<std::string>& shown) {
        // All seven parts are checked each time, so a button left over from the state before fails
        // the test as well. With only playAnewButton wanted, the other six have to be absent.
        for (const std::string part : {"playAnewButton", "continueButton", "playAnewKeys", "comingSoonButton",
                                       "toBeContinuedButton", "nextBookButton", "theEndButton"})
            Play((shown.contains(part) ? "expect" : "absent") + (" UIBookPreviewWindow/" + part));
        Play("legible");
    };

    expectOnly({"playAnewButton"});
    show(2, false, false);
    expectOnly({"playAnewButton", "playAnewKeys"});
    show(3, true, false);
    expectOnly({"continueButton"});
    Play("expect UIBookPreviewWindow/progressText =Chapter 3 of 3");
    show(3, false, true);
    expectOnly({"nextBookButton"});
    // The steps from here on build on each other. The manifest still names a next book, but its
    // data is gone, so the story is "to be continued".
    book->nextBookData.reset();
    show(3, false, true);
    expectOnly({"toBeContinuedButton"});
    // Now no next book is even named, and the fully released book is at its end.
    book->bookManifest.nextBookInSeries.clear();
    show(3, false, true);
    expectOnly({"theEndButton"});
    // The same finished chapter 3, in a book that is still growing, points to chapter 4 as coming
    // soon.
    book->bookManifest.isFullyReleased = false;
    show(3, false, true);
    expectOnly({"comingSoonButton"});
    Play("expect UIBookPreviewWindow/progressText Chapter 4");
}

TEST_F(Lobby, ABookWithoutItsChapterStaysOnTheShelfAndCannotBePlayed) {
    OpenLobby();
    // Removed only after the lobby has opened, so the book is already on the shelf when its
    // chapter goes missing.
    Book()->chapterManifest.reset();
    Play(R"(tap UILobby/hs1
            expect UIBookPreviewWindow/comingSoonButton
            absent UIBookPreviewWindow/restartButton
            back
            until UILobby/hs1)");
}

TEST_F(Lobby, PlayingIsRefusedForAnOldGameAndWithoutAKey) {
    // Chapter 2 costs a key, which the second half of the test needs.
    BookProgressUtility::SetChapterProgressFor("hs1", BookProgressCurrentChapterVO{.chapterNumber = 2});
    OpenPreview();
    // A reference to a running count, so the check at the end covers both refusals.
    const auto& loads = Count(LoadBookContents);
    // A reference into the previewed book, so the assignments below take effect without a restart.
    auto& required = GetCurrentlyPreviewingBookProxy(facade)->data.requiredAppVersion;

    // No game reaches version 99. Unlike the panel for a retired version, this one closes after
    // its store button, and the two keys are still there.
    required = {99, 0, 0};
    Play(R"(tap UIBookPreviewWindow/playAnewButton
            until UICriticalContentUpdatePanel/storeButton
            tap UICriticalContentUpdatePanel/storeButton
            gone UICriticalContentUpdatePanel)");
    EXPECT_EQ(GetPlayerMonetaryDataProxy(facade)->keys(), 2);

    // The version is allowed again, so the missing key is the only reason left to refuse.
    required = {};
    GetPlayerMonetaryDataProxy(facade)->RemoveKeys();
    Play("tap UIBookPreviewWindow/playAnewButton");
    EXPECT_EQ(loads, 0);
    // The refusal must come before the progress is saved, or the chapter would count as started
    // without having been paid.
    EXPECT_FALSE(BookProgressUtility::GetChapterProgressFor("hs1")->hasAlreadyStarted);
}

TEST_F(Lobby, AKeyLeavesTheDiskOnlyTogetherWithItsChapter) {
    BookProgressUtility::SetChapterProgressFor("hs1", BookProgressCurrentChapterVO{.chapterNumber = 2});
    OpenPreview();
    // The content of the file is captured when the lambda is made, before the purchase; the key
    // counts as paid once the file differs from it.
    const auto isPaid = [&, full = ReadFile(home / "data/pm")] { return ReadFile(home / "data/pm") != full; };
    const auto isOwned = [&] { return std::filesystem::exists(home / "data/books_progress/hs1_pchsd"); };
    // The observer runs in the middle of the purchase, when the number of keys changes. There both
    // files have to be written, or neither, so a game that ends at that moment costs the player
    // nothing and gives nothing away.
    facade.view().RegisterObserver(KeysQuanityChanged.name,
                                   {[&](const Notification&) { EXPECT_EQ(isPaid(), isOwned()); }, this});
    Play("tap UIBookPreviewWindow/playAnewButton");
    // The observer uses local variables of this test, so it has to go before they do.
    facade.view().RemoveObserver(KeysQuanityChanged.name, this);
    // Without this, a tap that bought nothing would pass, because the observer compares false with
    // false.
    EXPECT_TRUE(isPaid() && isOwned());
}

TEST_F(Lobby, ThePublishersSecretsStayOutOfEveryFile) {
    WriteFileAtomically(home / "settings.ini", "PUBLISHER_APP_SECRET=hush-1\nATTRIBUTION_DEVELOPER_KEY=hush-2\n");
    OpenLobby();
    // The settings file is left out because the test itself wrote the values there. Both begin
    // with "hush-", so one search finds either.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(home.path()))
        if (entry.is_regular_file() && entry.path().filename() != "settings.ini")
            EXPECT_EQ(ReadFile(entry).find("hush-"), std::string::npos) << entry;
}

TEST_F(Lobby, ADamagedPlayerRecordCostsNeitherDiamondsNorThePlaceInTheBook) {
    BookProgressUtility::SetChapterProgressFor("hs1", BookProgressCurrentChapterVO{.chapterNumber = 3});
    FileHandling::SaveObjectToFile(home / "data/pm",
                                   PlayerMonetaryDataVO{.keys = 2, .diamonds = 900, .purchaseHistory = {{}}});
    options.live = home / "live.json";
    for (const std::string tutorial : {"false", "true"}) {
        // Ends the game of the round before, so that it no longer runs while its files are
        // replaced.
        application.reset();
        WriteFileAtomically(options.live, R"({"remoteConfig": {"tutorial_enabled": )" + tutorial + "}}");
        // Replaces the sound record that the constructor saved; the diamonds and the book's
        // progress lie in other files.
        WriteFileAtomically(home / "data/plthr", "");
        Launch();
        Play("until UILobby/hs1\nlogged damaged");
        // The balance has to hold with the tutorial off and on, since the start may take a
        // different way in each case.
        EXPECT_EQ(GetPlayerMonetaryDataProxy(facade)->totalDiamonds(), 900) << tutorial;
        EXPECT_FALSE(Book()->chapterProgress.hasAlreadyStarted) << tutorial;
    }
}

TEST_F(Lobby, OpensBesideARemoteConfigurationOfManyKeys) {
    constexpr int Keys = 50'000;
    std::string live = R"({"remoteConfig": {)";
    // The keys are written from 50,000 down to 1, so they do not arrive in sorted order. Each
    // entry ends in a comma, which the test_ab entry after the loop completes to valid JSON.
    for (int key = Keys; key > 0; --key)
        live += fmt::format(R"("key_{}": "{}", )", key, key);
    live += R"("test_ab": "many"}})";
    options.live = home / "live.json";
    WriteFileAtomically(options.live, live);

    const auto started = std::chrono::steady_clock::now();
    OpenLobby();
    // Only against a hang: a look-up that grew with the configuration never ended here.
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(60));
    const auto remote = GetRemoteConfigMediator(facade);
    EXPECT_EQ(remote->GetAbIntegrationValue(), "many");
    EXPECT_EQ(remote->GetValueFromRemoteConfig("key_1"), "1");
    EXPECT_EQ(remote->GetValueFromRemoteConfig(fmt::format("key_{}", Keys)), std::to_string(Keys));
    const auto config = GetRemoteConfigProxy(facade);
    // The file holds 50,001 names, yet the sum is 50,000 plus the defaults: test_ab is itself one
    // of the defaults and must not be counted twice.
    EXPECT_EQ(config->keys().size(), Keys + config->defaultValues().size());
}

TEST_F(Lobby, TheSettingsStayAboveTheMenusAfterOneOfTheirDialogs) {
    OpenLobby();
    // Going back from the help has to leave the settings on top. The press on the shop button then
    // only closes them and does not reach the shop underneath.
    Play(R"(tap UISettingsButtonPanel/button
            wait 0.5
            tap UISettings/helpButton
            back
            wait 0.5
            poke UITopMenu/shopButton
            wait 1
            absent UIShop
            absent UISettings)");
}

TEST_F(Lobby, AMessageLeavesTheTopMenuAboveItAndItsWayBackWithinReach) {
    OpenLobby();
    GetCommonMessagePanelMediator(facade)->SetMessageFromKey("#no_ads", true, {}, true);
    // The diamonds stay in sight while the message is open. The top menu's own back button closes
    // the message and leads no further than the lobby.
    Play(R"(wait 1
            expect UITopMenu/diamonds
            tap UITopMenu/backButton
            gone UICommonMessagePanel
            expect UILobby/hs1)");
}

TEST_F(Lobby, ResetsForgetChoicesAndKeepPurchases) {
    BookProgressUtility::SetChapterProgressFor(
        "hs1", BookProgressCurrentChapterVO{.chapterNumber = 2, .hasAlreadyStarted = true});
    BookProgressUtility::SetStoryStateFor("hs1", StoryStateJsonDataVO{}, CurrentChapterCustomStateVO{});
    // Because chapter 2 is bought, playing it again after a restart must not show playAnewKeys,
    // which an unbought chapter 2 does show.
    BookProgressUtility::SetPremiumContentDataFor("hs1", PremiumContentSaveDataVO{.boughtChapters = {2}});
    // The value 5 was reached during the chapter, and 1 is the one kept from its beginning.
    BookProgressUtility::SetPlayerOverallDataFor("hs1",
                                                 PlayerOverallDataVO{.name = "Ada",
                                                                     .customVariablesMapping = {{"trust", "5"}},
                                                                     .chapterResetVariablesMapping = {{"trust", "1"}},
                                                                     .hasChapterResetVariables = true});
    OpenPreview();
    // Both restarts go through the same steps and must leave the same traces: the new chapter in
    // the saved progress and in the open preview, no story state on disk, and a play button
    // without a price.
    const auto restart = [&](const std::string& button, int chapter) {
        Play(fmt::format(R"(tap UIBookPreviewWindow/restartButton
                            wait 1
                            tap UIBookPreviewWindow/{}
                            until UICommonMessagePanel/message is back at
                            back
                            gone UICommonMessagePanel
                            expect UIBookPreviewWindow/playAnewButton
                            absent UIBookPreviewWindow/playAnewKeys
                            expect UIBookPreviewWindow/progressText Chapter {})",
                         button, chapter));
        EXPECT_EQ(BookProgressUtility::GetChapterProgressFor("hs1")->chapterNumber, chapter);
        EXPECT_EQ(GetCurrentlyPreviewingBookProxy(facade)->chapterManifest().chapterNumber, chapter);
        EXPECT_FALSE(BookProgressUtility::GetStoryStateFor("hs1"));
        // Throws if the record is gone; a reset has to leave one, if only with default values.
        return BookProgressUtility::GetPlayerOverallDataFor("hs1").value();
    };

    // The chapter comes first, since restarting the book wipes the values that a chapter restart
    // goes back to. Here trust returns from 5 to 1.
    EXPECT_EQ(restart("restartChapter", 2).customVariablesMapping.at("trust"), "1");
    // Restarting the book clears the name and both sets of variables, so the record equals a new
    // one.
    EXPECT_EQ(restart("restartBook", 1).ToString(), PlayerOverallDataVO().ToString());
    EXPECT_THAT(BookProgressUtility::GetPremiumContentDataFor("hs1")->boughtChapters, ElementsAre(2));
}

TEST_F(Lobby, ABookWhoseFirstChapterIsGoneIsNotResetInMemoryNorOnTheDisk) {
    BookProgressUtility::SetChapterProgressFor(
        "hs1", BookProgressCurrentChapterVO{.chapterNumber = 2, .hasAlreadyStarted = true});
    BookProgressUtility::SetStoryStateFor("hs1", StoryStateJsonDataVO{}, CurrentChapterCustomStateVO{});
    OpenPreview();
    // The preview is already open on chapter 2 when the manifest of chapter 1 disappears, so the
    // reset has no chapter to go back to.
    std::erase_if(GetLoadedBookChaptersManifestsProxy(facade)->data,
                  [](const ChapterManifest& manifest) { return manifest.chapterNumber == 1; });

    // Sent directly and not through a button, so that the exception arrives here.
    EXPECT_ANY_THROW(facade.SendNotification(OnBookResetPressed));
    // The look-up of chapter 1 has to come before any change. Otherwise the open preview, the
    // lobby's data and the files could disagree about where the player is.
    EXPECT_EQ(Book()->chapterProgress.chapterNumber, 2);
    EXPECT_TRUE(Book()->chapterProgress.hasAlreadyStarted);
    EXPECT_EQ(Book()->chapterManifest.value().chapterNumber, 2);
    EXPECT_EQ(GetCurrentlyPreviewingBookProxy(facade)->chapterManifest().chapterNumber, 2);
    EXPECT_EQ(BookProgressUtility::GetChapterProgressFor("hs1")->chapterNumber, 2);
    EXPECT_TRUE(BookProgressUtility::GetStoryStateFor("hs1"));
}

TEST_F(Lobby, APendingBookOpensItsPreviewOrElseTheLobby) {
    // At chapter 2 the preview shows a price in keys, which tells it apart from that of a book
    // just begun.
    BookProgressUtility::SetChapterProgressFor("hs1", BookProgressCurrentChapterVO{.chapterNumber = 2});
    OpenLobby();
    // The splash screen comes first and hides the lobby while it is taken down and started again.
    // The book travels as the body of Startup.
    const auto restartWith = [&](const std::optional<std::string>& book) {
        facade.SendNotification(ShowSplashEvent);
        facade.SendNotification(UnloadLobby);
        facade.SendNotification(Startup, book);
        Play("gone UISplashLoadingScreen");
    };

    restartWith("hs1");
    Play("expect UIBookPreviewWindow/playAnewKeys\nback\nexpect UILobby/hs1\nexpect UISettingsButtonPanel/button");
    restartWith("unknown1");
    Play("expect UILobby/hs1");
    // The pending book can also come from this proxy, with a Startup that names none. An unknown
    // one must again end in the lobby and not in an empty preview.
    facade.Register<PendingBookPreviewProxy>("unknown1");
    restartWith(std::nullopt);
    Play("expect UILobby/hs1");
}

TEST_F(Lobby, TheChapterRetryReadsTheBookListAgain) {
    OpenLobby();
    // As if the list named a package that the server has since taken back.
    Book()->chapterManifest->musicTracks.push_back("withdrawn");
    // This follows the live number, while keysBefore below is a copy for comparison.
    const auto& keys = GetPlayerMonetaryDataProxy(facade)->data.keys;
    const int keysBefore = keys;
    // The first attempt fails on the package added above. Trying again with the same manifest
    // would fail again, so reaching the story shows that the list was read anew and replaced it.
    Play(R"(tap UILobby/hs1
            tap UIBookPreviewWindow/playAnewButton
            until UIConnectionErrorWindow/reload
            tap UIConnectionErrorWindow/reload
            until UIStory/message
            gone UISplashLoadingScreen)");
    EXPECT_EQ(keys, keysBefore);
    EXPECT_THAT(TakeLog(LogLevel::Error), testing::Contains(testing::HasSubstr("Error loading chapter")));
}

TEST_F(Lobby, AChapterRetryWithoutAChapterReloadsTheLobby) {
    OpenLobby();
    // Taken once the lobby is open, so the one start counted later is the one caused by the
    // reload.
    const int& startups = Count(Startup);
    // No chapter was opened, so there is none to return to, and the request has to lead through a
    // normal start of the lobby.
    facade.SendNotification(ReloadBundlesAndOpenCurrentChapter);
    Play("until UISplashLoadingScreen\nuntil UILobby/hs1\ngone UISplashLoadingScreen");
    EXPECT_EQ(startups, 1);
}

TEST_F(Lobby, AFailureWhileTheLobbyCompletesIsReportedAndTheRestStillRuns) {
    Launch();
    // An observer that throws stands in for a failing step.
    facade.view().RegisterObserver(CheckIfKeysRestored.name,
                                   {[](const Notification&) { throw std::runtime_error("out of order"); }, this});
    // The covers are requested once in spite of the failure, so a step that throws does not take
    // the others with it.
    const int& covers = Count(LoadBookCovers);
    Play("until UILobby/hs1\ngone UISplashLoadingScreen\nabsent UIConnectionErrorWindow");
    EXPECT_EQ(covers, 1);
    // There is exactly one error, and it names both the step and the cause.
    EXPECT_THAT(TakeLog(LogLevel::Error), ElementsAre(testing::HasSubstr("the key restoration failed: out of order")));
}

TEST_F(Lobby, EachFrameGivesAtMostOneBookItsCovers) {
    // Launch is used without waiting for the lobby, so that the observer is in place before the
    // first covers arrive.
    Launch();
    std::map<std::int64_t, int> coveredInFrame;
    const auto count = [&](const Notification& sent) {
        // The notification is sent for other changes too; only books that have a horizontal cover
        // by now are counted, grouped by frame.
        if (sent.body(BookDataChanged)->horizontal)
            ++coveredInFrame[FrameLoop::frameCount()];
    };
    facade.view().RegisterObserver(BookDataChanged.name, {count, this});
    Play("until UILobby/hs1\ngone UISplashLoadingScreen\nwait 2");
    // With a single frame the limit below would prove nothing about spreading the work, and an
    // empty map has no largest value.
    ASSERT_GT(coveredInFrame.size(), 1U);
    EXPECT_EQ(std::ranges::max(coveredInFrame | std::views::values), 1);
}

TEST_F(Lobby, TheLanguageFollowsTheChoiceTheLastRunAndTheDevice) {
    struct Case {
        std::string device, chosen, lastOpened, expected, keptChoice;
    };
    // A choice beats the last language, and that one beats the device: with de, en, de the result
    // is en. "de-AT" is reduced to de, and the unknown xx gives en. A choice that crosses the
    // border of a restricted language is dropped and also erased: ar chosen on an English device
    // ends as en with no choice kept.
    for (const auto& [device, chosen, lastOpened, expected, keptChoice] : {Case{"de-AT", "", "", "de", ""},
                                                                           {"xx", "", "", "en", ""},
                                                                           {"en", "", "de", "de", ""},
                                                                           {"de", "en", "de", "en", "en"},
                                                                           {"en", "ar", "", "en", ""},
                                                                           {"ar", "de", "", "ar", ""}}) {
        SCOPED_TRACE(device + " " + chosen + " " + lastOpened);
        // The record and the device language have to be set before OpenLobby, which launches the
        // game anew in each round.
        SavePlayer({.currentLanguage = chosen, .lastOpenedLanguage = lastOpened});
        options.device.language = device;
        OpenLobby();
        EXPECT_EQ(GetLocalizationProxy(facade)->GetCurrentLanguageCode(), expected);
        EXPECT_EQ(GetPlayerPlaythroughProgressProxy(facade)->GetCurrentLanguage(), keptChoice);
    }
}

TEST_F(Lobby, TheSidebarStacksItsIconsAndGivesWayToWindows) {
    OpenLobby();
    const auto sidebar = GetSidebarIconsMediator(facade)->window;
    for (const auto* id : {"first", "second"}) {
        const auto icon = Node::Instantiate("IconButton", WindowRoot(facade));
        icon.SetName(id);
        // Each icon is announced twice. The second time must not give it another place in the
        // stack, which the distance measured below would reveal.
        for (int times = 0; times < 2; ++times)
            facade.SendNotification(ShowSidebarIcon, {id, icon});
    }
    const auto second = sidebar->node.Find("second");
    // Lets the stack come to rest before the position is noted.
    Wait(1);
    const float lower = second.position().y;

    facade.SendNotification(HideSidebarIcon, "first");
    Play("gone UISidebarIcons/first\nwait 1\ntap UISidebarIcons/second");
    // The second icon moves up by exactly one icon and one gap, the room that the first one took.
    EXPECT_NEAR(second.position().y - lower, second.size().y + SidebarIcons::spacing, 0.01);
    // An open window sends the icons away, and closing it brings back the one that remains.
    Play("tap UILobby/hs1\ngone UISidebarIcons/second\nback\nuntil UISidebarIcons/second");
}

TEST_F(Lobby, ItsMenusReadFromTheSideWhereTheLanguageStarts) {
    const auto x = [this](const std::string& path) {
        Play("expect " + path);
        // A point where the element can really be pressed; value() throws if something covers it,
        // so the comparison does not use a hidden control.
        return screen::ReachablePoint(screen::FindVisible(path)).value().x;
    };
    for (const auto& [language, fromTheRight] : {std::pair{"en", false}, {"ar", true}}) {
        SCOPED_TRACE(language);
        options.device.language = language;
        OpenLobby();
        // The splash screen has to be gone, and moving parts at rest, before positions mean
        // anything.
        Play("gone UISplashLoadingScreen\nwait 1");
        // The comparison gives a bool, which is checked against the direction. In English the
        // achievements lie left of the ads button, in Arabic to its right.
        EXPECT_EQ(x("UIAchievementsButtonPanel/AchievementsButton") > x("UIAdsButtonPanel/button"), fromTheRight);
        // This pair is turned the other way: the settings lie on the far side, right of the shop
        // in English, hence the negation.
        EXPECT_EQ(x("UISettingsButtonPanel/button") > x("UITopMenu/shopButton"), !fromTheRight);
        Play("tap UILobby/hs1\nuntil UIBookPreviewWindow\nwait 1");
        EXPECT_EQ(x("UITopMenu/backButton") > x("UITopMenu/shopButton"), fromTheRight);
        EXPECT_EQ(x("UIBookPreviewWindow/emptyGallery") > x("UIBookPreviewWindow/restartButton"), fromTheRight);
    }
}

TEST_F(Lobby, TicketsShowInTheTopMenuOnlyWhileThePlayerHasSome) {
    OpenLobby();
    Play("absent UITopMenu/tickets");
    // Added while the lobby is open, so the menu has to follow the change without being opened
    // again.
    GetEventTicketProxy(facade)->AddTickets(EventTicketType::ChoiceTicket, 3);
    // The tap on the total opens the count for each type; with a single type both show 3.
    Play("until UITopMenu/tickets 3\ntap UITopMenu/tickets\nuntil UITopMenu/choiceTickets 3");
}

TEST_F(Lobby, TheFirstBookPanelStartsTheChosenBookOnce) {
    OpenLobby();
    // The recording starts before the panel is shown and keeps each chosen id, so a second choice
    // would appear in it.
    const auto& chosen = Record(FirstLandingBookChosen);
    LoadAndRegisterWindowIfNotPresent<FirstLandingBookChoicePanelMediator>(facade, true)->view->FadeIn();
    // The second press comes right after the first, while the panel may still be closing, and must
    // not start another book.
    Play(R"(wait 1
            legible
            tap UIFirstLandingBookChoicePanel/ll1
            poke UIFirstLandingBookChoicePanel/hs1
            wait 1)");
    EXPECT_THAT(chosen, ElementsAre("ll1"));
    // The panel also has to be taken out of the facade and not just be hidden.
    EXPECT_FALSE(facade.HasMediator(FirstLandingBookChoicePanelMediator::Name));
}

TEST_F(Lobby, TheChapterLoadingScreenCoversTheBordersOfAWideScreen) {
    // Resized before the start, so the game is laid out for this shape from the beginning.
    window.Resize(1536, 2048);
    OpenPreview();
    // Its packages stay on their way, so that the screen stays.
    Play("fault stall /public always\ntap UIBookPreviewWindow/playAnewButton\nuntil UIChapterLoadingScreen\nwait 1");
    // Brings the window's picture up to date before single pixels are read from it.
    window.Draw();
    // Theme.night, as beside the book's picture; the window's own colour is darker still.
    for (const Vec2 border : {Vec2{-480, 0}, {480, 600}}) {
        const Color pixel = window.PixelAt(border);
        // Channels run from 0 to 1, so they are scaled to 255. A difference of one step is allowed
        // for rounding: 0x0d is 13, so 12 to 14 pass.
        EXPECT_NEAR(pixel.r * 255, 0x0d, 1);
        EXPECT_NEAR(pixel.g * 255, 0x09, 1);
        EXPECT_NEAR(pixel.b * 255, 0x22, 1);
    }
}

}  // namespace
}  // namespace moonvale::test
