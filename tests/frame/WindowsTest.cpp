/*
 * Plays through windows, popups and widgets as a player would, frame by frame. Load fetches a
 * mediator, or creates it on first use, and Play runs a script of taps, back presses, waits and
 * expectations against the node names on the screen. Callbacks append letters to a shared string,
 * which shows which of them ran, how often and in what order. Several tests act in the middle of
 * an animation, so their waits are chosen to fall before or after its end.
 */
#include "frame/windows/TemplatePool.h"
#include "frame/windows/ViewManagerMediator.h"
#include "frame/windows/messages/CommonMessagePanel.h"
#include "frame/windows/messages/ConnectionErrorWindow.h"
#include "frame/windows/messages/CustomMessageWindow.h"
#include "frame/windows/popups/Tooltips.h"
#include "frame/windows/popups/UIPopup.h"
#include "frame/windows/widgets/Widgets.h"
#include "lobby/books/ChapterLoadingScreen.h"
#include "platform/scene/Scene.h"
#include "support/WindowTest.h"

namespace moonvale::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// The least a dialog needs. Name is what OpenWindow and RemoveMediator go by; Resource is the
// template, and its name is the one the scripts use.
struct PlainDialog final : DialogMediator<DialogWindow> {
    static constexpr std::string_view Name = "PlainDialog";
    static constexpr std::string_view Resource = "Dialog";

    PlainDialog(Facade& facade, std::shared_ptr<DialogWindow> window)
        : DialogMediator(facade, Name, std::move(window)) {}
};

struct Windows : WindowTest {
    template <class M>
    Checked<M> Load() {
        // Repeated calls in a test give the same mediator, so Load also serves to look one up.
        return LoadAndRegisterWindowIfNotPresent<M>(facade);
    }
    Callback Note(char mark) {
        return [this, mark] { calls += mark; };
    }

    std::string calls;
};

TEST_F(Windows, StackAndCloseFromTheTopWhileTimeStandsStill) {
    // With game time stopped, opening, closing and the script's waits have to run on real time.
    FrameLoop::SetTimeScale(0);
    Load<PlainDialog>()->ShowDialog();
    Load<CommonMessagePanelMediator>()->ShowClosableLocalizedMessage("#connection_lost_desc", Note('s'), Note('c'));
    // The back press comes while the panel is still opening and does not close it. Later a tap on
    // the panel itself is ignored too, and only one on the shading around it closes it, leaving
    // the dialog below open.
    Play(R"(back
            wait 0.5
            expect UICommonMessagePanel/message could not be loaded
            legible
            still
            tap UICommonMessagePanel/panel
            expect UICommonMessagePanel
            tap UICommonMessagePanel/shading
            gone UICommonMessagePanel
            expect Dialog)");
    EXPECT_EQ(calls, "sc");

    // While locked, the dialog ignores the back press; after the unlocking its close button works
    // again.
    GetWindowSynchronizerMediator(facade)->AddAndLock(*Load<PlainDialog>());
    Play("back\nwait 1\nexpect Dialog");
    GetWindowSynchronizerMediator(facade)->UnLockUIWindowMediator(*Load<PlainDialog>());
    Play("tap Dialog/closeButton\ngone Dialog");
    EXPECT_FALSE(GetCurrentClosableWindowStackProxy(facade)->HasSomeWindow());
}

TEST_F(Windows, TheMessagePanelIsStackedOnceAndItsButtonClosesOnlyIt) {
    const auto stack = GetCurrentClosableWindowStackProxy(facade);
    const auto panel = Load<CommonMessagePanelMediator>();
    const auto dialog = Load<PlainDialog>();
    panel->SetMessage("First", true, false, Note('1'));
    dialog->ShowDialog();
    // Showing the panel again moves it above the dialog without a second entry. Two back presses
    // therefore empty the stack, which a leftover entry would prevent.
    panel->SetMessage("Again", true, false, Note('2'));
    Play("wait 1\nback\nwait 1\ngone UICommonMessagePanel\nback\nwait 1\ngone Dialog");
    EXPECT_FALSE(stack->HasSomeWindow());

    panel->SetMessage("Under", true, true, Note('3'));
    dialog->ShowDialog();
    // Called directly because the dialog lies on top. The panel leaves from the middle of the
    // stack and the dialog stays its top.
    panel->CloseButtonPressed();
    Play("wait 1\ngone UICommonMessagePanel\nexpect Dialog");
    // The 1 is missing because the second message replaced the first one's callback before the
    // panel was closed.
    EXPECT_EQ(calls, "23");
    EXPECT_TRUE(stack->IsTop(*dialog));
}

