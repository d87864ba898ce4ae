#include "frame/hub/CurrentGameStateProxy.h"
#include "frame/windows/ViewManagerMediator.h"
#include "frame/windows/messages/CommonMessagePanel.h"
#include "frame/windows/messages/ConnectionErrorWindow.h"
#include "frame/windows/messages/CustomMessageWindow.h"
#include "frame/windows/popups/Tooltips.h"
#include "frame/windows/popups/UIPopup.h"
#include "lobby/books/ChapterLoadingScreen.h"
#include "support/WindowTest.h"

namespace moonvale::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct PlainDialog final : DialogMediator<DialogWindow> {
    static constexpr std::string_view Name = "PlainDialog";
    static constexpr std::string_view Resource = "Dialog";

    PlainDialog(Facade& facade, std::shared_ptr<DialogWindow> window)
        : DialogMediator(facade, Name, std::move(window)) {}
};

struct Windows : WindowTest {
    template <class M>
    Checked<M> Load() {
        return LoadAndRegisterWindowIfNotPresent<M>(facade);
    }
    Callback Note(char mark) {
        return [this, mark] { calls += mark; };
    }

    std::string calls;
};

TEST_F(Windows, StackAndCloseFromTheTopWhileTimeStandsStill) {
    FrameLoop::SetTimeScale(0);
    Load<PlainDialog>()->ShowDialog();
    Load<CommonMessagePanelMediator>()->ShowClosableLocalizedMessage("#connection_lost_desc", Note('s'), Note('c'));
    Play(R"(back
            wait 0.5
            expect UICommonMessagePanel/message reach the library
            legible
            still
            tap UICommonMessagePanel/panel
            expect UICommonMessagePanel
            tap UICommonMessagePanel/shading
            gone UICommonMessagePanel
            expect Dialog)");
    EXPECT_EQ(calls, "sc");

    GetWindowSynchronizerMediator(facade)->AddAndLock(*Load<PlainDialog>());
    Play("back\nwait 1\nexpect Dialog");
    GetWindowSynchronizerMediator(facade)->UnLockUIWindowMediator(*Load<PlainDialog>());
    Play("tap Dialog/closeButton\ngone Dialog");
    EXPECT_FALSE(GetCurrentClosableWindowStackProxy(facade)->HasSomeWindow());
}

TEST_F(Windows, AQuestionWaitsForItsAnswer) {
    std::vector<bool> answers;
    const auto ask = [&](bool canDecline) {
        Load<CustomMessageWindowMediator>()->ShowMessage(
            "Start over?", "Yes", [&](bool yes) { answers.push_back(yes); }, canDecline, !canDecline);
    };
    ask(true);
    Play("back\ntap 10 10\ntap UICustomMessagePanel/negativeButton\ngone UICustomMessagePanel");
    ask(false);
    Play(R"(until UICustomMessagePanel/infoText Platform: Android
            absent UICustomMessagePanel/negativeButton
            tap UICustomMessagePanel/positiveButton
            poke UICustomMessagePanel/positiveButton)");
    EXPECT_THAT(answers, ElementsAre(false, true));
}

TEST_F(Windows, TheErrorWindowStaysWhenTheRetryFailsAtOnce) {
    const auto error = Load<ConnectionErrorWindowMediator>();
    error->Show(false, [&] { error->Show(true, Note('r')); });
    Play(R"(tap UIConnectionErrorWindow/reload
            wait 1
            expect UIConnectionErrorWindow/errorText secure
            tap UIConnectionErrorWindow/reload
            gone UIConnectionErrorWindow)");
    EXPECT_EQ(calls, "r");
}

TEST_F(Windows, AnInterruptedFadeCallsBackOnce) {
    auto& closable = Load<PlainDialog>()->window->closableWindow;
    closable.FadeIn(Note('a'));
    Wait(0.1);
    closable.SlideOut(Note('b'));
    Wait(0.1);
    closable.FadeOut(false, Note('c'));
    Wait(1);
    EXPECT_EQ(calls, "ac");
    EXPECT_FALSE(closable.ShowingNow());
}

TEST_F(Windows, AWindowRemovedInMidAnimationTakesItsCallbacksAlong) {
    const auto node = Load<PlainDialog>()->window->node;
    facade.SendNotification(OpenWindow, std::string(PlainDialog::Name));
    Load<PlainDialog>()->ShowDialog(Note('x'));
    Wait(0.1);
    facade.RemoveMediator(PlainDialog::Name);
    Play("back\nwait 1");
    EXPECT_EQ(calls, "");
    EXPECT_THROW(node.alpha(), MissingObject);
    EXPECT_EQ(GetViewManagerMediator(facade)->CurrentMediatorName(), std::nullopt);
    facade.SendNotification(OpenWindow, std::string(PlainDialog::Name));
    EXPECT_THAT(TakeLog(LogLevel::Error), ElementsAre(HasSubstr("Cannot find PlainDialog to open")));
}

TEST_F(Windows, PopupsTakeTurns) {
    facade.Register<CurrentGameStateProxy>();
    const auto popup = Component::Attach<UIPopup>(Node::Instantiate("Toast", WindowRoot(facade)));
    for (const char mark : {'1', '2', '3'})
        GetPopupsQueueProxy(facade)->ShowOrEnqueue([=, this] {
            calls += mark;
            popup->Show();
        });
    Wait(2.4);
    EXPECT_EQ(calls, "1");
    Wait(0.4);
    popup->CloseInstantly();
    Play("wait 1\nexpect Toast\ngone Toast");
    EXPECT_EQ(calls, "123");
}

TEST_F(Windows, ATooltipPassesTheClosingTapOn) {
    const auto dialog = Load<PlainDialog>();
    dialog->ShowDialog();
    Wait(0.5);
    const auto tooltip = Component::Attach<TextTooltipPanel>(Node::Instantiate("TextTooltip", WindowRoot(facade)));
    tooltip->passClickEventFurther = true;
    tooltip->SetText({"#loading", "", "plain"});
    tooltip->ShowTooltip(dialog->window->node.Find("closeButton"));
    Play("wait 0.5\nexpect TextTooltip =Loading | plain\npoke Dialog/closeButton\ngone TextTooltip\ngone Dialog");
}

TEST_F(Windows, TheLoadingBarClimbsAndNeverMovesBack) {
    const auto screen = Load<ChapterLoadingScreenMediator>();
    screen->ShowForBook(std::make_shared<LobbyBookDataVO>());
    screen->SetLoadingText("Loading");
    facade.SendNotification(ChangeLoadingProgress, 0.5f);
    Play("wait 0.5\nexpect UIChapterLoadingScreen/textLoading =Loading 30 %");
    facade.SendNotification(ChangeLoadingProgress, 0.1f);
    Play("wait 0.5\nexpect UIChapterLoadingScreen/textLoading =Loading 30 %");
    facade.SendNotification(ChangeLoadingProgressImmediately, 2);
    Play("expect UIChapterLoadingScreen/textLoading =Loading 100 %");
}

}  // namespace
}  // namespace moonvale::test
