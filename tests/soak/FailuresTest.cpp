/*
 * Breaks one thing at a time, a saved file, the data folder or a network request, and checks that
 * the game still gets the player to the lobby or into a chapter. SetUp plays once to build a home
 * folder and copies it to `intact`. The cases bring that copy back with Restore, apply their
 * damage and launch. The two long loops step through their cases with a stride from Soak, so the
 * short form takes a sample and the long form takes them all.
 */
#include <fmt/format.h>

#include <random>

#include "driver/Screen.h"
#include "platform/device/Files.h"
#include "soak/SoakTest.h"
#include "story/economy/PlayerMonetaryDataProxy.h"

namespace moonvale::test {
namespace {

namespace fs = std::filesystem;

/// Starts each case from the same home: a player with 77 diamonds who is in the middle of a chapter.
struct Failures : SoakTest {
    void SetUp() override {
        BecomeAReturningPlayer();
        GetPlayerMonetaryDataProxy(facade)->SetDiamonds(77);
        OpenTheShortBook();
        Play("read\ntap UIStory/choice1\nread");
        LeaveTheChapter();
        Play("wait 15");
        // The game is closed before its folder is copied, so the copy cannot catch a file half
        // written.
        application.reset();
        fs::copy(home.path(), intact.path(), fs::copy_options::recursive);
    }

    void Restore() {
        // The running game has to go first; otherwise it could write into the folder while it is
        // being replaced.
        application.reset();
        fs::remove_all(home.path());
        fs::copy(intact.path(), home.path(), fs::copy_options::recursive);
    }

    /// Waits for `name` to show, pressing the error window's button as often as it appears.
    void RetryUntil(const std::string& name) {
        const auto shows = [](std::string_view path) { return static_cast<bool>(screen::FindVisible(path)); };
        for (int retries = 0; retries < 3; ++retries) {
            // The name counts as shown only once the splash screen is gone, because a window may
            // already exist beneath it.
            driver.WaitFor(
                [&] { return shows("UIConnectionErrorWindow") || (shows(name) && !shows("UISplashLoadingScreen")); },
                300);
            if (!shows("UIConnectionErrorWindow"))
                break;
            // The fault is cleared before the button is pressed, so the retry meets a working
            // service.
            Play("fault clear\ntap UIConnectionErrorWindow/reload\ngone UIConnectionErrorWindow");
        }
        // After three retries, or as soon as no error window is open, this line decides: it fails
        // if the name did not appear.
        Play("expect " + name);
    }

    void LaunchIntoTheChapter(const std::string& fault = "clear") {
        Launch();
        Play("fault " + fault);
        RetryUntil("UILobby/ll1");
        Play("tap UILobby/ll1\ntap UIBookPreviewWindow/playButtons");
        RetryUntil("UIStory/message");
    }

    int diamonds() const { return GetPlayerMonetaryDataProxy(facade)->totalDiamonds(); }

    TemporaryFolder intact;
};

TEST_F(Failures, ADamagedFileCostsNothingButItself) {
    std::vector<fs::path> files;
    for (const auto* folder : {"data", "cache"})
        for (const auto& entry : fs::recursive_directory_iterator(intact / folder))
            // The other books' packages are not opened on this road.
            if (entry.is_regular_file() && entry.path().string().find("packages/hs/") == std::string::npos)
                files.push_back(relative(entry.path(), intact.path()));
    // A directory is listed in no fixed order. Sorted, the same damage number means the same file
    // in each run.
    std::ranges::sort(files);

    std::minstd_rand random;
    const int stride = Soak(13, 1);
    // One number holds both choices: the quotient by 3 picks the file, the remainder the kind of
    // damage. With a stride of 13, 0 empties file 0, 13 cuts file 4 short and 26 fills file 8 with
    // noise. As 13 is no multiple of 3, the kinds take turns.
    for (int damage = 0; damage < std::ssize(files) * 3; damage += stride) {
        const auto& file = files[damage / 3];
        SCOPED_TRACE(fmt::format("{}, {}", file.string(), std::array{"emptied", "cut short", "noise"}[damage % 3]));
        Restore();
        auto content = ReadFile(home / file);
        // Noise keeps the file's length. Otherwise the factor is 0 or 1, and half of that product
        // leaves nothing or the first half.
        if (damage % 3 == 2)
            std::ranges::generate(content, [&] { return static_cast<char>(random()); });
        else
            content.resize(content.size() * (damage % 3) / 2);
        WriteFileAtomically(home / file, content);

        Launch();
        ASSERT_TRUE(FindTheWayToTheLobby()) << screen::Tree();
        EXPECT_EQ(diamonds(), 77);
        // Damage to another file must not touch the chapter's saved state. The two files excepted
        // here belong to that chapter, so after damage to them the state may differ.
        if (file.filename() != "ll1_strst" && file.filename() != "ll1_chp")
            EXPECT_EQ(ReadFile(home / "data/books_progress/ll1_strst"),
                      ReadFile(intact / "data/books_progress/ll1_strst"));
        OpenTheShortBook();
    }
}

TEST_F(Failures, TheGamePlaysWithADataFolderThatCannotBeWritten) {
    // Permissions do not stop root; a file in the folder's place stops everyone.
    Restore();
    fs::remove_all(home / "data");
    WriteFileAtomically(home / "data", "");
    Launch();
    ASSERT_TRUE(FindTheWayToTheLobby()) << screen::Tree();
    OpenTheShortBook();
    Play("read\ntap UIStory/choice1\nread");
}

TEST_F(Failures, EachRequestOfALaunchAndAChapterLoadMayFail) {
    const auto startWithoutCache = [this] {
        Restore();
        fs::remove_all(home / "cache");
    };
    // A run without faults counts the requests first. The cache is removed so that content must be
    // fetched and its requests are there to fail.
    startWithoutCache();
    options.recordRequests = true;
    LaunchIntoTheChapter();
    const auto requests = std::ssize(application->backend().localServices().TakeRequests());
    // Guards the loop below, which would pass without testing much if hardly any requests were
    // recorded.
    ASSERT_GT(requests, 20);

    // One that is never retried, one that outlasts the retries, and one that passes for an answer.
    constexpr std::array Faults{"404", "drop times 6", "html"};
    // The remainder picks the fault and the quotient the number of requests let through before it.
    // With a stride of 11 the first cases are "404 after 0", "html after 3" and "drop times 6
    // after 7".
    for (int failure = 0; failure < requests * 3; failure += Soak(11, 1)) {
        const auto fault = fmt::format("{} after {}", Faults[failure % 3], failure / 3);
        SCOPED_TRACE(fault);
        startWithoutCache();
        LaunchIntoTheChapter(fault);
        EXPECT_EQ(diamonds(), 77);
    }
}

}  // namespace
}  // namespace moonvale::test
