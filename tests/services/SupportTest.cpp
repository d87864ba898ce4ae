/*
 * Plays through the support and privacy windows as a player would and checks what leaves them: a
 * mail link, diamonds and keys from support codes, and deleted files. A test sets its options and
 * the live.json of the local service first, then launches, steers the windows with scripts and at
 * the end looks at the wallet, the opened link or the disk. The code tests centre on failure, such
 * as lost answers, a kill in the middle of a grant and unusable amounts, and on granting a code
 * exactly once.
 */
#include "frame/persistence/FileHandling.h"
#include "platform/device/Files.h"
#include "services/support/SendSupportEmailCommand.h"
#include "story/economy/PlayerMonetaryDataProxy.h"
#include "story/economy/PlayerPlaythroughProgressProxy.h"
#include "support/WindowTest.h"

namespace moonvale::test {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::MatchesRegex;

struct Support : GameTest {
    // Launches twice, as the settings button belongs to the lobby and that is reached on the
    // second start. Options such as the language or the live file have to be set before this call.
    void OpenFromSettings(const std::string& row) {
        Launch();
        Play("until Consent/Accept\ntap Consent/Accept\ngone UISplashLoadingScreen");
        Launch();
        Play("until UILobby/hs1\ntap UISettingsButtonPanel/button\ntap UISettings/" + row);
    }

    /// Confirms the code in the field, and closes the message that has to come of it.
    void Confirm(const std::string& message) {
        Play("tap UISupportCode/confirm\nenter\nuntil UICommonMessagePanel/message " + message +
             "\nback\ngone UICommonMessagePanel");
    }

