/*
 * Checks that StillLayers, made for a dial that runs every frame, spares the still items beside it
 * from being drawn again without changing a pixel. Stage builds both parts and turns the dial, and
 * DrawCounter tells how often the still part is really drawn. On a display the still part is
 * expected in a texture; in software nothing is held unless pictures drawn in place are asked for.
 * Each comparison is with what the same stage showed before, so frames must run both before the
 * first look and after each change.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QQuickWindow>
#include <QSGRenderNode>

#include "platform/scene/HeadlessWindow.h"
#include "platform/scene/Scene.h"
#include "platform/scene/StillLayers.h"
#include "platform/scene/items/Shapes.h"
#include "support/Folders.h"
#include "support/OwnProcess.h"
#include "support/VirtualDisplay.h"

namespace moonvale::test {
namespace {

/// Counts how often the graphics draw it, on the screen or into a texture.
class DrawCounter final : public QQuickItem {
public:
    using QQuickItem::QQuickItem;

    int draws = 0;

private:
    class Counting final : public QSGRenderNode {
    public:
        explicit Counting(int& draws) : draws_(draws) {}
        void render(const RenderState*) override { ++draws_; }
        StateFlags changedStates() const override { return {}; }
        RenderingFlags flags() const override { return BoundedRectRendering; }
        // The same box as the size that Stage gives the item.
        QRectF rect() const override { return {0, 0, 10, 10}; }

    private:
        int& draws_;
    };

    // Handing back the same node means that the count grows only when the node is rendered, not
    // when the item is updated.
    QSGNode* updatePaintNode(QSGNode* node, UpdatePaintNodeData*) override { return node ? node : new Counting(draws); }
};

QQuickItem& APlate(QQuickItem& parent, QRectF box, QColor color) {
    auto& plate = *new Plate(&parent);
    plate.setPosition(box.topLeft());
    plate.setSize(box.size());
    plate.setProperty("radius", 20);
    plate.setProperty("color", color);
    plate.setProperty("glowColor", QColor(0, 0, 0, 160));
    plate.setProperty("glowSize", 30);
    return plate;
}

/// A still part of two plates and a counter, and beside it a dial that runs down every frame.
struct Stage {
    // The interface gets three children in this order: the still part, the dial and the yellow
    // plate. The tests rely on that number and order.
    explicit Stage(HeadlessWindow& window) : window(window) {
        auto& interface = Scene::interface().item();
        still = new QQuickItem(&interface);
        still->setSize({500, 500});
        APlate(*still, {100, 100, 300, 200}, Qt::darkMagenta);
        // Overlaps the first plate from 200 to 400 across and 250 to 300 down, so a wrong drawing
        // order would show there.
        APlate(*still, {200, 250, 300, 200}, Qt::darkCyan);
        counter = new DrawCounter(still);
        // Without the flag Qt would never ask the item for its node. The inherited constructors do
        // not set it.
        counter->setFlag(QQuickItem::ItemHasContents);
        counter->setSize({10, 10});
        dial = new Ring(&interface);
        dial->setPosition({300, 700});
        dial->setSize({120, 120});
        above = &APlate(interface, {150, 150, 100, 100}, Qt::yellow);
    }

    void Run(int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            // Each run starts again from 1, so runs of equal length end with the dial at the same
            // value, 0.71 after 30 frames, and their pictures can be compared.
            dial->setProperty("value", 1 - frame / 100.0);
            window.Step(HeadlessWindow::FrameTime);
            window.Draw();
        }
    }

    HeadlessWindow& window;
    QQuickItem* still = nullptr;
    DrawCounter* counter = nullptr;
    QQuickItem* dial = nullptr;
    QQuickItem* above = nullptr;
};

TEST(StillLayers, OnTheDisplayTheStillPartsAreDrawnOnceWhileTheDialRuns) {
    if (RanInAProcessOfItsOwn())
        return;
    // Declared before the window, so that it is up when the window opens and goes only after the
    // window has gone.
    const VirtualDisplay display;
    if (!display.isUp())
        GTEST_SKIP() << "Xvfb did not start";
    HeadlessWindow window(750, 1334, HeadlessWindow::Output::Display);
    Stage stage(window);
    // Points are measured from the window's centre with y upwards. (-175, 467) is 375 - 175 = 200
    // across and 667 - 467 = 200 down, the middle of the yellow plate; (-75, 392) is (300, 275),
    // where the two still plates overlap.
    const std::vector<Vec2> looks{{-125, 467}, {-25, 317}, {-75, 392}, {-290, 467}, {-175, 467}, {200, -300}};
    std::vector<Color> before;
    stage.Run(30);
    for (const auto point : looks)
        before.push_back(window.PixelAt(point));
    stage.counter->draws = 0;
    stage.Run(30);
    // Reads the count without StillLayers and clears it for the run with them.
    const int drawsAlone = std::exchange(stage.counter->draws, 0);

    const StillLayers stills(Node(stage.dial));
    stage.Run(30);
    EXPECT_GE(drawsAlone, 30);
    // Leaves room for a draw or two until the texture stands in, against 30 or more for the same
    // frames without it.
    EXPECT_LE(stage.counter->draws, 2) << "the still part is drawn again every frame";
    EXPECT_EQ(stills.count(), 1) << "a single plate is not worth a texture";
    for (size_t index = 0; index < looks.size(); ++index)
        EXPECT_EQ(window.PixelAt(looks[index]), before[index]) << "at " << looks[index].x << ", " << looks[index].y;

    // A part where another loop runs is not still.
    {
        // Runs its loop inside the still part, on the first plate, which makes the outer one let
        // that part go by the next frame.
        const StillLayers inner(Node(stage.still->childItems().front()));
        stage.Run(1);
        EXPECT_EQ(stills.count(), 0);
    }
    // The inner loop ended with its block, and one frame is enough for the texture to come back.
    stage.Run(1);
    EXPECT_EQ(StillLayers::shownTextures(), 1);

    // The item that shows the texture is none of the game's.
    const auto children = Scene::interface().children();
    EXPECT_EQ(children.size(), 3u);
    EXPECT_EQ(Node(stage.above).siblingIndex(), 2);
    // What is raised above the still part is drawn above it.
    Node(stage.still).SetAsLastSibling();
    // Raised after the still part, so the order becomes dial, still part, yellow plate.
    Node(stage.above).SetAsLastSibling();
    stage.Run(2);
    EXPECT_EQ(window.PixelAt({-175, 467}), Color::Rgb(0xffff00));
}

TEST(StillLayers, InSoftwareNothingChanges) {
    HeadlessWindow window;
    Stage stage(window);
    const StillLayers stills(Node(stage.dial));
    EXPECT_EQ(stills.count(), 0);
    // Asks Qt's own list of children, so an item added to show a texture would be counted here.
    EXPECT_EQ(Scene::interface().item().childItems().size(), 3);
}

TEST(StillLayers, InSoftwareAPictureOffTheWholePixelsIsDrawnOnceInPlaceWithTheSamePixels) {
    HeadlessWindow window;
    Stage stage(window);
    // Shifted by part of a pixel, and scaled, as a character's pictures are.
    auto& shifted = APlate(*stage.still, {40.4, 600.3, 200, 150.7}, Qt::darkGreen);
    auto& scaled = APlate(*stage.still, {300.5, 900, 180, 120}, Qt::darkRed);
    // Qt scales about the item's centre by default, here (390.5, 960). The width becomes 180 *
    // 1.37 = 246.6, which puts the left edge at 267.2, between two pixels.
    scaled.setScale(1.37);
    const auto picture = [&] {
        // Two frames each time leave the dial at 0.99 in every picture.
        stage.Run(2);
        const auto file = ScratchFile("still.png");
        window.SavePicture(file);
        return QImage(QString::fromStdString(file.string()));
    };
    const QImage before = picture();

    std::optional<StillLayers> stills(std::in_place, Node(stage.dial), StillLayers::Pictures::DrawnInPlace);
    EXPECT_EQ(picture(), before);
    stage.Run(3);
    // The two are the shifted and the scaled plate; the other three stand on whole pixels and are
    // left alone.
    EXPECT_EQ(stills->count(), 2) << "only the pictures off the whole pixels, once they have stayed still";
    EXPECT_EQ(picture(), before);

    // One that moves is let go, and drawn in place once it stays where it is now, as one drawn there from the start.
    shifted.setX(60.7);
    // At this point the count is 1, so the moved plate is drawn in the usual way, and the picture
    // can judge the one drawn in place three frames later.
    const QImage moved = picture();
    EXPECT_EQ(stills->count(), 1);
    stage.Run(3);
    EXPECT_EQ(stills->count(), 2);
    EXPECT_EQ(picture(), moved);
    stills.reset();
    EXPECT_EQ(picture(), moved);
    // Back at its first place with the StillLayers gone, the plate must look as it did at the
    // start.
    shifted.setX(40.4);
    EXPECT_EQ(picture(), before);
}

}  // namespace
}  // namespace moonvale::test
