/*
 * Judges text labels by their measured sizes, by counters of the work they do and by the pixels
 * they leave in the window. Labels covers shrinking, cutting off and the side from which a text is
 * revealed, and TypedLine compares a line typed step by step with one drawn at once. BuiltWindows
 * gathers the labels of whole windows to check that they rest while hidden and are laid out no
 * more than once each while being made. Pictures and counters are read only after the window has
 * been stepped or played on, since earlier values would belong to an unfinished frame.
 */
#include <QImage>
#include <algorithm>
#include <array>
#include <filesystem>
#include <iterator>

#include "lobby/localization/RTLTextExtension.h"
#include "platform/scene/Scene.h"
#include "platform/text/TextItem.h"
#include "support/WindowTest.h"

namespace moonvale::test {
namespace {

class Labels : public SceneTest {
protected:
    /// Whether anything is drawn in the left (-1) or the right (1) half of the label.
    bool HasInk(int side) {
        // Taken as the background's colour, so no label may reach this point.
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
    // At 80 percent the text still fits by shrinking, which the lower height shows. At 45 percent
    // shrinking is no longer enough and it is cut off.
    label.SetWidth(natural.x * 0.8f);
    EXPECT_FALSE(label.overflows());
    EXPECT_LT(label.size().y, natural.y);
    label.SetWidth(natural.x * 0.45f);
    EXPECT_TRUE(label.overflows());

    label.Set("wrap", true);
    // Two lines at nearly full size: wrapping is used before shrinking.
    EXPECT_GT(label.size().y, 1.9f * natural.y);
    // Two full lines need about twice the natural height, so in one and a half times the text must
    // shrink to stay whole.
    label.SetHeight(1.5f * natural.y);
    EXPECT_FALSE(label.overflows());

    // The second word is one long run without a space, so wrapping finds no place to break it.
    SetText(label, "אבגדהוזחטי אבגדהוזחטיאבגדהוזחטיאבגדהוזחטיאבגדהוזחטיאבגדהוזחטי");
    EXPECT_TRUE(label.overflows());
}

TEST_F(Labels, RevealInReadingOrder) {
    // The side is where reading starts: left for Latin, right for Hebrew and Arabic. Tags do not
    // count as characters, so three revealed from the first text are a, b and c.
    for (const auto& [text, startSide] :
         {std::pair{"<b>abc</b>defghij", -1}, {"<b>אבג</b>דהוזחטי", 1}, {"مرحبا بالعا", 1}}) {
        SetText(label, text);
        label.SetPosition({});
        label.Reveal(3, IsRtl(text));
        EXPECT_TRUE(HasInk(startSide)) << text;
        EXPECT_FALSE(HasInk(-startSide)) << text;
        // No number means the whole text, so ink must now reach the far half too.
        label.Reveal(std::nullopt);
        EXPECT_TRUE(HasInk(-startSide)) << text;
    }
}

/// A line as the dialogue types it: wrapped over several lines, revealed one character a frame.
class TypedLine : public SceneTest {
protected:
    // Makes a new label at the same place and width each time, so that two lines with the same
    // text can be compared pixel by pixel.
    Text Line(const std::string& text, std::optional<int> shown) {
        const Text line(Node::Instantiate("Label", Scene::interface()));
        line.Set("wrap", true);
        line.SetWidth(600);
        // Where the dialogue's text stands, off the window's corner.
        line.SetPosition({-20, 300});
        SetText(line, text);
        line.Reveal(shown, IsRtl(text));
        return line;
    }

    QImage Picture() {
        const auto file = ScratchFile("typed.png");
        window.SavePicture(file);
        return QImage(QString::fromStdString(file.string()));
    }
};

TEST_F(TypedLine, ACharacterRedrawsOnlyTheTilesAroundItAndEveryStepHasThePixelsOfTheTextDrawnAtOnce) {
    for (const std::string text : {"The lamp room is cold tonight, and the harbour lies quiet below the cliff.",
                                   "Über den Höfen glänzt der Mond; Jörg schweigt und wartet am Kai.",
                                   "القمر فوق الميناء هادئ الليلة، والبحر ساكن تحت المنارة."}) {
        // Starts with nothing shown, then gets two steps to settle before the counting begins.
        const Text line = Line(text, 0);
        const auto& item = *qobject_cast<TextItem*>(&line.item());
        window.Step();
        window.Step();
        const int count = line.characterCount();
        int mostReplaced = 0;
        for (int shown = 1; shown <= count; ++shown) {
            // The last step passes no number instead of the full count, which marks the text as
            // whole.
            const auto revealed = shown < count ? std::optional(shown) : std::nullopt;
            line.Reveal(revealed, IsRtl(text));
            window.Step();
            window.Draw();
            // Read after every single step, so the highest value is that of the costliest
            // character.
            mostReplaced = std::max(mostReplaced, item.tilesReplaced());
            // Pictures are slow to take, so they are compared at steps 7, 14, 21 and so on, and at
            // the last one. The other steps only count tiles.
            if (shown % 7 != 0 && revealed)
                continue;
            const QImage typed = Picture();
            // The same step in a text that shows it from the start.
            line.SetActive(false);
            // The typed line is hidden by now, as both stand at the same place and would otherwise
            // be drawn over each other.
            const Text drawnAtOnce = Line(text, revealed);
            window.Step();
            window.Step();
            EXPECT_EQ(Picture(), typed) << text << "\n" << shown << " of " << count << " shown";
            drawnAtOnce.Destroy();
            // Hidden, the line gave its tiles back; shown again, it draws them all once.
            line.SetActive(true);
            // This frame draws all tiles again and is left out of the highest count, which is next
            // read after the following character.
            window.Step();
            window.Draw();
        }
        EXPECT_LE(mostReplaced, 6) << text;
        // With more than ten tiles in the text, six at most per character means that only a part
        // is redrawn.
        EXPECT_GT(item.tileCount(), 10) << text;
        EXPECT_FALSE(item.isPictureHeld()) << "once the text is whole, only its tiles hold it";
        line.Destroy();
        // Gives the window a frame without the old line before the next text is built.
        window.Step();
    }
}

/// Windows that the start-up builds, with many labels among them, some bound to the sizes of others.
class BuiltWindows : public WindowTest {
protected:
    // Goes depth first, a label before its children, so the order follows the item tree. The
    // pointers are not owned and hold only until the window is destroyed.
    static std::vector<TextItem*> LabelsIn(QQuickItem& item) {
        std::vector<TextItem*> labels;
        if (auto* label = qobject_cast<TextItem*>(&item))
            labels.push_back(label);
        for (auto* child : item.childItems())
            std::ranges::copy(LabelsIn(*child), std::back_inserter(labels));
        return labels;
    }

