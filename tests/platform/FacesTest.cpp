#include "platform/text/Faces.h"

#include <gmock/gmock.h>

#include <QFontDatabase>
#include <QFontInfo>
#include <QGlyphRun>
#include <QTextLayout>

#include "platform/async/EventLoop.h"
#include "platform/text/TextBlock.h"

namespace moonvale::test {
namespace {

/// The faces of the glyph runs that `text` is laid out with in `family`, with the game's fallbacks behind it.
std::vector<QGlyphRun> GlyphRuns(const QString& family, const QString& text) {
    QFont font;
    font.setFamilies({family, "Noto Sans Arabic", "Noto Sans Hebrew"});
    font.setPixelSize(32);
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    const auto runs = layout.glyphRuns();
    return {runs.begin(), runs.end()};
}

// The toolkit is shown the game's own faces only, which keeps the comparison of every font it loads short. A script
// beyond them, such as a player's name in Devanagari, or a family that a book's style names, is brought in from the
// system's fonts by the first text that asks for it, and drawn in real glyphs rather than empty boxes.
TEST(Faces, KnowTheGamesOwnAndBringInWhatATextAsksFor) {
    EventLoop::Start(Display::None);
    const QStringList known = QFontDatabase::families();
    for (const char* family : {"Noto Sans", "Noto Serif", "Noto Sans Arabic", "Noto Naskh Arabic", "Noto Sans Hebrew"})
        EXPECT_TRUE(known.contains(family)) << family;
    EXPECT_FALSE(known.contains("Noto Sans Devanagari"));
    EXPECT_FALSE(known.contains("Noto Sans Mono"));

    const QString name = QString::fromUtf8("नमस्ते Jürgen");
    const TextBlock block(name.toStdString(), {});
    bool hasDevanagari = false;
    for (const QGlyphRun& run : GlyphRuns("Noto Sans", name)) {
        EXPECT_THAT(run.glyphIndexes(), testing::Not(testing::Contains(0u)))
            << run.rawFont().familyName().toStdString();
        hasDevanagari |= run.rawFont().familyName() == "Noto Sans Devanagari";
    }
    EXPECT_TRUE(hasDevanagari);

    const TextBlock styled("Moonvale", {.family = "Noto Sans Mono"});
    EXPECT_EQ(QFontInfo(QFont("Noto Sans Mono")).family(), "Noto Sans Mono");
    // Asking again costs nothing.
    EXPECT_FALSE(Faces::Provide("Noto Sans Mono", name));
}

}  // namespace
}  // namespace moonvale::test
