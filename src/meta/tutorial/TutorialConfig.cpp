/*
 * Holds the tutorial's script as constant tables of steps, grouped into blocks, and looks them up
 * by index. Load picks the full or the lite list of blocks, GetBlock takes one from it, and
 * GetStep gives the address of a step inside that block. The tables read from top to bottom: a
 * transitional highlight stays lit while the advisor talks over it, until a later highlight step
 * replaces or hides it. The blocks hold spans over the step arrays, so the arrays have to outlive
 * them.
 */
#include "meta/tutorial/TutorialConfig.h"

#include "frame/windows/WindowStack.h"

namespace moonvale {
namespace {

using Advisor = TutorialAdvisorVO;
using Highlight = TutorialShowHintsVO;
using Animation = TutorialAnimationVO;
using enum HintCutoutType;
using enum TapHintLayout;
using enum TutorialAnimationType;

constexpr std::string_view Lobby = "LobbyWindowMediator";
// Serves both as a highlight's target and as the key of the button that the full lobby block keeps
// locked.
constexpr std::string_view ShopButton = "TopMenuPanelMediator/ShopButton";

// Opens both lobby variants. The arrays below copy it, so it has to be defined above them, and
// each copy has an address of its own. As it doesn't hide on finishing, the advisor stays on
// screen for the step that follows.
const Advisor Welcome{.messages = {"#onboarding_1", "#onboarding_1_1"}, .bubblePosition = 22, .hideOnFinish = false};

// Bubble positions are added to those of the layout: -48 with layout 2 gives -370 - 48 = -418, and
// 22 with layout 3 gives -270 + 22 = -248. The sparkle is started before the message that runs
// under it and stopped once the advisor and the highlight are gone. That message can end by its
// timeout of 7 seconds, which leaves the advisor standing, so a separate step sends her away.
const TutorialStepVO FullLobbySteps[] = {
    Welcome,
    Advisor{.messages = {"#onboarding_2", "#onboarding_2_1"},
            .layoutType = 2,
            .bubblePosition = -48,
            .hideOnFinish = false,
            .timeout = 5},
    Animation{LobbyBookSelection, {1, 0.8f}},
    Advisor{.messages = {"#onboarding_3", "#onboarding_3_1_1"},
            .layoutType = 2,
            .bubblePosition = -48,
            .isTransitionalStep = true},
    Highlight{.target = "LobbyWindowMediator/hs1",
              .hintTextLayout = BottomRight,
              .hintHeaderKey = "#onboarding_hs_title",
              .hintDescriptionKey = "#onboarding_3_1",
              .hintTextAnimated = true,
              .hintDelay = 7},
    Advisor{.messages = {"#onboarding_4"}, .layoutType = 2, .bubblePosition = -48},
    Highlight{.target = "PlayBookPreviewWindowMediator/Card Hint",
              .isTransitionalStep = true,
              .cutoutType = Pill,
              .cutoutScale = {1, 1}},
    Advisor{.messages = {"#onboarding_4_1"}, .layoutType = 1, .bubblePosition = 120, .hideOnFinish = false},
    Highlight{HideTarget},
    Highlight{.target = ShopButton, .isTransitionalStep = true, .cutoutType = Round},
    Advisor{.messages = {"#onboarding_14"}, .layoutType = 3, .bubblePosition = 22, .hideOnFinish = false},
    Animation{TopMenuSparkleStart},
    Advisor{.messages = {"#onboarding_14_1"}, .layoutType = 3, .bubblePosition = 22, .timeout = 7},
    Advisor{.target = HideTarget, .finishBeforeHide = true},
    Highlight{HideTarget},
    Animation{TopMenuSparkleStop},
    Highlight{.target = "PlayBookPreviewWindowMediator/PlayButton",
              .cutoutType = Pill,
              .cutoutScale = {1.1f, 2.2f},
              .cutoutAnimated = true,
              .hintTextLayout = BottomRight,
              .hintHeaderKey = "#onboarding_15",
              .hintDescriptionKey = "#onboarding_15_1"},
};

// The second step carries no messages, and that is what makes the advisor's layer slide her out.
// Without it she would stay, since Welcome doesn't hide her.
const TutorialStepVO LiteLobbySteps[] = {Welcome, Advisor{HideTarget}};

// A pulsing hole, 1.5 times the button's size, with a hint that comes up after 7 seconds, or
// sooner if the player taps beside the button. The views are kept, not copied, so pass string
// literals or other text that lives as long as the steps.
Highlight DockButton(std::string_view target, std::string_view headerKey, std::string_view descriptionKey) {
    return {.target = target,
            .cutoutType = Round,
            .cutoutScale = {1.5f, 1.5f},
            .cutoutAnimated = true,
            .hintTextLayout = UpperRight,
            .hintHeaderKey = headerKey,
            .hintDescriptionKey = descriptionKey,
            .hintDelay = 7};
}

// The first message is transitional: the dock button lights up while it is still being read, and
// the tap that ends it can count for the button too. Before the last message the advisor stays, so
// she moves from -48 to 130 instead of leaving and coming back.
const TutorialStepVO DailySteps[] = {
    Advisor{.messages = {"#onboarding_5"}, .layoutType = 1, .bubblePosition = -48, .isTransitionalStep = true},
    DockButton("DailyQuestsButtonPanelMediator/DailyQuestsButton", "#onboarding_5_1", "#onboarding_5_2"),
    Advisor{.messages = {"#onboarding_6", "#onboarding_6_1_1", "#onboarding_6_1"},
            .layoutType = 1,
            .bubblePosition = -48,
            .hideOnFinish = false},
    Advisor{.messages = {"#onboarding_6_2"}, .layoutType = 1, .bubblePosition = 130},
};

const TutorialStepVO AchievementsSteps[] = {
    Advisor{.messages = {"#onboarding_7"}, .layoutType = 1, .bubblePosition = -48, .isTransitionalStep = true},
    DockButton("AchievementsButtonPanelMediator/AchievementsButton", "#onboarding_7_1", "#onboarding_7_2"),
    Advisor{.messages = {"#onboarding_8", "#onboarding_9"}, .layoutType = 1, .bubblePosition = -48},
};

// The shop button is lit twice. The first highlight is transitional and serves as a picture for
// the messages, while the second has a hint and waits for the tap. After that, diamonds and keys
// go through the same round: light the row, scroll it from 0 to 1, explain it, and clear up. Where
// a step finishes before it hides, the highlight's fade-out needn't wait for the advisor to be
// gone.
const TutorialStepVO ShopSteps[] = {
    Animation{TopMenuSparkleStart},
    Highlight{.target = ShopButton, .isTransitionalStep = true, .cutoutType = Round, .cutoutScale = {1.3f, 1.3f}},
    Advisor{.messages = {"#onboarding_10"}, .layoutType = 1, .bubblePosition = -48, .hideOnFinish = false},
    Advisor{.messages = {"#onboarding_10_1"}, .layoutType = 1, .bubblePosition = -48, .isTransitionalStep = true},
    Highlight{.target = ShopButton,
              .cutoutType = Round,
              .cutoutScale = {1.3f, 1.3f},
              .hintTextLayout = BottomRight,
              .hintHeaderKey = "#shop_screen_name",
              .hintDescriptionKey = "#onboarding_12_1",
              .hintTextAnimated = true},
    Animation{TopMenuSparkleStop},
    Highlight{.target = "UIShopWindowMediator/SpecialOffer", .isTransitionalStep = true},
    Advisor{.messages = {"#onboarding_11"}, .layoutType = 2, .bubblePosition = -20, .finishBeforeHide = true},
    Highlight{HideTarget},
    Highlight{.target = "UIShopWindowMediator/Diamonds", .isTransitionalStep = true},
    Animation{ShopScrollDiamonds, {0, 1}},
    Advisor{.messages = {"#onboarding_12"}, .layoutType = 1, .bubblePosition = -290, .hideOnFinish = false},
    Advisor{.target = HideTarget, .finishBeforeHide = true},
    Highlight{HideTarget},
    Highlight{.target = "UIShopWindowMediator/Keys", .isTransitionalStep = true},
    Animation{ShopScrollKeys, {0, 1}},
    Advisor{.messages = {"#onboarding_13"}, .layoutType = 1, .bubblePosition = -40, .hideOnFinish = false},
    Highlight{HideTarget},
    Advisor{HideTarget},
};

// The block locks no buttons and doesn't start automatically: it waits for the lobby to come up
// again, and for the closable windows to be gone.
TutorialBlockVO WhenLobbyIsClear(std::string_view name, std::span<const TutorialStepVO> steps) {
    return {name, Lobby, steps, {}, {TutorialConditions::NoClosableWindowsOpen}, false};
}

// Keeps the shop button locked until the block is over, as its steps light that button merely to
// talk about it.
const TutorialBlockVO FullLobbyBlock{"lobby", Lobby, FullLobbySteps, {ShopButton}};
const TutorialBlockVO LiteLobbyBlock{"lobby", Lobby, LiteLobbySteps};
const TutorialBlockVO FullDailyBlock = WhenLobbyIsClear("daily", DailySteps);
// Plays the same steps as the full variant, but with no condition and with automatic start, so it
// follows the short lobby block at once.
const TutorialBlockVO LiteDailyBlock{"daily", Lobby, DailySteps};
const TutorialBlockVO AchievementsBlock = WhenLobbyIsClear("achievements", AchievementsSteps);
const TutorialBlockVO ShopBlock = WhenLobbyIsClear("shop", ShopSteps);

}  // namespace

bool TutorialConditions::NoClosableWindowsOpen() {
    return !GetCurrentClosableWindowStackProxy(Facade::GetInstance())->HasSomeWindow();
}

// Both lists have the same four stages in the same order, so an index means the same stage in
// either. Keep them in step if one gets a new block.
TutorialConfig::Blocks TutorialConfig::Load(bool fullTutorial) {
    if (fullTutorial)
        return {&FullLobbyBlock, &FullDailyBlock, &AchievementsBlock, &ShopBlock};
    return {&LiteLobbyBlock, &LiteDailyBlock, &AchievementsBlock, &ShopBlock};
}

const TutorialBlockVO* TutorialConfig::GetBlock(const Blocks& blocks, int index) {
    // std::ssize is signed, so an int index is compared without turning a negative value into a
    // huge one.
    return index >= 0 && index < std::ssize(blocks) ? blocks[index] : nullptr;
}

// A null block gives a null step, so the result of GetBlock can be passed in unchecked. The
// address returned is the one by which a step is recognised, so don't copy the step and point to
// the copy.
const TutorialStepVO* TutorialConfig::GetStep(const TutorialBlockVO* block, int index) {
    return block && index >= 0 && index < std::ssize(block->steps) ? &block->steps[index] : nullptr;
}

}  // namespace moonvale