TEST_F(Windows, ButtonsAndSwitchesMoveByTheSettings) {
    Scene::SetThemeValue("buttonPressScale", 0.5);
    // One second long, so the reading after 0.5 falls in mid-movement and the one 0.6 later after
    // its end.
    Scene::SetThemeValue("swichDuration", 1);
    const Node button = Node::Instantiate("IconButton", WindowRoot(facade));
    const Toggle toggle(Node::Instantiate("Switch", WindowRoot(facade)));
    toggle.SetPosition({0, 300});
    const Node knob = toggle.Find("circle");
    const float off = knob.position().x;
    Wait(0.1);  // a template animates from its first frame on

    // Held down until the scale has been read, since the button is only shrunk while pressed.
    window.Press(button.worldPosition());
    toggle.SetIsOn(true);
    Wait(0.5);
    const float halfway = knob.position().x;
    Wait(0.6);
    EXPECT_FLOAT_EQ(button.GetNumber("scale"), 0.5f);
    EXPECT_GT(halfway, off);
    EXPECT_LT(halfway, knob.position().x);
    window.Release(button.worldPosition());

    // A misspelt setting is refused, not added as a new one that nobody reads.
    EXPECT_THROW(Scene::SetThemeValue("buttonPresScale", 1), MissingObject);
}

TEST_F(Windows, APoolHandsOutAFreeCopyUntilItIsTakenAndGrowsWhenNoneIsFree) {
    TemplatePool<> pool("IconButton", WindowRoot(facade), 2);
    Component& first = pool.GetFirstAvailable();
    EXPECT_EQ(&pool.GetFirstAvailable(), &first) << "a copy is taken by activating it";
    EXPECT_FALSE(first.node.active());
    first.node.SetActive(true);
    Component& second = pool.GetFirstAvailable();
    EXPECT_NE(&second, &first);
    second.node.SetActive(true);
    // Both of the pool's first two copies are taken, so it makes a third. Unlike those, this one
    // comes already active, and the caller need not activate it.
    Component& third = pool.GetFirstAvailable();
    EXPECT_TRUE(third.node.active());
    EXPECT_EQ(pool.GetActiveTemplates().size(), 3u);
}

TEST_F(Windows, AModifiedNumberHoldsOnlyWhileItsModifierIsEnabled) {
    const Node graphic = Node::Instantiate("IconButton", WindowRoot(facade));
    // Read before the modifier is attached, as the value that must come back when it is disabled.
    const float base = graphic.GetNumber("iconSize");
    auto& modifier = *Component::Attach<UIShaderPropertyModifier>(graphic, "iconSize");
    modifier.SetPropertyValue(base / 2);
    EXPECT_FLOAT_EQ(graphic.GetNumber("iconSize"), base / 2);
    graphic.SetActive(false);
    StepFrame();
    EXPECT_FLOAT_EQ(graphic.GetNumber("iconSize"), base);
    modifier.SetPropertyValue(base / 4);
    EXPECT_FLOAT_EQ(graphic.GetNumber("iconSize"), base) << "a disabled modifier waits";
    graphic.SetActive(true);
    StepFrame();
    // The value set while disabled takes effect now; a modifier that had ignored it would give
    // half of the base again.
    EXPECT_FLOAT_EQ(graphic.GetNumber("iconSize"), base / 4);
}

TEST_F(Windows, WhatWasTypedSurvivesAKeyboardThatTakesItBack) {
    const InputField field(Node::Instantiate("TextField", WindowRoot(facade)));
    const InputField elsewhere(Node::Instantiate("TextField", WindowRoot(facade)));
    Component::Attach<InputFieldTextSaver>(field);
    Device::EmulateOnScreenKeyboard(true);
    field.Focus();
    Play("type Anna");
    // The order matters: the keyboard goes first, the text shrinks after it, and only then does
    // the field lose focus. That is how a dropped word differs from one the player deleted.
    Device::EmulateOnScreenKeyboard(false);
    field.SetText("An");  // a keyboard dismissed by a tap beside the field, dropping the word it was composing
    elsewhere.Focus();
    StepFrame();
    EXPECT_EQ(field.text(), "Anna");

    // Ends the emulation altogether, which is not the same as the false above, a keyboard that has
    // just been hidden.
    Device::EmulateOnScreenKeyboard(std::nullopt);
    field.Focus();
    field.SetText("Bea");
    elsewhere.Focus();
    StepFrame();
    EXPECT_EQ(field.text(), "Bea") << "without a keyboard on the screen, every change is the player's";
}

