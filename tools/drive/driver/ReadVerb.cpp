/*
 * Reads the story as a player would: wait for a line to finish, tap, and wait for the next. `Look`
 * sorts what is on screen into three stages, and `ReadStory` polls it through the driver's frames.
 * The reading ends at the wanted line or at something a tap on the stage cannot answer; a story
 * that stalls ends it with an exception.
 */
#include "driver/ReadVerb.h"

#include "driver/Driver.h"
#include "driver/Screen.h"
#include "frame/common/CollectionExtensions.h"
#include "frame/hub/StoryBlocking.h"
#include "platform/scene/Scene.h"
#include "story/engine/ChapterProxies.h"
#include "story/engine/InkStoryStateProxy.h"

namespace moonvale {
namespace {

// Seconds for one wait, not for the whole reading: the count starts anew after each tap.
constexpr double Timeout = 120;
/// How long a window may cover the stage before it counts as waiting for the player.
constexpr double CoverPatience = 2;
/// Between the two rows of buttons along the screen's edges.
constexpr Vec2 TapPoint{0, 100};

/// What holds the story until the player deals with it.
constexpr std::array WindowKeys{
    EnterNameCmdDataVO::CmdName,    ShowItemCmdDataVO::CmdName,
    ShowCardCmdDataVO::CmdName,     AudioCallCmdDataVO::CmdName,
    OpenClosetCmdDataVO::CmdName,   OpenHairClosetCmdDataVO::CmdName,
    OpenFaceClosetCmdData::CmdName, OpenClosetAllAvailableCmdDataVO::CmdName,
};

enum class Stage { Busy, LineFinished, WaitsForSomethingElse };

Stage Look() {
    const Facade& facade = Facade::GetInstance();
    const auto story = GetInkStoryStateProxy.IfRegistered(facade);
    const auto step = GetDelayedContinueProxy.IfRegistered(facade);
    if (!story || !step || step->isContinuePending() || !screen::FindVisible("UIStory"))
        return Stage::Busy;
    if (story->state().currentState == InkStoryStateVO::State::StoryEnd)
        return Stage::WaitsForSomethingElse;

    // A reason that is neither choices nor in `WindowKeys` is expected to pass by itself, so it
    // counts as busy. One that never passes ends in "the story does not move".
    const auto blockedBy = GetStoryBlockedReasonOrNull(facade);
    if (!blockedBy)
        return screen::FindVisible("UIStory/message") ? Stage::LineFinished : Stage::Busy;
    if (*blockedBy != ChoicesCmdDataVO::CmdName)
        return Contains(WindowKeys, *blockedBy) ? Stage::WaitsForSomethingElse : Stage::Busy;
    // Choices count only once they are fully opaque and take taps, so the reading does not end
    // while they are still fading in.
    for (const auto* name : {"UIStory/choice1", "UIChoseItemWindow/choice1"})
        if (const Node choice = screen::FindVisible(name); choice && choice.alpha() == 1 && choice.blocksTaps())
            return Stage::WaitsForSomethingElse;
    return Stage::Busy;
}

// The first test keeps a tap that hits nothing from matching a tap zone that is not visible.
bool CanTapStage() {
    const Node reached = Scene::Raycast(TapPoint);
    return reached && reached == screen::FindVisible("UIStory/tapZone");
}

}  // namespace

void ReadStory(Driver& driver, const std::string& untilText) {
    while (driver.WaitFor([] { return Look() != Stage::Busy; }, Timeout)) {
        // The text is compared before anything else, so a wanted line is still found when choices
        // already wait beneath it.
        const Node line = screen::FindVisible("UIStory/message");
        if (!untilText.empty() && line && screen::TextOf(line).find(untilText) != std::string::npos)
            return;
        if (Look() == Stage::WaitsForSomethingElse || !driver.WaitFor(CanTapStage, CoverPatience)) {
            if (!untilText.empty())
                throw std::runtime_error("something else waits for the player first");
            return;
        }
        driver.Tap(TapPoint);
        // The tap must have moved the story on by now. Without this check a dead stage would be
        // tapped forever, as the loop's wait would succeed at once each time.
        if (Look() == Stage::LineFinished)
            throw std::runtime_error("the story does not answer a tap");
    }
    throw std::runtime_error("the story does not move");
}

}  // namespace moonvale