    /// What a label's layout decides: its sizes, the last line's place, and whether it is cut off.
    static std::vector<std::array<qreal, 8>> Layouts(const std::vector<TextItem*>& labels) {
        // The cut-off flag is stored as 0 or 1 beside the sizes, so one comparison of the arrays
        // covers everything, without tolerance.
        std::vector<std::array<qreal, 8>> layouts;
        for (const auto* label : labels) {
            const QRectF last = label->lastLine();
            layouts.push_back({label->implicitWidth(), label->implicitHeight(), label->width(), label->height(),
                               last.x(), last.y(), last.width(), qreal(label->overflows())});
        }
        return layouts;
    }
};

TEST_F(BuiltWindows, LabelsOfAHiddenWindowDoNoWorkInAFrameAndAreDrawnAsBeforeWhenShown) {
    const Node built = Node::Instantiate("UISettings", Scene::interface());
    const auto labels = LabelsIn(built.item());
    const auto picture = [&] {
        const auto file = ScratchFile("labels.png");
        window.SavePicture(file);
        return QImage(QString::fromStdString(file.string()));
    };
    const auto prepared = [&] {
        std::vector<int> counts;
        std::ranges::transform(labels, std::back_inserter(counts), &TextItem::preparedFrames);
        return counts;
    };
    // Lets the window come to rest, so that the later picture can match this one.
    Play("wait 1");
    const QImage shown = picture();

    built.SetActive(false);
    window.Step();
    // Counted one step after hiding, so that work done in the hiding frame itself is not held
    // against the labels.
    const auto whileHidden = prepared();
    Play("wait 0.5");
    EXPECT_EQ(prepared(), whileHidden);

    built.SetActive(true);
    window.Step();
    // Labels in parts of the window that are themselves hidden need not prepare anything, which is
    // why only visible ones are checked below.
    const auto counts = prepared();
    for (std::size_t i = 0; i < labels.size(); ++i)
        if (labels[i]->isVisible())
            EXPECT_GT(counts[i], whileHidden[i]) << i;
    Play("wait 1");
    EXPECT_EQ(picture(), shown);
    built.Destroy();
}

TEST_F(BuiltWindows, LayOutEachLabelOnceAsTheyAreMadeAndAsIfLaidOutAfresh) {
    for (const auto* resource : {"UIShop", "UIInstantPurchaseOffer", "UISettings", "UIBookPreviewWindow"}) {
        // The counter is shared by all labels, so only the difference belongs to this window.
        const int before = TextItem::layOuts();
        const Node built = Node::Instantiate(resource, Scene::interface());
        const auto labels = LabelsIn(built.item());
        ASSERT_GT(labels.size(), 10U) << resource;
        // Holds even where a label's size depends on another's: a second layout of one label would
        // exceed the bound unless another had none.
        EXPECT_LE(TextItem::layOuts() - before, std::ssize(labels)) << resource;

        Play("wait 1");
        const auto layouts = Layouts(labels);
        // Each label laid out again, with everything that it sets in motion.
        for (auto* label : labels) {
            const int size = label->property("fontSize").toInt();
            // Changing the size and putting it back forces new layouts, where setting the same
            // value might do nothing. Since the size ends as it began, the results must match
            // exactly.
            label->setProperty("fontSize", size + 1);
            label->setProperty("fontSize", size);
        }
        window.Step();
        EXPECT_EQ(Layouts(labels), layouts) << resource;
        built.Destroy();
        window.Step();
    }
}

}  // namespace
}  // namespace moonvale::test
