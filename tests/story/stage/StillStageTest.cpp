/*
 * Plays the real game on a display and checks that the parts at rest are shown from textures while
 * one small thing keeps moving, and drawn normally again when the scene changes.
 */
#include <gtest/gtest.h>

#include "platform/scene/StillLayers.h"
#include "support/WindowTest.h"

namespace moonvale::test {
namespace {

using StillStage = GameOnADisplayTest;

TEST_F(StillStage, WhileTheDialOrTheGlowLoopsTheRestIsShownFromTextures) {
    if (ranElsewhere)
        return;
    // Without a virtual display there is nothing to draw on, so the case is skipped and not
    // failed.
    if (!display->isUp())
        GTEST_SKIP() << "Xvfb did not start";
    Launch();
    Play("until Consent/Accept\ntap Consent/Accept\nuntil UIStory");
    // After consent the first launch goes straight into a story; the second one starts in the
    // lobby, from where the book is opened.
    Launch();
    Play(
        "until UILobby/ll1\nwait 20\ntap UILobby/ll1\ntap UIBookPreviewWindow/playAnewButton\nuntil UIStory\n"
        "gone UIChapterLoadingScreen\nread\ntap UIStory/choice1\nread\ntap UIStory/choice1\nread\n"
        "until UIStory/timer\nwait 1");
    EXPECT_GT(StillLayers::shownTextures(), 0) << "while the dial runs";
    Play("tap UIStory/choice1\nwait 0.1");
    EXPECT_EQ(StillLayers::shownTextures(), 0) << "once the choice is made";
    Play("read\nuntil BackgroundsManager/aura\nwait 3");
    EXPECT_GT(StillLayers::shownTextures(), 0) << "while the glow swells";
}

}  // namespace
}  // namespace moonvale::test
