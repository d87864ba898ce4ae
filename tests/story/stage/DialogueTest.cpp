/*
 * Checks the dialogue box, the choices and their countdown on the bare stage, mostly by timing
 * them against the animation settings. A case sets a line or offers choices directly, lets frames
 * run, and compares the elapsed time or the recorded selections. Nothing answers a selection here,
 * so the cases clear a set by HideChoicesPanel before they offer the next. A countdown has to be
 * prepared before the offer it belongs to.
 */
#include "StageFixture.h"
#include "frame/windows/AnimationSettings.h"
#include "frame/windows/messages/CommonMessagePanel.h"
#include "platform/scene/Scene.h"
#include "story/stage/StageTopics.h"
#include "story/stage/TextWriter.h"

namespace moonvale::test {
namespace {

using testing::ElementsAre;

// Each choice stands at the position its choiceIndex names, 0 to 2, and only the middle one costs
// something. The countdown cases rely on both.
const std::vector<InkChoiceVO> ThreeChoices{
    {.answer = "Stay", .id = "a"},
    {.answer = "Dance", .cost = 17, .priceTier = 2, .id = "b", .choiceIndex = 1},
    {.answer = "Run", .id = "c", .choiceIndex = 2}};

class Dialogue : public Stage {
protected:
    // Answers the seconds from setting the line to the end of its typing, with any movement of
    // portrait and box before it.
    double Say(const std::string& speaker, const std::string& line) {
        story->view->SetDialogueLine(speaker, "neutral", line);
        return SecondsUntil(typed);
    }

    // Does the engine's part: it puts the state at Choice with these choices and then hands the
    // same ones to the screen.
    void Offer(const std::vector<InkChoiceVO>& choices) {
        GetInkStoryStateProxy(facade)->UpdateStateWithDataAndSetStoryAsNotInteractable(InkStoryStateVO::State::Choice,
                                                                                       {ChoicesCmdDataVO{choices}});
        story->SetPendingChoices(choices);
    }

