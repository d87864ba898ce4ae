#include <fstream>

#include "platform/scene/Scene.h"
#include "support/WindowTest.h"

namespace moonvale::test {
namespace {

using StorageProblem = GameTest;

TEST_F(StorageProblem, AFolderThatCannotBeWrittenIsToldInThePlayersLanguageAndTheGameCloses) {
    // A file stands where the home folder would be made.
    std::ofstream(home / "taken").close();
    options.device.home = home / "taken" / "moonvale";
    for (const auto& [language, words] :
         {std::pair{"ar", "لا تستطيع Moonvale حفظ تقدّمك"}, {"de", "kann deinen Fortschritt nicht speichern"}}) {
        SCOPED_TRACE(language);
        options.device.language = language;
        Launch();
        Play(std::string("wait 1\nexpect UICustomMessagePanel/messageText ") + words +
             "\nexpect UICustomMessagePanel/messageText taken/moonvale\nlegible\nabsent UISplashLoadingScreen");
    }
    Play("tap UICustomMessagePanel/positiveButton");
    EXPECT_TRUE(Scene::isQuitting());
}

TEST_F(StorageProblem, ADataFolderThatCannotBeWrittenIsToldAndTheGamePlaysOn) {
    std::filesystem::remove_all(home / "data");
    std::ofstream(home / "data").close();
    options.device.language = "de";
    Launch();
    // A player whose record cannot be kept is new at every start, and goes straight into the first book.
    Play(R"(until Consent/Accept
            tap Consent/Accept
            until UICommonMessagePanel/message nichts davon wird gespeichert
            expect UICommonMessagePanel/message /data
            wait 1
            legible
            tap UICommonMessagePanel/closeButton
            gone UICommonMessagePanel
            read)");
}

}  // namespace
}  // namespace moonvale::test
