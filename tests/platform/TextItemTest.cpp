#include "lobby/localization/RTLTextExtension.h"
#include "platform/scene/Scene.h"
#include "support/WindowTest.h"

namespace moonvale::test {
namespace {

class Labels : public SceneTest {
protected:
    /// Whether anything is drawn in the left (-1) or the right (1) half of the label.
    bool HasInk(int side) {
        const Color paper = window.PixelAt({0, 300});
        const Bounds box = label.worldBounds();
        for (float x = 4; x < box.size.x / 2; x += 2)
            for (const float y : {0.f, -8.f})
                if (window.PixelAt(box.center + Vec2{x * static_cast<float>(side), y}) != paper)
                    return true;
        return false;
    }

    const Text label{Node::Instantiate("Label", Scene::interface())};
};

TEST_F(Labels, ShrinkBeforeTheyAreCutOffAndWrapWhenAskedTo) {
    label.SetText("A rather long caption");
    const Vec2 natural = label.size();
    label.SetWidth(natural.x * 0.8f);
    EXPECT_FALSE(label.overflows());
    EXPECT_LT(label.size().y, natural.y);
    label.SetWidth(natural.x * 0.45f);
    EXPECT_TRUE(label.overflows());

    label.Set("wrap", true);
    EXPECT_GT(label.size().y, 1.9f * natural.y);
    label.SetHeight(1.5f * natural.y);
    EXPECT_FALSE(label.overflows());

    SetText(label, "אבגדהוזחטי אבגדהוזחטיאבגדהוזחטיאבגדהוזחטיאבגדהוזחטיאבגדהוזחטי");
    EXPECT_TRUE(label.overflows());
}

TEST_F(Labels, RevealInReadingOrder) {
    for (const auto& [text, startSide] :
         {std::pair{"<b>abc</b>defghij", -1}, {"<b>אבג</b>דהוזחטי", 1}, {"مرحبا بالعا", 1}}) {
        SetText(label, text);
        label.SetPosition({});
        label.Reveal(3, IsRtl(text));
        EXPECT_TRUE(HasInk(startSide)) << text;
        EXPECT_FALSE(HasInk(-startSide)) << text;
        label.Reveal(std::nullopt);
        EXPECT_TRUE(HasInk(-startSide)) << text;
    }
}

}  // namespace
}  // namespace moonvale::test