    // Looks the wallet up on each call instead of holding on to it, so a test can go on using it
    // after another Launch.
    int diamonds() const { return GetPlayerMonetaryDataProxy(facade)->totalDiamonds(); }
};

TEST_F(Support, TheQuestionnaireOpensAnEscapedMail) {
    std::string url;
    // The lambda writes to url by reference. As url is declared first, it is destroyed after the
    // connection.
    const auto listening = Device::urlOpened().Connect([&](const std::string& opened) { url = opened; });
    options.live.clear();
    Launch();
    const auto& sent = Record(SendSupportEmail);
    // Answer 1 is tapped and then answer 2, to show that the question takes a single answer: the
    // mail has "(  )" before the game's start and "(*)" before the chapter. The typed text is full
    // of characters with a meaning in a link.
    Play(R"(server down
            until UIConnectionErrorWindow
            tap UIConnectionErrorWindow/contactSupport
            tap UISupportInfoWindow/when/answer#1
            tap UISupportInfoWindow/when/answer#2
            tap UISupportInfoWindow/descriptionInputField
            type a+b &cc=x?é#%
            legible
            tap UISupportInfoWindow/send
            tap UISupportMessageSentWindow/ok
            gone UISupportMessageSentWindow
            expect UIConnectionErrorWindow)");
    ASSERT_EQ(sent.size(), 1u) << "the questionnaire hands its text to the mail command";
    EXPECT_THAT(sent[0].value_or(""), HasSubstr("(*) When a chapter"));
    // The expression has to match the whole link, so one raw space, plus sign, ampersand or line
    // break in the body fails it.
    EXPECT_THAT(url, MatchesRegex("mailto:\\?subject=Moonvale%20support&body=[A-Za-z0-9%._~-]+"));
    // Traces the typed a+b &cc=x?é#% through the escaping: + becomes %2B, the space %20, & becomes
    // %26 and é its two UTF-8 bytes %C3%A9. An unescaped & would end the body and start a cc field
    // of the mail.
    EXPECT_THAT(
        url, AllOf(HasSubstr("%28%20%20%29%20When%20the%20game%20starts%0A%28%2A%29%20When%20a%20chapter"),
                   HasSubstr("a%2Bb%20%26cc%3Dx%3F%C3%A9%23%25%0A%0D%0AOS"), HasSubstr("State%3A%20Loading%20lobby")));
}

TEST_F(Support, HelpSpeaksThePlayersLanguage) {
    options.device.language = "de";
    // Written before the first launch, so that the game starts as one whose player has already
    // seen the language window.
    FileHandling::SaveObjectToFile(home / "data/plthr", PlayerPlaythroughProgressVO{.hasSeenLanguageWindow = true},
                                   true);
    OpenFromSettings("helpButton");
    // The button's caption changes with the tap, from not selling the data to sharing it, so both
    // states are checked in German.
    Play(R"(expect UIHelp/ccpaButton =MEINE PERSÖNLICHEN DATEN NICHT VERKAUFEN
            tap UIHelp/ccpaButton
            expect UIHelp/ccpaButton =MEINE DATEN MIT DRITTEN TEILEN
            expect UIHelp/deviceId Kennung: )");
}

TEST_F(Support, TheQuestionnaireClosesLikeAnyDialogAndKeepsItsAnswersWithoutAMailApp) {
    options.live.clear();
    options.device.unansweredLinks = {"mailto"};
    // Repeats the whole script in a right-to-left language too, as the tap beside the dialog and
    // the legibility check depend on the layout.
    for (const char* language : {"en", "de", "ar"}) {
        SCOPED_TRACE(language);
        options.device.language = language;
        Launch();
        // The error window does not close by the back action, and does not let it through either.
        Play(R"(server down
                until UIConnectionErrorWindow
                wait 1
                back
                tap UIConnectionErrorWindow/contactSupport
                wait 1
                back
                gone UISupportInfoWindow
                expect UIConnectionErrorWindow
                tap UIConnectionErrorWindow/contactSupport
                wait 1
                tap 375 20
                gone UISupportInfoWindow
                tap UIConnectionErrorWindow/contactSupport
                tap UISupportInfoWindow/when/answer#1
                tap UISupportInfoWindow/send
                until UICommonMessagePanel/message
                legible
                back
                gone UICommonMessagePanel
                expect UISupportInfoWindow
                absent UISupportMessageSentWindow)");
    }
}

TEST_F(Support, ACodeIsGrantedOnceEvenWhenItsFirstAnswerIsLost) {
    options.live = home / "live.json";
    // "GIFT?" holds a string where an object belongs, to stand for a damaged entry. Its name
    // extends GIFT, so the script can reach it by typing one more character.
    WriteFileAtomically(options.live, R"({"promoCodes": {"GIFT": {"diamonds": 25}, "GIFT?": "{broken"}})");
    OpenFromSettings("supportCodeButton");
    const int before = diamonds();

    Play("tap UISupportCode/inputField\ntype GIF");
    Confirm("don't know");
    // The field keeps its text after a refusal: "GIF" plus "T " makes the code, with a space at
    // its end that must not matter. The service receives the request but its answer is dropped, so
    // the player sees a failure and no diamonds yet.
    Play("type T \nfault drop-answer /consumePromoCode times 100");
    Confirm("went wrong");
    EXPECT_EQ(diamonds(), before);
    Play("fault clear");
    // Confirms again without typing, and the retry brings the 25 diamonds. Success empties the
    // field, which is why GIFT is typed in full for the next attempt, and that one must find the
    // code used.
    Confirm("accepted");
    Play("type GIFT");
    Confirm("already");
    Play("type ?");
    Confirm("went wrong");
    EXPECT_EQ(diamonds(), before + 25);
}

TEST_F(Support, ACodesGrantSurvivesAKillAfterItsAnswerAndARetryDaysLater) {
    namespace fs = std::filesystem;
    options.live = home / "live.json";
    WriteFileAtomically(options.live, R"({"promoCodes": {"GIFT": {"diamonds": 25}, "LATE": {"keys": 3}}})");
    OpenFromSettings("supportCodeButton");
    const int diamondsBefore = diamonds();
    const int keysBefore = GetPlayerMonetaryDataProxy(facade)->keys();

    // The game is killed as the grant begins to reach the disk, after the service has spent the code: nothing that
    // the game does later reaches the disk or the services.
    bool killed = false;
    FileHandling::SetBeforeDiskChange([&](const fs::path& path) {
        // Runs before the change is made, so the copy holds the state without the grant. The flag
        // limits it to the first such write; a second copy would throw, because the files in the
        // target already exist. With the service down as well, the rest of this run leaves no
        // trace in what the next launch finds.
        if (!killed && (path.filename() == "pm" || path.filename() == "transaction")) {
            killed = true;
            fs::copy(home / "data", home / "killed", fs::copy_options::recursive);
            application->backend().localServices().faults().SetDown(true);
        }
    });
    Play("tap UISupportCode/inputField\ntype GIFT");
    Confirm("accepted");
    // The hook refers to local variables of this test and has to be gone before they are. Clearing
    // it here also keeps the later launches from calling it.
    FileHandling::SetBeforeDiskChange({});
    ASSERT_TRUE(killed);
    // The game is destroyed before its folder is replaced, so nothing it writes while closing can
    // end up in the restored data.
    application.reset();
    fs::remove_all(home / "data");
    fs::rename(home / "killed", home / "data");

    // The answer to this one is lost, and the player tries again two days later.
    Launch();
    Play("until UILobby/hs1\ntap UISettingsButtonPanel/button\ntap UISettings/supportCodeButton");
    Play("tap UISupportCode/inputField\ntype LATE\nfault drop-answer /consumePromoCode times 100");
    Confirm("went wrong");
    options.device.now = *options.device.now + TimeSpan::FromDays(2);
    Launch();
    Play("until UILobby/hs1\ntap UISettingsButtonPanel/button\ntap UISettings/supportCodeButton");
    // Both codes were spent without the player receiving anything, GIFT through the kill and LATE
    // through the lost answer. Each has to be accepted now, after the clock has moved on by two
    // days.
    for (const char* code : {"GIFT", "LATE"}) {
        SCOPED_TRACE(code);
        Play(std::string("tap UISupportCode/inputField\ntype ") + code);
        Confirm("accepted");
    }
    EXPECT_EQ(diamonds(), diamondsBefore + 25);
    EXPECT_EQ(GetPlayerMonetaryDataProxy(facade)->keys(), keysBefore + 3);
}

TEST_F(Support, ACodeIsReadAsTheServiceKnowsItAndGrantsOnlyWhatIsSound) {
    options.live = home / "live.json";
    // Two billion still fits into a signed 32-bit integer, so HUGE tests a limit on the amount and
    // not a failed conversion. TYPO has its number in quotes, and NONE would grant nothing.
    WriteFileAtomically(options.live, R"({"promoCodes": {
        "Spring2026": {"diamonds": 5, "keys": 1}, "NEG": {"diamonds": -500, "keys": -10},
        "HUGE": {"diamonds": 2000000000}, "TYPO": {"diamonds": "500"}, "NONE": {"keys": 0}}})");
    OpenFromSettings("supportCodeButton");
    const auto wallet = GetPlayerMonetaryDataProxy(facade);
    const int keys = wallet->keys();
    const int before = diamonds();

