/*
 * Checks when built-in drawings and plates are rendered, shared, kept and let go, by comparing the
 * scene's counters before and after frames and by reading pixels from the window. The counters are
 * never reset, so each test notes a starting value and looks at the difference. A change to the
 * scene only shows in the counters and pixels after a draw, usually with a step before it, which
 * is why nearly every change is followed by that pair. Pixels tell whether a shared or early
 * rendering looks like an ordinary one.
 */
#include <QDirIterator>
#include <QFileInfo>
#include <QSvgRenderer>

#include "platform/async/EventLoop.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Templates.h"
#include "platform/scene/Widgets.h"
#include "platform/scene/items/Shapes.h"
#include "support/WindowTest.h"

namespace moonvale::test {
namespace {

struct Drawings : SceneTest {
    // Must be called before any picture is placed, as the colour it gives stands for a window with
    // nothing drawn at its middle.
    Color Blank() {
        window.Step();
        window.Draw();
        return window.PixelAt({});
    }

    static Image Place(Vec2 size, Vec2 position) {
        const Image picture(Node::Instantiate("StagePicture", Scene::interface()));
        picture.SetSize(size);
        picture.SetPosition(position);
        return picture;
    }

    /// Shows a built-in drawing, over most of the window unless told, and gives what is seen at its middle.
    Color Show(std::string_view drawing, Vec2 size = {600, 700}) {
        Place(size, {}).SetSource(drawing);
        window.Step();
        window.Draw();
        return window.PixelAt({});
    }
};

TEST_F(Drawings, OnlyIconsStayRenderedForTheNextItemThatShowsThem) {
    const Color blank = Blank();
    const auto kept = Scene::keptDrawingBytes();
    EXPECT_NE(Show("night-sky"), blank) << "drawn";
    // The limit is 65,536 bytes, whereas a picture of 600 by 700 has 420,000 pixels, so keeping
    // even one such rendering would exceed it.
    EXPECT_LT(Scene::keptDrawingBytes() - kept, 64u << 10) << "a screenful of sky held twice";

    EXPECT_NE(Show("diamond", {48, 48}), blank);
    EXPECT_GT(Scene::keptDrawingBytes(), kept) << "an icon is drawn once for every place that shows it";
}

TEST_F(Drawings, ABackdropShownTwiceAtOnceIsRenderedOnceAndNotKeptAfter) {
    // The night sky lies behind the splash and the lobby alike, and both are shown while one gives way to the other.
    const Color blank = Blank();
    const auto kept = Scene::keptDrawingBytes();
    const int rendered = Scene::drawingRenderings();
    const Image first = Place({750, 1334}, {});
    first.SetSource("night-sky");
    window.Step();
    window.Draw();
    // Has the same size as the first as well as the same source, and the first is still shown, so
    // its rendering can be shared.
    const Image second = Place({750, 1334}, {});
    second.SetSource("night-sky");
    window.Step();
    window.Draw();
    EXPECT_EQ(Scene::drawingRenderings(), rendered + 1) << "the second sky is the first one's rendering";
    EXPECT_NE(window.PixelAt({}), blank);
    EXPECT_LT(Scene::keptDrawingBytes() - kept, 64u << 10);

    // Once neither shows it, it is let go, and a sky shown later is rendered anew.
    first.SetActive(false);
    second.SetActive(false);
    // A frame has to pass with both hidden. Only then is the rendering let go, and the count goes
    // from one above the start to two.
    window.Step();
    window.Draw();
    second.SetActive(true);
    window.Step();
    window.Draw();
    EXPECT_EQ(Scene::drawingRenderings(), rendered + 2);
}

TEST_F(Drawings, OneRenderedAheadForAWindowYetToBeShownIsNotRenderedInItsFrameAndLooksTheSame) {
    // The lobby's offer banner, whose rays take the longest of its first frame.
    const Vec2 size{690, 200};
    // All four points lie within the banner, which reaches 345 to each side and 100 up and down
    // from the middle.
    const std::array<Vec2, 4> places{Vec2{0, 0}, Vec2{-220, 0}, Vec2{-300, 80}, Vec2{250, -90}};
    const auto show = [&](const Image& picture) {
        picture.SetActive(true);
        window.Step();
        window.Draw();
        std::vector<Color> seen;
        for (const Vec2 place : places)
            seen.push_back(window.PixelAt(place));
        // Hides the picture and draws once more, so that the next one shown in the same place is
        // seen alone.
        picture.SetActive(false);
        window.Step();
        window.Draw();
        return seen;
    };
    const Image drawnInItsFrame = Place(size, {});
    drawnInItsFrame.SetSource("banner-offer");
    // The look to match comes from the ordinary way, rendered in the frame that shows it.
    const auto expected = show(drawnInItsFrame);

    const Image lobby = Place(size, {});
    lobby.SetSource("banner-offer");
    lobby.SetActive(false);
    // Noted before the work ahead begins. As the count is expected to be unchanged after the
    // banner is shown, drawingRenderings() does not include what is rendered ahead.
    const int rendered = Scene::drawingRenderings();
    lobby.RenderDrawingsAhead();
    EventLoop::WaitForOutsideWork();
    // Lets the loop take in the finished work before the banner is shown. The next test leaves
    // this step out on purpose.
    window.Step();
    EXPECT_EQ(show(lobby), expected);
    EXPECT_EQ(Scene::drawingRenderings(), rendered) << "rendered in the frame that first shows it";

    // The early rendering was used up by the first showing and let go when the banner was hidden,
    // so this showing renders in its own frame.
    lobby.SetActive(true);
    window.Step();
    window.Draw();
    EXPECT_EQ(Scene::drawingRenderings(), rendered + 1) << "a rendering made ahead is given once";
}

TEST_F(Drawings, OneThatAWorkerRendersAheadIsTakenByAFrameThatDrawsBeforeTheLoopHasHeardOfIt) {
    // The splash's sky, rendered by a worker while the first frame registers the game's parts, and drawn by that frame.
    const Image sky = Place({750, 1334}, {});
    sky.SetActive(false);
    sky.SetSource("night-sky");
    const int rendered = Scene::drawingRenderings();
    sky.RenderDrawingsAhead();
    EventLoop::WaitForOutsideWork();
    sky.SetActive(true);
    // Draws with no step since the worker ended, so the frame itself has to find the finished
    // rendering.
    window.Draw();
    EXPECT_EQ(Scene::drawingRenderings(), rendered) << "rendered once, by the worker";
    const std::array<Vec2, 3> places{Vec2{0, 0}, Vec2{-300, 500}, Vec2{200, -600}};
    std::vector<Color> seen;
    for (const Vec2 place : places)
        seen.push_back(window.PixelAt(place));

    // Hiding the sky for a frame gives up the worker's rendering, so that showing it again makes
    // an ordinary one to compare with.
    sky.SetActive(false);
    window.Step();
    window.Draw();
    sky.SetActive(true);
    window.Step();
    window.Draw();
    // Has to hold before the pixels are compared, or the worker's rendering would only be compared
    // with itself.
    ASSERT_EQ(Scene::drawingRenderings(), rendered + 1) << "rendered in its frame";
    for (std::size_t i = 0; i < places.size(); ++i)
        EXPECT_EQ(window.PixelAt(places[i]), seen[i]) << i;
}

TEST_F(Drawings, AsASpriteOneIsDrawnElsewhereWhileShownAndLooksTheSame) {
    const Sprite drawing = Sprite::BuiltIn("mood-happy");
    ASSERT_TRUE(drawing.isEncoded()) << "drawn before anybody shows it";
    // Both pictures get the sprite's own size, so one pair of offsets from their centres finds the
    // same spot in each.
    const Vec2 size{static_cast<float>(drawing.width()), static_cast<float>(drawing.height())};
    Place(size, {0, 330}).SetSprite(drawing);
    Place(size, {0, -330}).SetSource("mood-happy");
    // The sprite is drawn outside the frame, so several rounds of waiting, stepping and drawing
    // let the result arrive and be shown.
    for (int frame = 0; frame < 5; ++frame) {
        EventLoop::WaitForOutsideWork();
        window.Step();
        window.Draw();
    }
    for (const Vec2 offset : {Vec2{0, 0}, Vec2{100, 40}, Vec2{-180, -120}, Vec2{0, 200}})
        EXPECT_EQ(window.PixelAt(Vec2{0, 330} + offset), window.PixelAt(Vec2{0, -330} + offset))
            << offset.x << ", " << offset.y;
    EXPECT_TRUE(drawing.isEncoded()) << "the sprite itself holds no pixels";
}

TEST_F(Drawings, OneIsReadOnlyToBeRenderedAndLetGoAfter) {
    const Color blank = Blank();
    const int read = Scene::drawingsRead();
    // The windows built at start-up set hundreds of pictures, most of them hidden: the size is the drawing's first
    // element's.
    const Image hidden = Place({96, 96}, {});
    // Hidden before its source is set, so it is at no time a visible picture that would have to be
    // rendered.
    hidden.SetActive(false);
    hidden.SetSource("diamond");
    window.Step();
    window.Draw();
    EXPECT_EQ(Scene::drawingsRead(), read) << "not read for its size";

    const Color icon = Show("diamond", {96, 96});
    EXPECT_NE(icon, blank);
    EXPECT_EQ(Scene::drawingsRead(), read + 1);
    EXPECT_NE(Show("diamond", {200, 200}), blank);
    EXPECT_EQ(Scene::drawingsRead(), read + 2) << "read again for another size: what was read is not kept";
    // Going back to 96 by 96 finds the kept rendering, so the count of drawings read stays at two
    // above the start.
    EXPECT_EQ(Show("diamond", {96, 96}), icon) << "a small rendering is still kept";
    EXPECT_EQ(Scene::drawingsRead(), read + 2);

    const Color middle = Show("advisor");
    EXPECT_NE(middle, blank) << "the picture it carries is drawn";
    EXPECT_EQ(Show("advisor"), middle);
}

TEST_F(Drawings, EachIsTheSizeItsFirstElementGives) {
    for (QDirIterator drawings(":/templates", {"*.svg"}); drawings.hasNext();) {
        const QString name = QFileInfo(drawings.next()).completeBaseName();
        // Reads the whole drawing to learn its view box, as the measure for the size that
        // DrawingSize() takes from the first element alone.
        const QSvgRenderer whole(Templates::DrawingText(name));
        EXPECT_EQ(Templates::DrawingSize(name), whole.viewBoxF().size()) << name.toStdString();
    }
}

TEST_F(Drawings, PlatesThatLookAlikeShareOneRasterAndADifferentOneIsDrawnAnew) {
    const auto place = [](Vec2 position, QColor color) {
        // The scene's root item is the parent and owns the plate, so the test never deletes it.
        auto* plate = new Plate(&Scene::interface().item());
        plate->setProperty("radius", 30);
        plate->setProperty("color", color);
        plate->setProperty("glowColor", QColor(0, 0, 0, 128));
        plate->setProperty("glowSize", 20);
        const Node node(plate);
        node.SetSize({300, 200});
        node.SetPosition(position);
        return plate;
    };
    const auto draw = [&] {
        window.Step();
        window.Draw();
    };
    auto* first = place({-180, 400}, Qt::red);
    draw();
    // Noted once the first plate is drawn. Of the two placed next only the blue one may add to it.
    const int drawn = Plate::drawnCount();
    place({180, 400}, Qt::red);
    auto* blue = place({0, -400}, Qt::blue);
    draw();
    EXPECT_EQ(Plate::drawnCount(), drawn + 1) << "the second red plate is the first one's raster";
    EXPECT_EQ(window.PixelAt({-180, 400}), window.PixelAt({180, 400}));
    EXPECT_EQ(window.PixelAt({0, -400}), Color(0, 0, 1, 1));

    blue->setProperty("color", QColor(Qt::red));
    draw();
    EXPECT_EQ(window.PixelAt({0, -400}), window.PixelAt({180, 400})) << "a change of look is drawn";
    // Both points lie 162 to the left of their plate's centre and 106 up, just outside its 300 by
    // 200 box, so the surroundings are compared and not the fill.
    EXPECT_EQ(window.PixelAt({-180 - 150 - 12, 400 + 100 + 6}), window.PixelAt({-150 - 12, -400 + 100 + 6}))
        << "the glow is shared with the rest";

    // Hidden, the plates give their raster back, and a plate shown later is drawn anew; one that lingers and is shown
    // again within a moment, as the covers of a scrolled shelf come and go, still finds it.
    const auto showAgainAfter = [&](double seconds, bool lingers) {
        // Hides every item of the scene, since another red plate left visible would keep the
        // shared raster in use.
        for (auto* plate : Scene::interface().item().childItems())
            plate->setVisible(false);
        first->setProperty("lingers", lingers);
        // One second makes 60 frames and 0.2 seconds makes 12.
        for (int frame = 0; frame < seconds * 60; ++frame)
            draw();
        const int before = Plate::drawnCount();
        first->setVisible(true);
        draw();
        // Gives 1 if the plate had to be drawn anew and 0 if its raster was still there.
        return Plate::drawnCount() - before;
    };
    // Only a lingering plate shown again after 0.2 seconds finds its raster. A full second is too
    // long even for that one, and without lingering the raster is gone in both cases.
    for (const auto [seconds, lingers, drawn] :
         {std::tuple{1.0, true, 1}, {0.2, true, 0}, {1.0, false, 1}, {0.2, false, 1}})
        EXPECT_EQ(showAgainAfter(seconds, lingers), drawn) << seconds << " s, lingering " << lingers;
}

}  // namespace
}  // namespace moonvale::test