    const int& typed = Count(TypingOrMotionEnded);
    const std::vector<InkChoiceVO>& selected = Record(ChoiceSelected);
};

TEST_F(Dialogue, TypesAtItsSpeedOnceTheSpeakerIsInPlaceAndThenRests) {
    // The bold tags take no typing time, so only the 60 letters count: at a speed of 120 that is
    // half a second.
    const std::string line = "<b>" + std::string(60, 'm') + "</b>";
    const double typing = 60 / animSettings.textWriterSpeed;
    const double sliding = animSettings.portraitAnimationDuration;
    const double unfolding = 2 * animSettings.unfoldingDialogDuration;
    // A new speaker waits until the old one has gone, and leaving is that wait. The same speaker
    // again needs no slide at all, and an empty line only the unfolding.
    const double leaving = unfolding + animSettings.springDialogDuration + 2 * sliding;
    EXPECT_NEAR(Say("Elias", line), sliding + unfolding + typing, Slack);
    EXPECT_NEAR(Say("Elias", line), unfolding + typing, Slack);
    EXPECT_NEAR(Say("Elias", ""), unfolding, Slack);
    EXPECT_NEAR(Say("Narrator", line), leaving + sliding + unfolding + typing, Slack);
    Play("absent UIStory/npc\nlegible\nstill\nnoerrors");
}

TEST_F(Dialogue, TheWriterRevealsOnlyWholeGlyphsAndDropsWhatIsLeftOver) {
    const Text label(Node::Instantiate("Label", Scene::interface()));
    label.SetText(std::string(31, 'm'));
    const auto writer = Component::Attach<TextWriter>(label);
    bool isDone = false;
    writer->EnableWriter([&] { isDone = true; });
    // At 130 frames a second a speed of 120 gives 0.92 of a glyph a frame: one glyph every second frame, and 30 of
    // them before the end.
    ASSERT_EQ(animSettings.textWriterSpeed, 120);
    // If the writer carried the fraction of a glyph over to the next frame, 31 glyphs would take
    // about 34 frames instead of 60.
    int frames = 0;
    // The limit of 1000 frames lets a writer that never reports its end fail the check below
    // instead of running forever.
    for (; !isDone && frames < 1000; ++frames)
        window.Step(1.0 / 130);
    EXPECT_NEAR(frames, 60, 1);
}

TEST_F(Dialogue, AnUnknownSpeakerChangesNothingAndAPlayerWithoutAFaceStillSpeaks) {
    Say("Elias", "Hello.");
    EXPECT_FALSE(story->view->SetDialogueLine("Nobody", "neutral", "Boo."));
    Play("logged No character with scene name id of Nobody\nwait 1\nexpect UIStory/message =Hello.");

    // The name given here is shown as typed, tag included, and its capitals reach beyond plain
    // ASCII: ë becomes Ë.
    story->view->SetDialogueLine("Player", "happy", "It's me.", "<i>Zoë");
    SecondsUntil(typed);
    Play("expect UIStory/player/name =<I>ZOË\nabsent UIStory/player/body");
}

TEST_F(Dialogue, EveryTapOnTheStageAsksForTheNextLineAndOneAtAnEdgeSaysSo) {
    const auto& taps = Record(OnActuallyTappedOnScreen);
    const int& requests = Count(TryToContinueStory);
    // The taps at 125 and 145 lie on either side of the upper edge zone, so the first reports true
    // and the last false. All four still ask for the next line.
    Play("tap 375 125\ntap 375 1210\ntap 375 1320\ntap 375 145");
    EXPECT_THAT(taps, ElementsAre(true, true, true, false));
    EXPECT_EQ(requests, 4);
}

TEST_F(Dialogue, ChoicesWaitForTheirLineAndFitUnderALongOne) {
    story->view->SetDialogueLine("Elias", "angry", "One\ntwo\nthree\nfour\nfive\nsix");
    Offer(ThreeChoices);
    // At 0.4 seconds the line is still holding the choices back, but the diamonds are already out
    // because one choice has a price.
    Play(
        "wait 0.4\nabsent UIStory/choice1\nexpect UIStory/diamonds\nwait 1\nexpect UIStory/choice2 17\n"
        "expect UIStory/diamonds\nlegible");

    const Bounds box = story->view->node.Find("npc/dialoguePanel").worldBounds();
    const Bounds choices = story->view->storyChoicePanel.node.worldBounds();
    // Bounds hold a centre and a full size, with y growing upwards: the bottom of the box must not
    // lie below the top of the choices, nor their bottom below -667, the lower end of the canvas.
    EXPECT_GE(box.center.y - box.size.y / 2, choices.center.y + choices.size.y / 2);
    EXPECT_GE(choices.center.y - choices.size.y / 2, -1334 / 2);
}

TEST_F(Dialogue, ADoubleTapDoesNotAnswerTheNextSet) {
    Offer(ThreeChoices);
    Play("wait 1\ntap UIStory/choice3");
    story->HideChoicesPanel(2);
    Offer(ThreeChoices);
    // The poke comes 0.03 seconds after the new set was offered and must select nothing. A second
    // later the same set takes a tap.
    Play("wait 0.03\npoke UIStory/choice1\nwait 1\ntap UIStory/choice2");
    EXPECT_THAT(selected, ElementsAre(ThreeChoices[2], ThreeChoices[1]));
}

TEST_F(Dialogue, TheCountdownChoosesItsDefaultOrElseTheFirst) {
    const int& choices = Count(ChoiceSelected);
    // The default counts from 1 and the index from 0: 3 chooses index 2. Neither 0 nor 4 names one
    // of the three choices, so both fall back to index 0.
    for (const auto [defaultChoice, chosen] : {std::pair{3, 2}, {0, 0}, {4, 0}}) {
        timer->PrepareTimer(3, defaultChoice);
        Offer(ThreeChoices);
        // The countdown of 3 seconds starts only when the choices have appeared, 0.4 seconds after
        // the offer.
        EXPECT_NEAR(SecondsUntil(choices), 0.4 + 3, Slack);
        EXPECT_EQ(selected.back().choiceIndex, chosen);
        story->HideChoicesPanel(chosen);
    }
}

TEST_F(Dialogue, TheCountdownTakesOnlyAChoiceThatIsFreeOrBoughtAndDoesNotRunWithoutOne) {
    const int& choices = Count(ChoiceSelected);
    const auto at = [](InkChoiceVO choice, int index) {
        choice.choiceIndex = index;
        return choice;
    };
    const InkChoiceVO free = ThreeChoices[0], paid = ThreeChoices[1];
    InkChoiceVO bought = paid;
    bought.alreadyBought = true;
    const struct {
        std::vector<InkChoiceVO> offered;
        int defaultChoice, chosen;
    } cases[] = {
        {ThreeChoices, 2, 0},
        {{at(paid, 0), at(free, 1), at(free, 2)}, 0, 1},
        {{at(paid, 0), at(free, 1), at(free, 2)}, 3, 2},
        {{at(free, 0), at(bought, 1)}, 2, 1},
    };
    // A default of 2 on ThreeChoices names the paid choice, so index 0 is taken instead. With the
    // paid one in front and no default, the first free one wins, index 1. A choice already bought
    // counts as free although it keeps its cost.
    for (const auto& [offered, defaultChoice, chosen] : cases) {
        timer->PrepareTimer(3, defaultChoice);
        Offer(offered);
        SecondsUntil(choices);
        EXPECT_EQ(selected.back().choiceIndex, chosen) << "default " << defaultChoice;
        story->HideChoicesPanel(chosen);
    }

    timer->PrepareTimer(3, 1);
    Offer({at(paid, 0), at(paid, 1)});
    Play("wait 1\nexpect UIStory/choice2\nabsent UIStory/timer\nwait 10");
    // The wait adds no selection to the one from each case above, since with paid choices alone no
    // countdown starts.
    EXPECT_EQ(choices, std::ssize(cases));
}

TEST_F(Dialogue, TheCountdownWaitsWhileAWindowCoversTheChoices) {
    const int& choices = Count(ChoiceSelected);
    const auto window = LoadAndRegisterWindowIfNotPresent<CommonMessagePanelMediator>(facade, true);
    timer->PrepareTimer(3, 1);
    Offer(ThreeChoices);
    Wait(0.4 + 2);
    window->ShowClosableLocalizedMessage("#notification_wait");
    Wait(20);
    EXPECT_THAT(selected, testing::IsEmpty());
    window->CloseButtonPressed();
    // Two of the three seconds had passed before the message came up. The 20 seconds under it do
    // not count, so about one is left.
    EXPECT_NEAR(SecondsUntil(choices), 1, 0.5);
}

TEST_F(Dialogue, ACountdownThatNeverStartedReachesNeitherALaterChoiceNorTheNextBook) {
    timer->PrepareTimer(1, 1);
    Offer(ThreeChoices);
    Wait(0.2);
    // The choices go at 0.2 seconds, before the countdown could start at 0.4. The preparation goes
    // with them, so the second set waits without a limit.
    story->HideChoicesPanel(0);
    Offer(ThreeChoices);
    Wait(3);
    EXPECT_THAT(selected, testing::IsEmpty());

    timer->PrepareTimer(1, 1);
    facade.RemoveMediator(UIStoryMediator::Name);
    // Removing the story screen drops a prepared countdown, which would otherwise start with the
    // first choices of another book.
    EXPECT_FALSE(timer->IsTimerPrepared());
}

}  // namespace
}  // namespace moonvale::test
