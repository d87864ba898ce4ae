/*
 * Checks what surrounds the dialogue: backgrounds, item panels, picture choices, stats, menus and
 * reward animations. Cases load their art from the sample library, start an animation and look at
 * it partway and at its end, by pixels, positions or callbacks. Two things hold throughout: what
 * the story waits for must report its end once, and must report it even when the art is missing.
 * The fixture's shared counter collects those reports.
 */
#include "StageFixture.h"
#include "backend/content/LoadedContentProxies.h"
#include "frame/windows/AnimationSettings.h"
#include "lobby/LobbyTopics.h"
#include "platform/scene/Scene.h"
#include "story/stage/ChooseItemWindow.h"
#include "story/stage/RandomRewardAnimationWindow.h"
#include "story/stage/RewardAnimation.h"
#include "story/stage/ShowItemPanel.h"
#include "story/stage/StatsPopup.h"
#include "story/stage/StoryMenus.h"

namespace moonvale::test {
namespace {

class Scenery : public Stage {
protected:
    // The two sets let a case change between places by a fade and move within the lake by a pan.
    void LoadLake() {
        backgrounds->AddBackgroundViewsFromSet(*Load<BackgroundSet>("backgrounds/Library"), 0);
        backgrounds->AddBackgroundViewsFromSet(*Load<BackgroundSet>("backgrounds/Lake"), 1);
    }
    void LoadItem() { facade.Register<LoadedChapterItemsProxy>(std::vector{Load<ShowItemAsset>("items/sun_dial.hd")}); }

