#include "platform/scene/Scene.h"
#include "platform/scene/Widgets.h"
#include "support/WindowTest.h"

namespace moonvale::test {
namespace {

struct Drawings : SceneTest {
    Color Blank() {
        window.Step();
        window.Draw();
        return window.PixelAt({});
    }

    /// Shows a built-in drawing over most of the window, and gives what is seen at its middle.
    Color Show(std::string_view drawing) {
        const Image picture(Node::Instantiate("StagePicture", Scene::interface()));
        picture.SetSize({600, 700});
        picture.SetPosition({0, 0});
        picture.SetSource(drawing);
        window.Step();
        window.Draw();
        return window.PixelAt({});
    }
};

TEST_F(Drawings, OnlyIconsStayRenderedForTheNextItemThatShowsThem) {
    const Color blank = Blank();
    const auto kept = Scene::keptDrawingBytes();
    EXPECT_NE(Show("night-sky"), blank) << "drawn";
    EXPECT_LT(Scene::keptDrawingBytes() - kept, 64u << 10) << "a screenful of sky held twice";

    EXPECT_GT(Sprite::BuiltIn("diamond").width(), 0);
    EXPECT_GT(Scene::keptDrawingBytes(), kept) << "an icon is drawn once for every place that shows it";
}

TEST_F(Drawings, OneThatCarriesAPictureIsReadAgainRatherThanKept) {
    const Color blank = Blank();
    const Color middle = Show("advisor");
    EXPECT_NE(middle, blank) << "the picture it carries is drawn";
    EXPECT_FALSE(Scene::keepsDrawing("advisor"));
    EXPECT_EQ(Show("advisor"), middle);

    EXPECT_NE(Show("diamond"), middle);
    EXPECT_TRUE(Scene::keepsDrawing("diamond")) << "a drawing of shapes is read once";
}

}  // namespace
}  // namespace moonvale::test
