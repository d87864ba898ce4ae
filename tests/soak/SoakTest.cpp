/*
 * Steers the game through scripts and taps for the soak tests, and reads back what it saved. The
 * helpers build on each other: a returning player stands in the lobby, from which the short book
 * can be opened and left again. The way back to the lobby is found by looking at what is on
 * screen, as it has to work from wherever random play stopped.
 */
#include "soak/SoakTest.h"

#include "driver/Screen.h"
#include "platform/device/Files.h"
#include "platform/scene/Scene.h"

namespace moonvale::test {
namespace {

// Empty both when the node isn't visible and when it is visible but has no point that can be
// reached.
std::optional<Vec2> Reach(std::string_view name) {
    const auto node = screen::FindVisible(name);
    return node ? screen::ReachablePoint(node) : std::nullopt;
}

bool IsInLobby() {
    return Reach("UILobby/verticalScroll") || Reach("UILobby/hs1") || Reach("UILobby/ll1") || Reach("UILobby/hs2");
}

}  // namespace

void SoakTest::BecomeAReturningPlayer() {
    Launch();
    Play("until Consent/Accept\ntap Consent/Accept\ngone UISplashLoadingScreen\nwait 3");
    Launch();
    Play("until UILobby/ll1\ngone UISplashLoadingScreen");
}

void SoakTest::OpenTheShortBook() {
    // The preview may still be open from an earlier visit, and then the lobby needs no tap.
    if (!screen::FindVisible("UIBookPreviewWindow"))
        Play("tap UILobby/ll1");
    Play("tap UIBookPreviewWindow/playButtons\nuntil UIStory/message");
}

void SoakTest::LeaveTheChapter() {
    Play(
        "wait 7\nuntil UIStoryTopMenu/button\ntap UIStoryTopMenu/button\ngone UIStory\ngone "
        "UISplashLoadingScreen\nwait 2");
}

bool SoakTest::FindTheWayToTheLobby() {
    // Each attempt waits 0.6 seconds, so the search gives up after at least 240 seconds of
    // waiting.
    for (int attempt = 0; attempt < 400; ++attempt) {
        if (Scene::isQuitting())
            Launch();
        Play("wait 0.6");
        if (IsInLobby())
            return true;
        // The order is the priority: the first exit that can be reached gets the tap.
        constexpr std::array Exits{"Consent/Accept", "UIStoryTopMenu/button", "UIConnectionErrorWindow/reload",
                                   "UIStateConflict/server/choose"};
        if (const auto exit = std::ranges::find_if(Exits, [](auto name) { return Reach(name).has_value(); });
            exit != Exits.end())
            driver.Tap(*Reach(*exit));
        else if (const auto hole = screen::FindVisible("UITutorial/cutoutRoot"))
            driver.Tap(hole.worldPosition());
        else
            Play(std::array{"back", "tap 375 1320", "monkey 1"}[attempt % 3]);
    }
    return false;
}

std::map<std::string, std::string> SoakTest::ReadStateFiles() const {
    std::map<std::string, std::string> files;
    // Keys are relative to the data folder, as in "books_progress/" plus a file name, which
    // callers match by prefix and ending.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(home / "data")) {
        // Markers are empty, and a write that was cut short leaves its temporary file behind.
        if (!entry.is_regular_file() || entry.path().filename() == ".moonvale" ||
            entry.path().filename() == "alreadyCachedBundles" || entry.path().has_extension())
            continue;
        const auto text = ReadFile(entry);
        files[relative(entry.path(), home / "data")] = text.starts_with('{') ? text : Base64Decode(text);
    }
    return files;
}

}  // namespace moonvale::test