    int calls = 0;
    // The callback counts in the fixture itself, so SecondsUntil can watch calls while frames run.
    const Callback count = [this] { ++calls; };
};

TEST_F(Scenery, FadesThroughBlackPansAndLeansTowardsTheSpeaker) {
    const double fade = animSettings.bgFadeDuration;
    LoadLake();
    backgrounds->FadeTo("LIBRARY", count);
    // The first background has nothing to fade out, so it takes half a fade only.
    EXPECT_NEAR(SecondsUntil(calls), fade / 2, Slack);
    backgrounds->FadeTo("Lake_town", count);
    Wait(fade + 0.05);
    EXPECT_EQ(window.PixelAt({}), Color::Black());
    // From one view to another the whole change takes one and a half fades plus 0.1 seconds. The
    // pixel above was read 0.05 seconds after a full fade, inside the black, which leaves 0.05 and
    // the half fade in.
    EXPECT_NEAR(SecondsUntil(calls), 0.05 + fade / 2, Slack);
    backgrounds->PanTo("Lake_manor", count);
    EXPECT_NEAR(SecondsUntil(calls), fade, Slack);
    EXPECT_NE(window.PixelAt({}), Color::Black());

    using enum CharacterType;
    ViewFader& fader = *backgrounds->viewFader;
    const float centre = fader.cameraPosition().x;
    // Each offset is measured from the centre and not from the place before. The first Npc leaves
    // the camera where it is, the player moves it to -0.25, the narrator keeps it there, and only
    // then does the Npc bring it to 0.25.
    for (const auto [speaker, offset] : {std::pair{Npc, 0.f}, {Player, -0.25f}, {Narrator, -0.25f}, {Npc, 0.25f}}) {
        fader.SmallPanWith(speaker);
        Wait(1);
        EXPECT_FLOAT_EQ(fader.cameraPosition().x, centre + offset);
    }

    backgrounds->EnableAura();
    Play("wait 5\nexpect BackgroundsManager/auraGlow");
    backgrounds->DisableAura();
    Play("wait 2\nabsent BackgroundsManager/aura\nstill");
}

TEST_F(Scenery, AScreenWiderThanTheCanvasShowsTheViewSoftenedInItsBorders) {
    window.Resize(1100, 1400);
    LoadLake();
    backgrounds->FadeTo("Library", count);
    Wait(animSettings.bgFadeDuration + 0.1);
    // Some 150 units lie on each side of the canvas; the library's lamplight reaches them, dimmed.
    const auto brightness = [](Color color) { return color.r + color.g + color.b; };
    // The canvas ends 375 units from the middle and the window some 150 further out, so 450 and
    // 520 both lie in the border, the second close to the window's edge.
    for (const float x : {-450.f, -520.f, 450.f, 520.f})
        EXPECT_GT(brightness(window.PixelAt({x, 0})), 0.25f) << "at " << x;
    backgrounds->FadeTo("Lake_town", count);
    Wait(animSettings.bgFadeDuration + 0.05);
    EXPECT_EQ(window.PixelAt({-500, 0}), Color::Black()) << "the fade through black covers the borders too";
}

TEST_F(Scenery, ABackgroundOrItemThatIsMissingNeverHoldsTheStory) {
    backgrounds->AddBackgroundViewsFromSet({.views = {{.name = "Bare"}}}, 0);
    backgrounds->FadeTo("Moon", count);
    backgrounds->PanTo("Moon", count);
    EXPECT_FALSE(backgrounds->GetCurrentBackgroundName());
    backgrounds->FadeTo("Bare", count);
    // No frame has run since the first of the three calls, so each of them called back at once,
    // even for a view without a picture.
    EXPECT_EQ(calls, 3);

    const int& completed = Count(ShowItemCompleted);
    // No items are loaded yet, and the panel still has to complete at once, or the story would
    // wait for it for good.
    LoadAndRegisterWindowIfNotPresent<ShowItemPanelMediator>(facade)->panel->ShowItem("moon");
    EXPECT_EQ(completed, 1);

    LoadItem();
    const auto pictures = LoadAndRegisterWindowIfNotPresent<ChooseItemWindowMediator>(facade);
    // Seven known pictures fail for want of a layout, and two fail because one of them is unknown.
    // A refusal also closes the window, so each round opens it first.
    for (const auto& choices : {std::vector<InkChoiceVO>(7, {"sun_dial"}), {{"sun_dial"}, {"moon"}}}) {
        pictures->SetActive(true);
        EXPECT_FALSE(pictures->ShowChoices(choices));
        EXPECT_FALSE(pictures->isCurrentlyActive());
    }
    Play("logged Moon image not found. Nothing to PanTo\nlogged No holder found for choice count: 7");
}

TEST_F(Scenery, AnItemIsCompletedOnceAndDoesNotFollowThePlayerHome) {
    LoadItem();
    const int& completed = Count(ShowItemCompleted);
    const auto panel = LoadAndRegisterWindowIfNotPresent<ShowItemPanelMediator>(facade)->panel;
    panel->ShowItem("Sun_Dial");
    // The second tap falls while the panel is on its way out and must not complete the item again.
    // The name is found whatever its case.
    Play("wait 1\ntap UIShowItemPanel/continue\ntap 375 300\nwait 3\nabsent UIShowItemPanel");
    EXPECT_EQ(completed, 1);

    panel->ShowItem("sun_dial");
    Wait(1);
    facade.SendNotification(UnloadStory);
    // No wait comes before this check: unloading the story has to take the panel away at once,
    // without its usual fade.
    Play("absent UIShowItemPanel");
}

TEST_F(Scenery, TwoStatsStandSideBySideAndAThirdReplacesBoth) {
    const auto stats = LoadAndRegisterWindowIfNotPresent<StatsPopupMediator>(facade, true);
    stats->Show("Heart", "One");
    stats->Show("Star", "Two");
    // A stat without a picture is logged and takes no place, so One and Two stay up and the next
    // valid stat is the third.
    stats->Show("Moon", "None");
    Play("wait 2\nexpect first =One\nexpect second =Two\nlogged Couldn't find sprite named Moon");
    // The ring runs along the medallion's edge, a twentieth of its size wide.
    const Node medallion = stats->view->node.Find("first/medallion");
    EXPECT_EQ(medallion.Find("ring").size(), medallion.size());
    EXPECT_FLOAT_EQ(medallion.Find("ring").GetNumber("thickness"), 0.05F * medallion.size().x);
    stats->Show("Evil", "Three");
    // The popup is still up after 4.9 seconds and gone at 6.1, so the time it stays has to lie
    // between the two.
    Play("wait 4.9\nexpect first =Three\nabsent second\nwait 1.2\nabsent first");
}

TEST_F(Scenery, TheStoryMenusSlideOutOfSightAndStayInTheScene) {
    const auto home = LoadAndRegisterWindowIfNotPresent<StoryTopMenuPanelMediator>(facade, true)->view;
    const auto closet = LoadAndRegisterWindowIfNotPresent<CallAndClosetButtonsPanelMedator>(facade, true);
    // Judges a node by its centre alone. The closet panel needs this, because its buttons stay
    // active in the scene after they have slid out and absent would not hold for them.
    const auto onScreen = [](const Node& node) { return Scene::canvas().worldBounds().Contains(node.worldPosition()); };

    home->SetPanelActive(false, true);
    closet->SetActive(false, true);
    Play("wait 0.5\nabsent UIStoryTopMenu/button\nexpect UICallAndClosetButtonsPanel/gallery");
    EXPECT_TRUE(home->node.active());
    EXPECT_FALSE(onScreen(closet->view->button));
    // Placed at once, the home button keeps the state the slide left it in.
    home->SetPanelActive(true, false);
    Play("absent UIStoryTopMenu/button");
    // Hiding at once and then sliding in has to wake the button that the earlier slide had
    // switched off.
    home->SetPanelActive(false, false);
    home->SetPanelActive(true, true);
    closet->SetActive(false, false);
    Play("wait 0.5\nexpect UIStoryTopMenu/button\nexpect UICallAndClosetButtonsPanel/gallery");
    EXPECT_TRUE(onScreen(home->button));
    EXPECT_FALSE(onScreen(closet->view->button));
}

TEST_F(Scenery, ALargeBurstStaysOnTheScreenAndEveryRewardReportsItsEnd) {
    const auto burst = LoadAndRegisterWindowIfNotPresent<RandomRewardAnimationWindowMediator>(facade, true)->view;
    burst->ShowKeysReceived({}, 60);
    Wait(0.3);
    const Bounds screen = Scene::canvas().worldBounds();
    // At 0.3 seconds the icons are in flight. Inactive ones are passed over, since their position
    // is not seen.
    for (const Node& icon : burst->node.children())
        EXPECT_TRUE(!icon.active() || screen.Contains(icon.worldPosition()))
            << icon.worldPosition().x << ", " << icon.worldPosition().y;
    Play("gone rewardIcon");

    const auto reward = LoadAndRegisterWindowIfNotPresent<RewardAnimationMediator>(facade);
    reward->FadeInAndShowReward(5, 8, count);
    reward->FadeInAndShowReward(8, 20, count);
    // The second reward leads from 8 to 20, so it shows +12 and its counter starts at 8, where the
    // first one ended. Both have to call back, although the second was asked for while the first
    // was running.
    Play(
        "wait 1.5\nexpect rewardAmount =+12\nexpect UIRewardAnimation/counter =8\n"
        "until UIRewardAnimation/counter =20\ngone UIRewardAnimation");
    EXPECT_EQ(calls, 2);
}

}  // namespace
}  // namespace moonvale::test
