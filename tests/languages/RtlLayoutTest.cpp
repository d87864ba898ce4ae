/*
 * Draws right-to-left labels in a window and judges the layout by the pixels. The fixture places
 * one wrapping label at the centre, and Ink sums up how much is drawn in each cell of a grid over
 * it. The tests set a text, take the ink, and compare it with another layout or look at which
 * columns are filled. Label.SetText uses the toolkit's own layout, while the free SetText goes
 * through the game's.
 */
#include "lobby/localization/RTLTextExtension.h"
#include "platform/scene/Scene.h"
#include "support/WindowTest.h"

namespace moonvale::test {
namespace {

class RtlLayout : public SceneTest {
protected:
    // Width and height have to be multiples of the cell: 420 by 200 with cells of 20 gives 21
    // columns and 10 rows, 210 cells.
    static constexpr int Width = 420;
    static constexpr int Height = 200;
    static constexpr int Cell = 20;

    RtlLayout() {
        label.Set("wrap", true);
        label.Set("minimumFontSize", 0);
        label.SetSize({Width, Height});
        label.SetPosition({});
    }

    /// The ink in each cell of a grid over the label, row by row. Coloured ink counts against white ink.
    std::vector<float> Ink() {
        // The new text needs time to be laid out and drawn before its pixels can be read.
        Wait(0.1);
        // The label reaches only 100 up from the centre, so this point shows the bare background.
        const Color paper = window.PixelAt({0, 400});
        std::vector<float> cells(Width / Cell * Height / Cell);
        for (int y = 0; y < Height; y += 2)
            for (int x = 0; x < Width; x += 2) {
                // PixelAt measures from the centre with y upwards, so x = 0, y = 0 reads (-210,
                // 100), the label's top left corner.
                const Color pixel =
                    window.PixelAt({static_cast<float>(x - Width / 2), static_cast<float>(Height / 2 - y)});
                // On a dark background a white pixel adds about 2 - 1 = 1 and a pure red one about
                // 0 - 1 = -1, so a word in the wrong colour shows as a difference too. The pixel x
                // = 45, y = 30 falls into row 1, column 2, which is cell 23.
                cells[y / Cell * (Width / Cell) + x / Cell] += 2 * (pixel.g - paper.g) - (pixel.r - paper.r);
            }
        return cells;
    }

    const Text label{Node::Instantiate("Label", Scene::interface())};
};

TEST_F(RtlLayout, LooksLikeTheToolkitsOwnLayoutOfTheSentence) {
    for (const char* sentence : {
             "تشقّ العبّارة <b>الصغيرة</b> Marigold طريقها، بعد 112 درجة، <color=red>في الغسق</color>.",
             "המעבורת <b>הקטנה</b> Marigold מפליגה (אחרי 112 מדרגות), <color=red>בשעת בין הערביים</color>!",
         }) {
        label.SetText(sentence);
        const auto expected = Ink();
        SetText(label, sentence);
        const auto actual = Ink();

        float ink = 0;
        float difference = 0;
        for (std::size_t cell = 0; cell < expected.size(); ++cell) {
            ink += std::abs(expected[cell]);
            // A word in the wrong place counts twice, once in the cells it left and once in those
            // it entered.
            difference += std::abs(expected[cell] - actual[cell]);
        }
        // The comparison is strict, so two blank pictures fail as well: 0 is not less than 0.
        EXPECT_LT(difference, 0.15f * ink) << sentence;
    }
}

TEST_F(RtlLayout, ALabelChangesSidesOnlyForARightToLeftText) {
    for (const auto& [text, isOnTheRight] :
         {std::pair{"مرحبا", true}, {"125", false}, {"Anna שלום", true}, {"ليلى! Over here!", false}}) {
        SetText(label, text);
        const auto cells = Ink();
        // The first inked cell in row order gives a column after the remainder by 21. Columns
        // above 10 are the right half, so cell 36 is column 15 and lies on the right.
        const auto inked = std::ranges::find_if(cells, [](float ink) { return ink > 1; }) - cells.begin();
        EXPECT_EQ(inked % (Width / Cell) > Width / Cell / 2, isOnTheRight) << text;
    }
}

TEST_F(RtlLayout, TheTypewriterReadsALatinNameFromItsFirstLetter) {
    const auto leftmostInk = [this] {
        const auto cells = Ink();
        int leftmost = Width / Cell;
        for (std::size_t cell = 0; cell < cells.size(); ++cell)
            if (cells[cell] > 1)
                leftmost = std::min(leftmost, static_cast<int>(cell % (Width / Cell)));
        return leftmost;
    };
    for (const char* sentence : {"قالت Marigold", "אמרה Marigold"}) {
        SetText(label, sentence);
        label.Reveal(std::nullopt, true);
        const int whole = leftmostInk();
        // The verb has four letters and is followed by a space, so the sixth character is the M.
        // The name stands left of the verb but reads from left to right, so its M is the leftmost
        // ink of the whole sentence.
        label.Reveal(6, true);
        EXPECT_EQ(leftmostInk(), whole) << sentence << ": the M shows with the first letters of the name";
        // Three characters are still inside the verb on the right, more than five cells, or 100
        // units, from the left end.
        label.Reveal(3, true);
        EXPECT_GT(leftmostInk(), whole + 5) << sentence << ": the name waits for the word before it";
    }
}

TEST_F(RtlLayout, AWindowWithoutAnArabicFontIsReported) {
    label.Set("arabicFont", "");
    SetText(label, "مرحبا");
    Wait(0.1);
    Play("logged Cannot change font to arabic");
}

TEST_F(RtlLayout, SurvivesBrokenText) {
    std::string longWord;
    for (int letter = 0; letter < 2000; ++letter)
        longWord += "م";
    // Each text meets a normal width, one narrower than a letter, and none at all. Among the texts
    // are unclosed and stray tags, cut UTF-8 sequences, a lone combining mark and a word of 2000
    // letters that offers no place to wrap.
    for (const float width : {420.f, 1.f, 0.f})
        for (const std::string& text :
             std::initializer_list<std::string>{"", "م<b><i>م</b>", "</color>م<size=", "<color=م>م<u>", "م\xff\xd8",
                                                "\xd9\x85\xd9", "\n\nم\n \n", "ّ", "<size=99999>م", longWord}) {
            label.SetWidth(width);
            SetText(label, text);
            label.Reveal(1, true);
            window.Draw();
            // Broken input may look odd but must not vanish: every text that is not empty keeps at
            // least one character.
            EXPECT_EQ(label.characterCount() > 0, !text.empty()) << text;
        }
}

}  // namespace
}  // namespace moonvale::test
