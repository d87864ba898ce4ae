/*
 * Checks that markup is parsed into properly nested tags, and that whatever is no valid tag stays
 * visible text.
 */
#include "platform/text/Markup.h"

#include <gmock/gmock.h>

namespace moonvale {
namespace {

TEST(Markup, KnowsFourTagsAndShowsAnythingElseAsWritten) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"a<b>b<i>c</b>d</i>", "a<b>b</b><b><i>c</i></b><i>d</i>"},
        {"<size=20>a<size=30>b</size>c", "<size=20>a</size><size=30>b</size><size=20>c</size>"},
        {"<COLOR=\"#F80\">a</COLOR></color>b", "<color=#ff8800ff>a</color>b"},
        {"<size=99999>a", "<size=500>a</size>"},
    };
    // Overlapping tags are closed and reopened, a short colour gains its full digits and alpha,
    // and size 99999 is held to 500.
    for (const auto& [source, balanced] : cases)
        EXPECT_EQ(WriteMarkup(ParseMarkup(source)), balanced);
    for (const char* text : {"<img src=\"x\">", "1 < 2 > 0 &amp;", "<size=big>", "<color=#12345>", "<b", "<>"})
        EXPECT_EQ(StripMarkup(text), text);
}

TEST(Markup, AnEscapedNameIsNeverATag) {
    // The name ends in a bare "<", which would form a tag with the "b>" after it.
    EXPECT_EQ(StripMarkup("<i>" + EscapeMarkup("<b>Ann</i><") + "b>"), "<b>Ann</i><b>");
}

}  // namespace
}  // namespace moonvale
