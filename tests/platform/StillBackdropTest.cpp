/*
 * Watches how often a scene beneath a bobbing panel is drawn, first without and then with a
 * StillBackdrop, and checks that the picture keeps the same pixels either way. Stage builds the
 * scene and moves the panel frame by frame, while Unseen counts draws through a render node whose
 * rectangle lies elsewhere than its item. The test then changes the scene step by step, comparing
 * the picture with the backdrop in place to one taken with it removed. Frames have to run after
 * each new backdrop before it is asked whether it has copied.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QQuickWindow>
#include <QSGRenderNode>

#include "platform/scene/HeadlessWindow.h"
#include "platform/scene/Scene.h"
#include "platform/scene/StillBackdrop.h"
#include "platform/scene/items/Shapes.h"
#include "support/Folders.h"

namespace moonvale::test {
namespace {

/// Counts how often the frame draws it. The item itself is a dot away from everything, but what it draws lies over
/// `drawn`, in the window's coordinates: nothing that watches items beneath a copy sees it.
class Unseen final : public QQuickItem {
public:
    Unseen(QQuickItem* parent, QRectF drawn) : QQuickItem(parent), drawn_(drawn) {
        // Qt calls updatePaintNode only for items with this flag; without it the count would stay
        // 0.
        setFlag(ItemHasContents);
        setSize({1, 1});
    }

    // The node adds to this through a reference, so a test can set it back to 0 and count from
    // there.
    int draws = 0;

private:
    class Counting final : public QSGRenderNode {
    public:
        Counting(int& draws, QRectF rect) : draws_(draws), rect_(rect) {}
        void render(const RenderState*) override { ++draws_; }
        StateFlags changedStates() const override { return {}; }
        RenderingFlags flags() const override { return BoundedRectRendering; }
        QRectF rect() const override { return rect_; }

    private:
        int& draws_;
        QRectF rect_;
    };

    QSGNode* updatePaintNode(QSGNode* node, UpdatePaintNodeData*) override {
        // The node is kept between calls, so the rectangle is mapped just once, from where the
        // item stands at its first frame. With an item at (700, 60) in a parent at the scene's
        // origin, (100, 520) becomes (-600, 460).
        return node ? node : new Counting(draws, mapRectFromScene(drawn_));
    }

    QRectF drawn_;
};

Plate& APlate(QQuickItem& parent, QRectF box, QColor color) {
    auto& plate = *new Plate(&parent);
    plate.setPosition(box.topLeft());
    plate.setSize(box.size());
    plate.setProperty("radius", 20);
    plate.setProperty("color", color);
    plate.setProperty("glowColor", QColor(0, 0, 0, 160));
    plate.setProperty("glowSize", 30);
    return plate;
}

/// Plates beneath a panel that bobs, as the tutorial's hint does over the lobby.
struct Stage {
    // Siblings are drawn in the order they are made, so everything made before the hint lies
    // beneath it.
    explicit Stage(HeadlessWindow& window) : window(window) {
        auto& interface = Scene::interface().item();
        auto& sky = APlate(interface, {0, 0, 750, 1334}, QColor(0x20, 0x18, 0x50));
        sky.setProperty("endColor", QColor(0x60, 0x20, 0x40));
        cover = &APlate(interface, {80, 500, 500, 300}, QColor(0xa0, 0x60, 0x30));
        counter = new Unseen(&interface, {100, 520, 400, 200});
        // The item's dot is clear of the hint, which covers 150 to 550 across and 560 to 680 down,
        // while the drawn rectangle overlaps it. The place must be set before the first frame,
        // when the node maps its rectangle.
        counter->setPosition({700, 60});
        shade = new QQuickItem(&interface);
        auto* sheet = new MaskableImage(shade);
        sheet->setSize({750, 1334});
        // Alpha 199 lets the plates beneath show through, so a change to them still changes the
        // picture.
        sheet->setProperty("color", QColor(10, 5, 30, 199));
        hint = new QQuickItem(&interface);
        hint->setPosition({150, 560});
        hint->setSize({400, 120});
        body = &APlate(*hint, {0, 0, 400, 120}, QColor(0x40, 0x20, 0x60));
        body->setProperty("borderColor", QColor(0xffc850));
        body->setProperty("borderWidth", 3);
    }

    /// Frames while the panel bobs.
    void Run(int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            // Moves between -12 and 0, the reach that the test hands to the backdrop as (0, -12).
            // The step count goes on from one run to the next, so the bobbing does not jump.
            body->setY(-6 + 6 * std::sin(step++ * 0.1));
            window.Step(HeadlessWindow::FrameTime);
            window.Draw();
        }
    }

    QImage Picture() const {
        const auto file = ScratchFile("backdrop.png");
        window.SavePicture(file);
        return QImage(QString::fromStdString(file.string()));
    }

    HeadlessWindow& window;
    Plate* cover = nullptr;
    Unseen* counter = nullptr;
    QQuickItem* shade = nullptr;
    QQuickItem* hint = nullptr;
    Plate* body = nullptr;
    int step = 0;
};

TEST(StillBackdrop, WhileThePanelBobsWhatLiesBeneathIsCopiedWithTheSamePixelsUntilItChanges) {
    HeadlessWindow window;
    Stage stage(window);
    stage.Run(10);
    stage.counter->draws = 0;
    stage.Run(10);
    EXPECT_GE(stage.counter->draws, 10) << "beneath the panel, every frame draws everything";

    std::optional<StillBackdrop> backdrop(std::in_place, Node(stage.hint), Vec2{0, -12});
    stage.Run(6);
    EXPECT_TRUE(backdrop->isCopied());
    stage.counter->draws = 0;
    stage.Run(10);
    EXPECT_EQ(stage.counter->draws, 0) << "what lies beneath the panel is drawn again";

    // The same pixels as the frame draws without the copy, and again once anything beneath has changed.
    const auto drawnWithout = [&] {
        // No frame is run between the picture with the copy and this one, so the panel stands at
        // the same height in both.
        backdrop.reset();
        QImage picture = stage.Picture();
        backdrop.emplace(Node(stage.hint), Vec2{0, -12});
        stage.Run(6);
        EXPECT_TRUE(backdrop->isCopied());
        return picture;
    };
    // The changes add up: the fade, for example, is judged with the cover already recoloured and
    // moved. The move ends on half a pixel, and the plate that comes lies within the panel's box.
    const std::vector<std::pair<const char*, std::function<void()>>> changes{
        {"nothing", [] {}},
        {"a colour", [&] { stage.cover->setProperty("color", QColor(0x30, 0x90, 0x50)); }},
        {"a move", [&] { stage.cover->setX(95.5); }},
        {"a fade", [&] { stage.shade->setOpacity(0.6); }},
        {"one that comes", [&] { APlate(*stage.shade, {300, 600, 80, 80}, Qt::white); }},
        {"one that goes", [&] { stage.cover->setVisible(false); }},
    };
    for (const auto& [change, make] : changes) {
        make();
        // Taken straight after the change, with no frames run to settle, so a copy gone stale
        // would show here.
        const QImage copied = stage.Picture();
        EXPECT_EQ(copied, drawnWithout()) << "after " << change;
    }

    // An item of a kind whose changes cannot be seen keeps anything from being copied.
    Unseen strange(stage.shade, {});
    // The dot now lies within the panel's box. The stage's counter is of the same kind, but its
    // dot is away from the panel and did not prevent the copy.
    strange.setPosition({200, 600});
    stage.Run(6);
    EXPECT_FALSE(backdrop->isCopied());
}

}  // namespace
}  // namespace moonvale::test
