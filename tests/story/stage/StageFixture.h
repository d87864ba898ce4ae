/*
 * Sets up the story screen for the stage tests, with the proxies it reads, its countdown and its
 * backgrounds. The cases take the engine's place: they call the windows directly and use
 * SecondsUntil to run frames until a counter moves.
 */
#pragma once

#include "platform/device/Files.h"
#include "platform/packages/AssetBundle.h"
#include "story/economy/EventTicketProxy.h"
#include "story/economy/PlayerMonetaryDataProxy.h"
#include "story/engine/InkStoryStateProxy.h"
#include "story/engine/StoryTopics.h"
#include "story/stage/Backgrounds.h"
#include "story/stage/ChoiceTimerMediator.h"
#include "story/stage/UIStoryMediator.h"
#include "support/Folders.h"
#include "support/WindowTest.h"

namespace moonvale::test {

/// The story screen with the sample library's art, and no story behind it.
class Stage : public WindowTest {
protected:
    Stage() {
        facade.Register<PlayerMonetaryDataProxy>();
        facade.Register<EventTicketProxy>();
        facade.Register<DiscountsProxy>();
        facade.Register<InkStoryStateProxy>();
        facade.Register<ViewFaderMediator>();
        timer = facade.Register<ChoiceTimerMediator>();
        story = LoadAndRegisterWindowIfNotPresent<UIStoryMediator>(facade, true);
        backgrounds = LoadAndRegisterWindowIfNotPresent<BackgroundsMediator>(facade, true)->view;
        // Only these two speakers have art here; the player has none, and any other name is
        // unknown to the screen.
        story->view->characters = {Load<NpcAsset>("characters/Elias.hd"), Load<NpcAsset>("characters/Narrator.hd")};
    }

    template <class Asset>
    static std::shared_ptr<Asset> Load(const std::string& name) {
        // The name serves both as the path below the sample library and as the name of the bundle,
        // so the content has to be built before these tests run.
        const auto file = BuildFolder() / "content/assetbundles/android/hs" / name;
        return AssetBundle(name, PackageArchive::Read(ReadFile(file))).LoadAsset<Asset>();
    }

    /// Runs frames until a counter moves, and answers how long that took.
    double SecondsUntil(const int& counter) {
        const double start = FrameLoop::time();
        // The old value is copied and the counter itself is watched by reference, so a change made
        // before the call goes unnoticed. When the limit of 20 runs out the test fails, but the
        // elapsed time is still answered.
        EXPECT_TRUE(driver.WaitFor([&, before = counter] { return counter != before; }, 20));
        return FrameLoop::time() - start;
    }

    /// Tweens and waits end on frame boundaries.
    static constexpr double Slack = 0.07;

    Checked<UIStoryMediator> story;
    Checked<ChoiceTimerMediator> timer;
    Checked<Backgrounds> backgrounds;
};

}  // namespace moonvale::test
