#include <gtest/gtest.h>

#include <fstream>

#include "platform/async/EventLoop.h"
#include "platform/scene/HeadlessWindow.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Widgets.h"
#include "support/OwnProcess.h"
#include "support/VirtualDisplay.h"

namespace moonvale::test {
namespace {

struct Shown {
    Color middle;
    bool isDecodedCopyHeld = false;
    /// By a picture that was hidden while its pixels were being decoded.
    bool isLateCopyHeld = false;
    /// By a picture that was shown and is hidden now.
    bool isHiddenCopyHeld = false;
    /// Once that picture is shown again.
    Color middleShownAgain;
};

/// Red, 8 by 4 pixels.
const std::string redPicture(
    "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x08\x00\x00\x00\x04\x08\x02\x00"
    "\x00\x00\x3c\xaf\xe9\xa7\x00\x00\x00\x12\x49\x44\x41\x54\x78\x9c\x63\xf8\xcf\xc0\x80\x15\x61\x17\x25\x4b\x02"
    "\x00\x5a\x5e\x1f\xe1\x1e\x42\x84\x28\x00\x00\x00\x00\x49\x45\x4e\x44\xae\x42\x60\x82",
    75);

/// Shows a red picture, kept encoded as in a package, over most of the window.
Shown ShowAPicture(HeadlessWindow::Output output) {
    const std::string& file = redPicture;
    HeadlessWindow window(750, 1334, output);
    const auto sprite = Sprite::DecodeWhenNeeded(std::make_shared<std::string>(file), file, {}, "red");
    const Image picture(Node::Instantiate("StagePicture", Scene::interface()));
    picture.SetSize({600, 600});
    picture.SetPosition({0, 0});
    picture.SetSprite(sprite);
    for (int frame = 0; frame < 10; ++frame) {
        window.Step();
        window.Draw();
    }
    Shown shown{.middle = window.PixelAt({})};
    shown.isDecodedCopyHeld = sprite.DecodeAsync().done();
    const auto draw = [&] {
        for (int frame = 0; frame < 3; ++frame) {
            EventLoop::WaitForOutsideWork();
            window.Step();
            window.Draw();
        }
    };
    picture.SetActive(false);
    draw();
    shown.isHiddenCopyHeld = sprite.DecodeAsync().done();
    picture.SetActive(true);
    draw();
    shown.middleShownAgain = window.PixelAt({});

    const auto late = Sprite::DecodeWhenNeeded(std::make_shared<std::string>(file), file, {}, "late");
    picture.SetSprite(late);
    picture.SetActive(false);
    draw();
    shown.isLateCopyHeld = late.DecodeAsync().done();
    // Whatever was decoded just now is not shown, and goes.
    EventLoop::WaitForOutsideWork();
    window.Step();
    return shown;
}

struct ShownText {
    bool isDrawn = false;
    bool isPictureHeld = false;
    bool isHiddenPictureHeld = false;
    bool isDrawnAfterAChange = false;
    bool isDrawnShownAgain = false;
};

/// Shows a label, then hides it, changes its text and shows it again.
ShownText ShowAText(HeadlessWindow::Output output) {
    HeadlessWindow window(750, 1334, output);
    const Text label(Node::Instantiate("Label", Scene::interface()));
    label.Set("fontSize", 90);
    label.SetText("Moonvale");
    const auto draw = [&] {
        for (int frame = 0; frame < 3; ++frame) {
            window.Step();
            window.Draw();
        }
    };
    const auto hasInk = [&] {
        const Color paper = window.PixelAt({0, 500});
        const Bounds box = label.worldBounds();
        for (float x = -box.size.x / 2; x < box.size.x / 2; x += 2)
            if (window.PixelAt(box.center + Vec2{x, 0}) != paper)
                return true;
        return false;
    };
    draw();
    ShownText shown{.isDrawn = hasInk(), .isPictureHeld = label.isPictureHeld()};
    label.SetActive(false);
    draw();
    shown.isHiddenPictureHeld = label.isPictureHeld();
    label.SetText("Lantern");
    label.SetActive(true);
    draw();
    shown.isDrawnAfterAChange = hasInk();
    // Hidden and shown again as it was, as the windows beneath a story are.
    label.SetActive(false);
    draw();
    label.SetActive(true);
    draw();
    shown.isDrawnShownAgain = hasInk();
    return shown;
}

TEST(PictureTexture, APicturesSizeIsReadOnTheMainThreadWithoutLoadingTheImagePlugins) {
    // The toolkit loads every image plugin it has the first time it is asked what a picture is, some 5 to 10 ms,
    // which would fall on the frame that first gets a picture from a package.
    if (RanInAProcessOfItsOwn())
        return;
    const HeadlessWindow window(750, 1334, HeadlessWindow::Output::Picture);
    const auto sprite = Sprite::DecodeWhenNeeded(redPicture, "red");
    EXPECT_EQ(sprite.width(), 8);
    EXPECT_EQ(sprite.height(), 4);
    std::ifstream maps("/proc/self/maps");
    for (std::string line; std::getline(maps, line);)
        EXPECT_EQ(line.find("imageformats"), std::string::npos) << line;
    EXPECT_TRUE(sprite.isEncoded());
}

TEST(PictureTexture, OnTheDisplayThePictureLivesOnlyAsItsTexture) {
    if (RanInAProcessOfItsOwn())
        return;
    const VirtualDisplay display;
    if (!display.isUp())
        GTEST_SKIP() << "Xvfb did not start";
    const auto shown = ShowAPicture(HeadlessWindow::Output::Display);
    EXPECT_EQ(shown.middle, Color::Rgb(0xff0000));
    EXPECT_FALSE(shown.isDecodedCopyHeld);
    EXPECT_FALSE(shown.isLateCopyHeld) << "a hidden picture keeps pixels that arrived after it was hidden";
    EXPECT_FALSE(shown.isHiddenCopyHeld);
    EXPECT_EQ(shown.middleShownAgain, Color::Rgb(0xff0000));
}

TEST(PictureTexture, InSoftwareTheTextureIsTheDecodedPicture) {
    const auto shown = ShowAPicture(HeadlessWindow::Output::Picture);
    EXPECT_EQ(shown.middle, Color::Rgb(0xff0000));
    EXPECT_TRUE(shown.isDecodedCopyHeld);
    // Its texture went when it was hidden, and its pixels with it.
    EXPECT_FALSE(shown.isHiddenCopyHeld) << "a hidden picture keeps its pixels";
    EXPECT_FALSE(shown.isLateCopyHeld) << "a hidden picture keeps pixels that arrived after it was hidden";
    EXPECT_EQ(shown.middleShownAgain, Color::Rgb(0xff0000));
}

TEST(PictureTexture, OnTheDisplayATextLivesOnlyAsItsTexture) {
    if (RanInAProcessOfItsOwn())
        return;
    const VirtualDisplay display;
    if (!display.isUp())
        GTEST_SKIP() << "Xvfb did not start";
    const auto shown = ShowAText(HeadlessWindow::Output::Display);
    EXPECT_TRUE(shown.isDrawn);
    EXPECT_FALSE(shown.isPictureHeld);
    EXPECT_TRUE(shown.isDrawnAfterAChange);
    EXPECT_TRUE(shown.isDrawnShownAgain);
}

TEST(PictureTexture, InSoftwareTheTextureIsTheTextsPicture) {
    const auto shown = ShowAText(HeadlessWindow::Output::Picture);
    EXPECT_TRUE(shown.isDrawn);
    EXPECT_TRUE(shown.isPictureHeld);
    // Its texture went when it was hidden, and the picture with it.
    EXPECT_FALSE(shown.isHiddenPictureHeld) << "a hidden text keeps its picture";
    EXPECT_TRUE(shown.isDrawnAfterAChange);
    EXPECT_TRUE(shown.isDrawnShownAgain);
}

}  // namespace
}  // namespace moonvale::test
