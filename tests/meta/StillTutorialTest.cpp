/*
 * Plays the lobby's tutorial by script up to a step whose hint or highlight keeps moving, then
 * counts how much of the still scene is shown from a stored picture. The first test needs a
 * display and asks StillLayers for its textures, while the other two run in software and ask
 * StillBackdrop for its copies. Each then leaves the tutorial step and expects the count to fall
 * to zero, so both halves of a test depend on the script reaching exactly that step.
 */
#include <gtest/gtest.h>

#include "platform/scene/StillBackdrop.h"
#include "platform/scene/StillLayers.h"
#include "support/WindowTest.h"

namespace moonvale::test {
namespace {

using StillTutorial = GameOnADisplayTest;
using InSoftware = GameTest;

TEST_F(StillTutorial, WhileTheHighlightPulsesTheLobbyIsShownFromTextures) {
    if (ranElsewhere)
        return;
    if (!display->isUp())
        GTEST_SKIP() << "Xvfb did not start";
    options.live = SourceFolder() / "content/live/default.json";
    Launch();
    // Every tap waits for its message and then for UITutorial/next, so no tap is spent on a
    // message that is not ready for it. The script stops at the hint, which is left unanswered so
    // that the highlight is still pulsing when the textures are counted.
    Play(
        "until Consent/Accept\ntap Consent/Accept\n"
        "until UITutorial/message Welcome to Moonvale\nuntil UITutorial/next\ntap 375 640\n"
        "until UITutorial/message In these books\nuntil UITutorial/next\ntap 375 640\n"
        "until UITutorial/message This is the bookshelf\nuntil UITutorial/next\ntap 375 640\n"
        "until UITutorial/message I know just the one\nuntil UITutorial/next\ntap 375 640\n"
        "until UITutorial/message An old house\nuntil UITutorial/next\ntap 700 1300\n"
        "until UITutorial/hint Tap the cover\nwait 1");
    EXPECT_GT(StillLayers::shownTextures(), 0) << "while the highlight pulses";
    Play("poke UILobby/hs1\nuntil UIBookPreviewWindow\nwait 0.5");
    EXPECT_EQ(StillLayers::shownTextures(), 0) << "once the cover is tapped";
}

TEST_F(InSoftware, WhatLiesBeneathTheTutorialsBobbingHintIsCopied) {
    options.live = SourceFolder() / "content/live/default.json";
    Launch();
    Play(
        "until Consent/Accept\ntap Consent/Accept\n"
        "until UITutorial/message Welcome to Moonvale\nuntil UITutorial/next\ntap 375 640\n"
        "until UITutorial/message In these books\nuntil UITutorial/next\ntap 375 640\n"
        "until UITutorial/message This is the bookshelf\nuntil UITutorial/next\ntap 375 640\n"
        "until UITutorial/message I know just the one\nuntil UITutorial/next\ntap 375 640\n"
        "until UITutorial/message An old house\nuntil UITutorial/next\ntap 700 1300\n"
        "until UITutorial/hint Tap the cover\nwait 1");
    // Steps and draws by hand, since the copies are counted after drawing. Six frames give the
    // picture time to settle after the script's last change.
    const auto drawFrames = [&] {
        for (int frame = 0; frame < 6; ++frame) {
            StepFrame();
            window.Draw();
        }
    };
    drawFrames();
    EXPECT_EQ(StillBackdrop::shownCopies(), 1) << "while the hint bobs over the lobby";
    Play("poke UILobby/hs1\nuntil UIBookPreviewWindow");
    drawFrames();
    // The counter tells what is shown now, not a running total, so it has to come back to 0.
    EXPECT_EQ(StillBackdrop::shownCopies(), 0) << "once the cover is tapped";
}

TEST_F(InSoftware, WhatLiesBeneathThePulsingHighlightIsCopied) {
    options.live = SourceFolder() / "content/live/default.json";
    Launch();
    // Goes on past the cover: into the preview and back, then through the cards and the shop to
    // the last hint, where the highlight lies on another window's button.
    Play(
        "until Consent/Accept\ntap Consent/Accept\n"
        "until UITutorial/message Welcome to Moonvale\nuntil UITutorial/next\ntap 375 640\n"
        "until UITutorial/message In these books\nuntil UITutorial/next\ntap 375 640\n"
        "until UITutorial/message This is the bookshelf\nuntil UITutorial/next\ntap 375 640\n"
        "until UITutorial/message I know just the one\nuntil UITutorial/next\ntap 375 640\n"
        "until UITutorial/message An old house\nuntil UITutorial/next\ntap 700 1300\n"
        "until UITutorial/hint Tap the cover\npoke UILobby/hs1\nuntil UIBookPreviewWindow\nback\n"
        "until UITutorial/message Here you see what the next chapter holds\nuntil UITutorial/next\n"
        "poke UITopMenu/backButton\n"
        "until UITutorial/message Special moments become cards\nuntil UITutorial/next\ntap 375 640\n"
        "until UITutorial/message Diamonds buy cards\nuntil UITutorial/next\npoke UITopMenu/shopButton\n"
        "until UITutorial/message There, a welcome gift\nuntil UITutorial/next\ntap 375 640\n"
        "until UITutorial/hint Your story awaits\nwait 1");
    const auto drawFrames = [&] {
        for (int frame = 0; frame < 6; ++frame) {
            StepFrame();
            window.Draw();
        }
    };
    drawFrames();
    EXPECT_EQ(StillBackdrop::shownCopies(), 1) << "while the hole pulses on the play button";
    // Entering the story ends the hint, and the same six frames then have to bring the count from
    // 1 to 0.
    Play("poke UIBookPreviewWindow/playAnewButton\nuntil UIStory");
    drawFrames();
    EXPECT_EQ(StillBackdrop::shownCopies(), 0) << "once the story has begun";
}

}  // namespace
}  // namespace moonvale::test
