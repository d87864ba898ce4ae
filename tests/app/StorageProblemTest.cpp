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

}  // namespace
}  // namespace moonvale::test
