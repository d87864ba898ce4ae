#pragma once

#include "platform/device/Files.h"
#include "story/economy/PlayerMonetaryDataProxy.h"
#include "story/engine/InkStoryProxy.h"
#include "story/engine/StoryTopics.h"
#include "support/WindowTest.h"

namespace moonvale::test {

/// The whole game, with a scene of chapters/scenes.ink in place of the first book's script.
class ChapterTest : public GameTest {
protected:
    static constexpr const char* Book = "hs1";

    /// A new player's launch, which leads straight into the book.
    void Begin(std::string scene) {
        scene_ = std::move(scene);
        LaunchWithScene();
        Play("until Consent/Accept\ntap Consent/Accept\nuntil UIStory\ngone UIChapterLoadingScreen");
    }

    /// Ends the game without letting it save, and starts it again.
    void KillAndResume() {
        LaunchWithScene();
        Play("until UILobby/hs1\ntap UILobby/hs1");
        Resume();
    }

    void GoHome() {
        Play(
            "wait 7\nuntil UIStoryTopMenu/button\ntap UIStoryTopMenu/button\nuntil UIBookPreviewWindow\ngone "
            "UISplashLoadingScreen");
    }
    void Resume() { Play("tap UIBookPreviewWindow/continueButton\nuntil UIStory\ngone UIChapterLoadingScreen"); }

    int diamonds() const { return GetPlayerMonetaryDataProxy(facade)->totalDiamonds(); }

    std::string scene_;

private:
    void LaunchWithScene() {
        Launch();
        const auto swapScript = [this](const Notification&) {
            ink::Story story(ReadFile(SourceFolder() / "tests/story/engine/chapters/scenes.json"));
            story.SetVariable("scene", ink::DivertPath{scene_});
            facade.Register<InkStoryProxy>(std::move(story));
        };
        facade.view().RegisterObserver(InitializeLoadedBook.name, {swapScript, this});
    }
};

}  // namespace moonvale::test
