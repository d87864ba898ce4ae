#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QQuickWindow>
#include <QSGRenderNode>

#include "platform/scene/HeadlessWindow.h"
#include "platform/scene/Scene.h"
#include "platform/scene/StillBackdrop.h"
#include "platform/scene/items/Shapes.h"
#include "support/Folders.h"

namespace moonvale::test {
namespace {

/// Lies beneath everything and sums the window's area that the frames draw anew over it: in software a frame draws
/// only that, with every item there. The item itself is a dot in the corner, so that nothing that watches the items
/// beneath a copy sees it.
class RedrawnArea final : public QQuickItem {
public:
    RedrawnArea(QQuickItem* parent, QSizeF drawn) : QQuickItem(parent), drawn_(drawn) {
        setFlag(ItemHasContents);
        setSize({1, 1});
    }

    qint64 area = 0;

private:
    class Summing final : public QSGRenderNode {
    public:
        Summing(qint64& area, QRectF rect) : area_(area), rect_(rect) {}
        void render(const RenderState* state) override {
            if (const QRegion* region = state->clipRegion())
                for (const QRect& rect : *region)
                    area_ += qint64(rect.width()) * rect.height();
        }
        StateFlags changedStates() const override { return {}; }
        RenderingFlags flags() const override { return BoundedRectRendering; }
        QRectF rect() const override { return rect_; }

    private:
        qint64& area_;
        QRectF rect_;
    };

    QSGNode* updatePaintNode(QSGNode* node, UpdatePaintNodeData*) override {
        return node ? node : new Summing(area, QRectF(QPointF(), drawn_));
    }

    QSizeF drawn_;
};

/// A shade over a colourful background, with a hole where the tutorial would show the play button.
struct Shade {
    explicit Shade(HeadlessWindow& window) : window(window) {
        auto& interface = Scene::interface().item();
        redrawn = new RedrawnArea(&interface, interface.size());
        auto& background = *new Plate(&interface);
        background.setSize(interface.size());
        background.setProperty("color", QColor(0xd0, 0x40, 0x20));
        background.setProperty("endColor", QColor(0x20, 0x80, 0xf0));
        shade = new MaskableImage(&interface);
        shade->setY(-200);
        shade->setSize(interface.size() + QSizeF(0, 200));
        shade->setProperty("color", QColor(20, 10, 40, 199));
        shade->setProperty("holeRadius", 100);
        hole = new Plate(&interface);
        hole->setPosition({110, 870});
        hole->setSize({330, 200});
        hole->setProperty("borderColor", QColor(0xffc850));
        hole->setProperty("borderWidth", 4);
        shade->setProperty("maskedBy", QVariant::fromValue(static_cast<QQuickItem*>(hole)));
        items = {redrawn, &background, shade, hole};
    }

    ~Shade() { qDeleteAll(items); }

    /// The area that the frame draws anew.
    qint64 Frame() {
        redrawn->area = 0;
        window.Step(HeadlessWindow::FrameTime);
        window.Draw();
        return redrawn->area;
    }

    QImage Picture() const {
        const auto file = ScratchFile("shade.png");
        window.SavePicture(file);
        return QImage(QString::fromStdString(file.string())).convertToFormat(QImage::Format_RGB32);
    }

    HeadlessWindow& window;
    RedrawnArea* redrawn = nullptr;
    MaskableImage* shade = nullptr;
    QQuickItem* hole = nullptr;
    QList<QQuickItem*> items;
};

/// The picture of a shade whose hole has stood where it is from the start.
QImage Standing(HeadlessWindow& window, double scale, bool isShown = true, QRectF box = {110, 870, 330, 200}) {
    Shade standing(window);
    standing.hole->setPosition(box.topLeft());
    standing.hole->setSize(box.size());
    standing.hole->setScale(scale);
    standing.hole->setVisible(isShown);
    standing.Frame();
    standing.Frame();
    return standing.Picture();
}

TEST(MaskableImage, APulsingHoleRedrawsItsReachAloneWithTheSamePixels) {
    HeadlessWindow window;
    constexpr qint64 screen = 750 * 1334;
    std::map<double, QImage> pulsed;
    QImage moved;
    QImage gone;
    {
        Shade shade(window);
        shade.Frame();
        shade.Frame();
        for (const double scale : {1.04, 1.08, 1.12, 1.16, 1.2, 1.1, 1.0}) {
            shade.hole->setScale(scale);
            const qint64 redrawn = shade.Frame();
            EXPECT_GT(redrawn, 0) << "at " << scale;
            EXPECT_LT(redrawn, screen / 6) << "the whole screen redrawn at " << scale;
            pulsed[scale] = shade.Picture();
        }

        // A hole that leaves its reach takes a new one there, and pulses within it.
        shade.hole->setPosition({300, 200});
        shade.Frame();
        shade.hole->setScale(1.2);
        EXPECT_LT(shade.Frame(), screen / 6);
        shade.hole->setScale(1.1);
        shade.Frame();
        moved = shade.Picture();
        shade.hole->setVisible(false);
        shade.Frame();
        gone = shade.Picture();
    }

    for (const auto& [scale, picture] : pulsed)
        EXPECT_EQ(Standing(window, scale), picture) << "at " << scale;
    {
        Shade there(window);
        there.hole->setPosition({300, 200});
        there.hole->setScale(1.1);
        there.Frame();
        there.Frame();
        EXPECT_EQ(there.Picture(), moved);
    }
    EXPECT_EQ(Standing(window, 1, false), gone) << "a shade without its hole";
}

TEST(MaskableImage, WhatLiesBeneathAPulsingHoleIsCopiedWithTheSamePixels) {
    HeadlessWindow window;
    // A hole within the screen, and one as wide as the play button's, whose reach goes beyond the screen's sides.
    for (const QRectF box : {QRectF(110, 870, 330, 200), QRectF(75, 1150, 600, 141)}) {
        std::map<double, QImage> pulsed;
        {
            Shade shade(window);
            shade.hole->setPosition(box.topLeft());
            shade.hole->setSize(box.size());
            shade.shade->setProperty("stillBeneath", true);
            for (const double scale : {1.0, 1.04, 1.08, 1.12, 1.16, 1.2, 1.1, 1.0}) {
                shade.hole->setScale(scale);
                const qint64 redrawn = shade.Frame();
                if (scale != 1.0 || !pulsed.empty())
                    pulsed[scale] = shade.Picture();
                if (pulsed.size() > 4)
                    EXPECT_EQ(redrawn, 0) << "beneath the reach at " << scale << " of " << box.width();
            }
            EXPECT_EQ(StillBackdrop::shownCopies(), 1) << box.width();
        }
        EXPECT_EQ(StillBackdrop::shownCopies(), 0);
        for (const auto& [scale, picture] : pulsed)
            EXPECT_EQ(Standing(window, scale, true, box), picture) << "at " << scale << " of " << box.width();
    }
}

}  // namespace
}  // namespace moonvale::test
