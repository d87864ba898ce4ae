/*
 * Checks the reordering of right-to-left text as plain strings, without a window or a font. Where
 * a line begins is normally a matter of measuring, so the tests hand in the line starts
 * themselves.
 */
#include "lobby/localization/RtlText.h"

#include <gmock/gmock.h>

namespace moonvale {
namespace {

std::string Arrange(std::string_view markup, const std::vector<std::size_t>& lineStarts = {0}) {
    // The callback ignores the text it is asked about; the default {0} keeps each paragraph on a
    // single line.
    return GenerateRtlTextWithLineBreaks(markup, [&](const std::string&) { return lineStarts; });
}

TEST(RtlText, IsRecognisedByAnyHebrewOrArabicCharacter) {
    for (const char* text : {"שלום", "a مرحبا", "\uFEB3"})
        EXPECT_TRUE(IsRtl(text)) << text;
    // The last text is damaged UTF-8: 0xD7 begins many Hebrew letters, but alone it is none.
    for (const char* text : {"", "<b>Grüße</b>", "日本語", "\xff\xd7"})
        EXPECT_FALSE(IsRtl(text)) << text;
}

TEST(RtlText, ComesOutInVisualOrderWithTagsOnTheirWords) {
    // Letters are reversed, while numbers and Latin words keep their order and brackets are
    // mirrored. In the Arabic case, four letters become three glyphs, because lam and alef join
    // into one.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"אב גד", "דג בא"},
        {"Anna אב 125 (גד)!", "!(דג) 125 בא Anna"},
        {"אב! Over here.", "בא! Over here."},
        {"אב, <b>גד</b>. הו", "וה .<b>דג</b> ,בא"},
        {"<color=red>אב</color> <size=40>גד</size>", "<size=40>דג</size> <color=#ff0000ff>בא</color>"},
        {"سلام", "\uFEE1\uFEFC\uFEB3"},
        {"אב\r\nגד\n\n", "בא\nדג"},
        {"אב <i>גד", "<i>דג</i> בא"},
        {"אב</b>\xff", "\uFFFDבא"},
        {"", ""},
    };
    for (const auto& [source, visual] : cases)
        EXPECT_EQ(Arrange(source), visual) << source;
    // The <u> is kept as text. Its "<" stands before the Latin run and takes the right-to-left
    // direction, so it is mirrored to ">" and lands to the right of "u>x".
    EXPECT_EQ(StripMarkup(Arrange("אב <u>x")), "u>x> בא");
}

TEST(RtlText, AWrappedParagraphBeginsOnItsFirstLineAndKeepsAStyleAcrossTheBreak) {
    // Starts count characters without tags: 6 is the first letter of the third word, and 99 lies
    // past the end and adds no line. The bold tag is closed at the break and opened again.
    EXPECT_EQ(Arrange("אב <b>גד הו</b> זח", {0, 6, 99}), "<b>דג</b> בא\nחז <b>וה</b>");
}

}  // namespace
}  // namespace moonvale