    // The last entry is "spring2026" behind a right-to-left mark, with spaces around it and
    // Arabic-Indic digits, and has to match Spring2026. The accepted row must stay last: the key
    // count is compared with the starting value in every other row, and would be one too high
    // after it.
    for (const auto& [typed, message] : {std::pair{" \t ", "type your code"},
                                         {"neg", "could not be used"},
                                         {"HUGE", "could not be used"},
                                         {"Typo", "could not be used"},
                                         {"none", "could not be used"},
                                         {"\u200F spring\u0662\u0660\u0662\u0666 ", "accepted"}}) {
        SCOPED_TRACE(typed);
        Play(std::string("tap UISupportCode/inputField\ntype ") + typed);
        Confirm(message);
        // Opens the window anew in each round, because a refused code stays in the field and the
        // next one would be appended to it.
        Play("back\ngone UISupportCode\ntap UISettings/supportCodeButton\nuntil UISupportCode/inputField");
        EXPECT_EQ(wallet->keys(), keys + (message == std::string("accepted") ? 1 : 0));
    }
    EXPECT_EQ(diamonds(), before + 5);
}

TEST_F(Support, ACodeMatchesInEveryScriptsLetterCaseAndWithoutDirectionControls) {
    options.live = home / "live.json";
    WriteFileAtomically(options.live, R"({"promoCodes": {"Über": {"diamonds": 1}, "ÇAY": {"diamonds": 2},
                                                         "мир": {"diamonds": 4}}})");
    OpenFromSettings("supportCodeButton");
    const int before = diamonds();
    // The letters differ in case from the stored codes in Latin and Cyrillic script. One direction
    // control stands inside the word and one before it, so trimming the ends would not be enough.
    // The grants 1, 2 and 4 add up to 7 only if each arrives once.
    for (const char* typed : {"üBER", "ça\u202Ey", "\u2067МИР"}) {
        SCOPED_TRACE(typed);
        Play(std::string("tap UISupportCode/inputField\ntype ") + typed);
        Confirm("accepted");
        Play("back\ngone UISupportCode\ntap UISettings/supportCodeButton\nuntil UISupportCode/inputField");
    }
    EXPECT_EQ(diamonds(), before + 7);
}

TEST_F(Support, AfterTheResetTheNextStartIsAFirstStart) {
    OpenFromSettings("privacyButton");
    const std::string deviceId = Device::uniqueIdentifier();
    // Both files must exist beforehand, or the checks after the reset would pass without anything
    // having been deleted.
    ASSERT_TRUE(std::filesystem::exists(home / "preferences.ini"));
    ASSERT_TRUE(std::filesystem::exists(home / "logs/analytics.jsonl"));
    Play(R"(tap UIPrivacy/reset
            tap UICustomMessagePanel/positiveButton
            until UICustomMessagePanel/positiveButton
            tap UICustomMessagePanel/positiveButton
            closed)");
    EXPECT_FALSE(std::filesystem::exists(home / "preferences.ini"));
    // The logs name the device too.
    EXPECT_FALSE(std::filesystem::exists(home / "logs"));

    // The consent dialog shows that the game takes this for a first start, and the new identifier
    // that it no longer knows the old one.
    Launch();
    Play("until Consent/Accept");
    EXPECT_NE(Device::uniqueIdentifier(), deviceId);
}

TEST_F(Support, TheResetLeavesADataFolderAloneThatTheGameDidNotCreate) {
    std::filesystem::remove_all(home / "data");
    // Puts the folder and a foreign file in place before the first launch, so the game finds a
    // data folder that it did not create. The reset then has to say that not all data could be
    // deleted, and the file must keep its content.
    WriteFileAtomically(home / "data/thesis.txt", "mine");
    OpenFromSettings("privacyButton");
    Play(R"(tap UIPrivacy/reset
            tap UICustomMessagePanel/positiveButton
            until UICustomMessagePanel Not all data could be deleted
            tap UICustomMessagePanel/positiveButton
            closed)");
    EXPECT_EQ(ReadFile(home / "data/thesis.txt"), "mine");
}

}  // namespace
}  // namespace moonvale::test