TEST_F(Windows, AQuestionWaitsForItsAnswer) {
    std::vector<bool> answers;
    const auto ask = [&](bool canDecline) {
        // The last two flags are opposites here: the first question has a negative button, and the
        // second has none but shows the platform details.
        Load<CustomMessageWindowMediator>()->ShowMessage(
            "Start over?", "Yes", [&](bool yes) { answers.push_back(yes); }, canDecline, !canDecline);
    };
    Load<PlainDialog>()->ShowDialog();
    ask(true);
    // Neither the back press nor a tap beside the window answers the question; it goes away only
    // by its button.
    Play(
        "wait 1\nback\ntap 10 10\nwait 1\nexpect Dialog\ntap UICustomMessagePanel/negativeButton\ngone "
        "UICustomMessagePanel");
    ask(false);
    // The poke presses the button once more after the answer, and the list below shows that no
    // second true arrives.
    Play(R"(until UICustomMessagePanel/infoText Platform: Android
            absent UICustomMessagePanel/negativeButton
            tap UICustomMessagePanel/positiveButton
            poke UICustomMessagePanel/positiveButton)");
    EXPECT_THAT(answers, ElementsAre(false, true));
    Play("back\ngone Dialog");
}

TEST_F(Windows, TheErrorWindowStaysWhenTheRetryFailsAtOnce) {
    const auto error = Load<ConnectionErrorWindowMediator>();
    // The retry shows the error again from inside the tap's own callback, so the closing begun by
    // that tap must not take the new message with it. The text containing secure proves that the
    // second call won.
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
    // The broken-off fade-in still reports, once; the interrupted slide does not, and the last
    // fade reports at its end.
    EXPECT_EQ(calls, "ac");
    EXPECT_FALSE(closable.ShowingNow());
}

TEST_F(Windows, AWindowRemovedInMidAnimationTakesItsCallbacksAlong) {
    // A handle kept beyond the removal, to show that using it afterwards throws.
    const auto node = Load<PlainDialog>()->window->node;
    facade.SendNotification(OpenWindow, std::string(PlainDialog::Name));
    Load<PlainDialog>()->ShowDialog(Note('x'));
    Wait(0.1);
    facade.RemoveMediator(PlainDialog::Name);
    // The back press must not reach the removed dialog, and the wait gives its animation time to
    // call back if it were still running.
    Play("back\nwait 1");
    EXPECT_EQ(calls, "");
    EXPECT_THROW(node.alpha(), MissingObject);
    EXPECT_EQ(GetViewManagerMediator(facade)->CurrentMediatorName(), std::nullopt);
    facade.SendNotification(OpenWindow, std::string(PlainDialog::Name));
    // Opening by name does not load a window: an unknown one is logged and nothing is thrown.
    EXPECT_THAT(TakeLog(LogLevel::Error), ElementsAre(HasSubstr("Cannot find PlainDialog to open")));
}

TEST_F(Windows, PopupsTakeTurns) {
    const auto popup = Component::Attach<UIPopup>(Node::Instantiate("Toast", WindowRoot(facade)));
    // The later actions run when the loop is long over, so mark and popup are captured by value.
    // They share one toast, and two turns at once would disturb each other.
    for (const char mark : {'1', '2', '3'})
        GetPopupsQueueProxy(facade)->ShowOrEnqueue([=, this] {
            calls += mark;
            popup->Show();
        });
    Wait(2.4);
    EXPECT_EQ(calls, "1");
    Wait(0.4);
    // A popup closed early has to pass the turn on as well, or the queue would stop there.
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
    // The text with a # is looked up and shown as Loading, while plain appears as it stands.
    tooltip->SetText({"#loading", "", "plain"});
    tooltip->ShowTooltip(dialog->window->node.Find("closeButton"));
    // One poke does both: it closes the tooltip and goes on to the button beneath, which closes
    // the dialog.
    Play("wait 0.5\nexpect TextTooltip =Loading | plain\npoke Dialog/closeButton\ngone TextTooltip\ngone Dialog");
}

TEST_F(Windows, TheLoadingBarClimbsAndNeverMovesBack) {
    const auto screen = Load<ChapterLoadingScreenMediator>();
    screen->ShowForBook(std::make_shared<LobbyBookDataVO>());
    screen->SetLoadingText("Loading");
    facade.SendNotification(ChangeLoadingProgress, 0.5f);
    Play("wait 0.5\nexpect UIChapterLoadingScreen/textLoading =Loading 30 %");
    // A lower report than the last must not pull the bar back, so the label still reads 30 % after
    // another half second.
    facade.SendNotification(ChangeLoadingProgress, 0.1f);
    Play("wait 0.5\nexpect UIChapterLoadingScreen/textLoading =Loading 30 %");
    // Takes effect without a wait, and a value beyond 1 is shown as 100 %, not 200 %.
    facade.SendNotification(ChangeLoadingProgressImmediately, 2);
    Play("expect UIChapterLoadingScreen/textLoading =Loading 100 %");
}

}  // namespace
}  // namespace moonvale::test
