#include <gtest/gtest.h>

#include "platform/async/EventLoop.h"
#include "platform/scene/HeadlessWindow.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Widgets.h"
#include "support/VirtualDisplay.h"

namespace moonvale::test {
namespace {

struct Shown {
    Color middle;
    bool isDecodedCopyHeld = false;
};

/// Shows a red picture, kept encoded as in a package, over most of the window.
Shown ShowAPicture(HeadlessWindow::Output output) {
    const std::string file(
        "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x08\x00\x00\x00\x04\x08\x02\x00"
        "\x00\x00\x3c\xaf\xe9\xa7\x00\x00\x00\x12\x49\x44\x41\x54\x78\x9c\x63\xf8\xcf\xc0\x80\x15\x61\x17\x25\x4b\x02"
        "\x00\x5a\x5e\x1f\xe1\x1e\x42\x84\x28\x00\x00\x00\x00\x49\x45\x4e\x44\xae\x42\x60\x82",
        75);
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
    // Whatever was decoded just now is not shown, and goes.
    EventLoop::WaitForOutsideWork();
    window.Step();
    return shown;
}

TEST(PictureTexture, OnTheDisplayThePictureLivesOnlyAsItsTexture) {
    const VirtualDisplay display;
    if (!display.isUp())
        GTEST_SKIP() << "Xvfb did not start";
    const auto shown = ShowAPicture(HeadlessWindow::Output::Display);
    EXPECT_EQ(shown.middle, Color::Rgb(0xff0000));
    EXPECT_FALSE(shown.isDecodedCopyHeld);
}

TEST(PictureTexture, InSoftwareTheTextureIsTheDecodedPicture) {
    const auto shown = ShowAPicture(HeadlessWindow::Output::Picture);
    EXPECT_EQ(shown.middle, Color::Rgb(0xff0000));
    EXPECT_TRUE(shown.isDecodedCopyHeld);
}

}  // namespace
}  // namespace moonvale::test
