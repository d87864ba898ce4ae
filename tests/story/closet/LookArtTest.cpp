#include "backend/content/Assets.h"
#include "platform/device/Files.h"
#include "platform/packages/AssetBundle.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Widgets.h"
#include "support/Folders.h"
#include "support/WindowTest.h"

namespace moonvale::test {
namespace {

/// A layer of the player's look, alone on the screen at its own size.
class LookArt : public WindowTest {
protected:
    /// Whether anything of the picture is drawn along its lower edge, where it would end in a hard line: there the
    /// screen differs from what shows just below the picture.
    bool TouchesLowerEdge(const Sprite& colour, const Sprite& opacity) {
        const Sprite picture = colour.WithAlpha(opacity);
        const float scale = std::min(1.f, 1200.f / static_cast<float>(picture.height()));
        const Vec2 size = Vec2{static_cast<float>(picture.width()), static_cast<float>(picture.height())} * scale;
        image.SetSprite(picture);
        image.SetSize(size);
        image.SetPosition({});
        const float edge = -size.y / 2;
        const auto differs = [](Color a, Color b) {
            return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 0.06f;
        };
        for (float x = -size.x / 2 + 2; x < size.x / 2 - 2; x += 3)
            if (differs(window.PixelAt({x, edge + 1.5f}), window.PixelAt({x, edge - 3})))
                return true;
        return false;
    }

    const Image image{Node::Instantiate("StagePicture", Scene::interface())};
};

TEST_F(LookArt, EveryHaircutEndsWithinItsPictures) {
    const auto bundles = BuildFolder() / "content/assetbundles/android/hs/book1/haircuts";
    for (const std::string name : {"waves", "bob", "braid", "updo"}) {
        const auto haircut =
            AssetBundle("book1/haircuts/" + name + ".hd", PackageArchive::Read(ReadFile(bundles / (name + ".hd"))))
                .LoadAsset<PlayerHaircutAsset>();
        EXPECT_FALSE(TouchesLowerEdge(haircut->fullbodySprite, haircut->fullbodyAlphaSprite)) << name;
        EXPECT_FALSE(TouchesLowerEdge(haircut->backSprite, haircut->backAlphaSprite)) << name << ", behind the body";
    }
}

}  // namespace
}  // namespace moonvale::test
