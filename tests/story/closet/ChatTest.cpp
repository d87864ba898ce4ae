/*
 * Runs the chat simulator for 800 rounds with a short wait after each, sends a 70-letter message
 * whenever the placeholder shows, and checks that typing dots and sends both keep coming while
 * chatContent ends with at most 26 children.
 */
#include "driver/Screen.h"
#include "story/stage/ChatSimulator.h"
#include "support/WindowTest.h"

namespace moonvale::test {
namespace {

using Chat = WindowTest;

TEST_F(Chat, BothSidesKeepWritingAndOldBubblesAreLetGo) {
    const auto chat = LoadAndRegisterWindowIfNotPresent<ChatSimulatorMediator>(facade);
    chat->Show();
    int dotsSeen = 0;
    int sent = 0;
    for (int i = 0; i < 800; ++i, Wait(0.2)) {
        dotsSeen += static_cast<bool>(screen::FindVisible("UIChatSimulator/typing"));
        if (screen::FindVisible("UIChatSimulator/placeholder")) {
            Play("type " + std::string(70, 'x') + "\ntap UIChatSimulator/send");
            ++sent;
        }
    }
    EXPECT_GT(dotsSeen, 5);
    EXPECT_GT(sent, 5);
    EXPECT_LE(chat->window->node.Find("chatContent").children().size(), 26u);
}

}  // namespace
}  // namespace moonvale::test
