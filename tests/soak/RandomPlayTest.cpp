/*
 * Plays the whole game at random and checks what is left afterwards. Seeded input runs inside the
 * test process, a separate game process is killed between two saves, and one chapter is entered
 * and left over and over while counts and heap are compared. The kill test reads the state files,
 * replays in memory any journal it finds, and compares the result with what the next start leaves
 * on disk. Launching and navigation come from SoakTest, and Soak picks the short or long size.
 */
#include <malloc.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <random>
#include <thread>

#include "driver/Screen.h"
#include "platform/device/Files.h"
#include "platform/scene/Scene.h"
#include "platform/tween/Tween.h"
#include "soak/SoakTest.h"
#include "story/economy/PlayerMonetaryDataProxy.h"

namespace moonvale::test {
namespace {

struct RandomPlay : SoakTest, testing::WithParamInterface<int> {};

TEST_P(RandomPlay, NeverCrashesOverspendsOrTrapsThePlayer) {
    constexpr int InputsBetweenChecks = 50;
    options.live = SourceFolder() / "content/live/default.json";
    options.device.seed = GetParam();
    Launch();
    Play("until Consent/Accept\ntap Consent/Accept");
    // The short size gives 400 / 50 = 8 passes, with the wallet checked after each one.
    for (int inputs = 0; inputs < Soak(400, 5000); inputs += InputsBetweenChecks) {
        Play("monkey " + std::to_string(InputsBetweenChecks));
        const auto wallet = GetPlayerMonetaryDataProxy(facade);
        ASSERT_GE(std::min({wallet->keys(), wallet->freeDiamonds(), wallet->purchasedDiamonds()}), 0);
        if (Scene::isQuitting()) {
            // Parameter 3 quitting in the pass that began at 150 inputs relaunches with seed
            // 300150. As inputs stays below 100,000, no two relaunches share a seed.
            options.device.seed = GetParam() * 100'000 + inputs;
            Launch();
            Play("wait 1");
        }
    }
    EXPECT_TRUE(FindTheWayToTheLobby()) << screen::Tree();
    EXPECT_THAT(driver.errors(), testing::IsEmpty());
}
INSTANTIATE_TEST_SUITE_P(Seeds, RandomPlay, testing::Range(1, 1 + Soak(4, 20)));

struct Kills : SoakTest {
    /// Lets the real program play at random, and kills it at a random moment.
    void PlayAndKill(int seed) {
        const std::string script = home / "monkey.script";
        WriteFileAtomically(script, "until UILobby\nmonkey 1000000\n");
        std::vector<std::string> words{BuildFolder() / "bin/moonvale-drive",
                                       "--home",
                                       home.path(),
                                       "--live",
                                       options.live,
                                       "--seed",
                                       std::to_string(seed),
                                       script};
        // posix_spawn takes writable, null-terminated arguments. These pointers lead into the
        // strings of words, so words must not change once they are collected.
        std::vector<char*> arguments;
        for (auto& word : words)
            arguments.push_back(word.data());
        arguments.push_back(nullptr);

        // The moment is counted in saves, so that it falls into the play however slow the machine is.
        std::minstd_rand random(seed);
        // A folder's time changes when an entry is added, replaced or removed. A folder that
        // doesn't exist yet yields the smallest time, so it never wins the max.
        const auto lastWrite = [&] {
            std::error_code gone;
            return std::max(last_write_time(home / "data", gone), last_write_time(home / "data/books_progress", gone));
        };
        pid_t game = 0;
        ASSERT_EQ(posix_spawn(&game, arguments[0], nullptr, nullptr, arguments.data(), environ), 0);
        int status = 0;
        auto written = lastWrite();
        // Waits for 5 to 64 observed changes. Writes that fall between two polls count as one.
        for (auto writes = 5 + random() % 60; writes > 0; std::this_thread::sleep_for(std::chrono::microseconds(200))) {
            // Random play may also leave the game in the regular way. The process is then already
            // reaped, so its id must not be killed below.
            if (waitpid(game, &status, WNOHANG) == game) {
                ASSERT_EQ(status, 0) << "the game failed by itself";
                return;
            }
            const auto now = lastWrite();
            // The exchange stores the new time and hands back the old one, so a changed time takes
            // off exactly one and the unsigned counter stops at zero.
            writes -= std::exchange(written, now) != now;
        }
        kill(game, SIGKILL);
        // Blocks until the process is gone, so that nothing writes to the files while the test
        // reads them.
        waitpid(game, &status, 0);
    }
};

TEST_F(Kills, LeaveEveryFileReadableAndTakeNoSavedProgressAway) {
    BecomeAReturningPlayer();
    for (int round = 1; round <= Soak(4, 200); ++round) {
        SCOPED_TRACE(round);
        application.reset();
        // A fatal assertion inside the helper only returns from the helper; this wrapper ends the
        // test as well.
        ASSERT_NO_FATAL_FAILURE(PlayAndKill(round));
        if (!exists(home / "data/pm")) {
            // Random play has found the privacy reset.
            std::filesystem::remove_all(home.path());
            BecomeAReturningPlayer();
            continue;
        }
        auto saved = ReadStateFiles();
        for (const auto& [name, text] : saved)
            ASSERT_NO_THROW(ParseJson(text)) << name;
        // A transaction or an apply of a received state whose journal was written before the kill is finished by the
        // start: its changes were saved.
        if (const auto journal = saved.extract("transaction")) {
            const Json changes = ParseJson(journal.mapped()).at("changes");
            for (const Json& change : changes) {
                const std::string file = change.at("file");
                // Null content means the file was deleted. Other content is decoded as in
                // ReadStateFiles, so both sides of the later comparison have the same form.
                if (const Json& content = change.at("content"); content.is_null())
                    saved.erase(file);
                else if (const std::string text = content; text.starts_with('{'))
                    saved[file] = text;
                else
                    saved[file] = Base64Decode(text);
            }
        }
        // A received state replaces the local one: per-book files are dropped, and pm keeps just
        // the field compared below. Its diamonds arrive as text, so "40" becomes the number 40.
        if (const auto journal = saved.extract("received_state")) {
            const Json received = ParseJson(journal.mapped()).at("state").at("playerState");
            std::erase_if(saved, [](const auto& file) { return file.first.starts_with("books_progress/"); });
            saved["pm"] = Json{{"diamonds", std::stoi(received.at("diamonds").get<std::string>())}}.dump();
        }

        Launch();
        Play("until UILobby/ll1\ngone UISplashLoadingScreen\nnoerrors");
        auto now = ReadStateFiles();
        EXPECT_EQ(ParseJson(now["pm"])["diamonds"], ParseJson(saved.at("pm"))["diamonds"]);
        // Files with these endings must survive unchanged. One that was lost is looked up as empty
        // text and fails the comparison.
        for (const auto& [name, text] : saved)
            if (name.ends_with("_pchsd") || name.ends_with("_strst"))
                EXPECT_EQ(now[name], text) << name;
    }
}

using Rounds = SoakTest;

TEST_F(Rounds, ThroughAChapterLeaveNothingBehind) {
    const auto counts = [this] {
        return std::map<std::string, size_t>{{"nodes", Scene::nodeCount()},
                                             {"tweens", Tween::activeCount()},
                                             {"tasks", detail::TaskState::runningCount()},
                                             {"observers", facade.view().observerCount()}};
    };
    // Adds the bytes in use in the allocator's arenas to those it mapped directly.
    const auto heap = [] { return mallinfo2().uordblks + mallinfo2().hblkhd; };
    const auto playRounds = [this](int rounds) {
        while (rounds-- > 0) {
            OpenTheShortBook();
            window.Draw();
            LeaveTheChapter();
            window.Draw();
        }
    };

    BecomeAReturningPlayer();
    playRounds(5);
    const auto settledCounts = counts();
    const auto settledHeap = heap();
    playRounds(Soak(3, 45));
    EXPECT_EQ(counts(), settledCounts);
    // Counts must match exactly, while the heap may grow by a twentieth: from 100 MB to 105 MB.
    EXPECT_LE(heap(), settledHeap + settledHeap / 20);
    std::cout << "Heap after five rounds " << settledHeap << " bytes, at the end " << heap() << '\n';
}

}  // namespace
}  // namespace moonvale::test
