#include "story/engine/RunnerCommands.h"

#include "backend/content/LoadedContentProxies.h"
#include "cloudsave/CloudSaveTopics.h"
#include "frame/common/StringExtensions.h"
#include "frame/common/Tolva.h"
#include "frame/hub/StoryBlocking.h"
#include "frame/persistence/FileTransaction.h"
#include "frame/windows/messages/CommonMessagePanel.h"
#include "platform/async/FrameLoop.h"
#include "platform/sdk/CrashReporter.h"
#include "story/economy/PremiumContentSaveDataProxy.h"
#include "story/engine/ChapterController.h"
#include "story/engine/ChapterProxies.h"
#include "story/engine/CmdParsers.h"
#include "story/engine/InkStoryProxy.h"
#include "story/engine/InkStoryStateProxy.h"

namespace moonvale {
namespace {

using State = InkStoryStateVO::State;

constexpr std::string_view Holds[] = {SomethingIsBlockingFurtherProgressProxy::Name, StoryEndedProxy::Name,
                                      ShopOpenedMetaProxy::Name, UserClosetIsOpenedMetaProxy::Name};

/// The lines at which the player stays for a while, and which are therefore worth a cloud save.
constexpr std::string_view SynchronizedCommands[] = {DialogueLineCmdData::CmdName, OpenClosetCmdDataVO::CmdName,
                                                     OpenFaceClosetCmdData::CmdName, OpenHairClosetCmdDataVO::CmdName,
                                                     ShowItemCmdDataVO::CmdName};

constexpr int MaxEmptyLines = 1000;

}  // namespace

const ChoicesCmdDataVO* FindOpenChoices(const Facade& facade) {
    const ChoicesCmdDataVO* published = GetInkStoryStateProxy(facade)->state().choices();
    return published && !GetInkStoryProxy(facade)->story().currentChoices().empty() ? published : nullptr;
}

void ValidateAndContinueStoryCommand::Execute(const Notification& notification) {
    if (!IsHeld() && !GetDelayedContinueProxy(facade)->isContinuePending())
        StepOnNextFrame(Body(notification).value_or(true));
}

bool ValidateAndContinueStoryCommand::IsHeld() const {
    return std::ranges::any_of(Holds, [this](std::string_view name) { return facade.HasProxy(name); });
}

Task<> ValidateAndContinueStoryCommand::StepOnNextFrame(bool forceContinue) {
    const auto delayed = GetDelayedContinueProxy(facade);
    delayed->SetContinuePending(true);
    co_await NextFrame();
    delayed->SetContinuePending(false);
    // What the rest of the frame opened, such as the player's closet at a second finger's tap, holds the step too.
    if (!IsHeld())
        SendNotification(ParseNextCmdAndContinue, forceContinue);
}

void ParseNextCmdAndContinueCommand::Execute(const Notification& notification) {
    const auto stateProxy = GetInkStoryStateProxy(facade);
    if (!GetChapterControllerMediator(facade)->IsChapterInitialized() ||
        stateProxy->state().currentState == State::StoryEnd)
        return;
    // The line before a set of choices may have lifted their block and asked for this step.
    if (hasFailed_ || FindOpenChoices(facade))
        return SetStoryIsBlockedBySomethingProxy(facade, hasFailed_ ? StoryErrorKey : ChoicesCmdDataVO::CmdName);

    const auto storyProxy = GetInkStoryProxy(facade);
    const ink::Story& story = storyProxy->story();
    if (!story.canContinue() && story.currentChoices().empty()) {
        stateProxy->UpdateState(State::StoryEnd);
        SetStoryIsBlockedBySomethingProxy(facade, StoryEnded.name);
        // The chapter's diamond and the book's move to the next chapter are kept together: never one twice.
        const FileTransaction end;
        return SendNotification(StoryEnded, true);
    }

    const auto line = ReadLine(Body(notification));
    if (!line)
        return;
    const auto data = ParseStoryLine(*line, story.currentTags());
    if (data) {
        stateProxy->UpdateStateWithDataAndSetStoryAsNotInteractable(State::Command, *data);
    } else {
        if (!line->empty())
            Tolva::LogError("Unknown command in line: " + *line);
        SendNotification(TryToContinueStory);
    }
    if (!story.currentChoices().empty())
        PublishChoices();

    if (data && std::ranges::count(SynchronizedCommands, data->cmdName()) > 0) {
        const std::string book = GetCurrentChapterManifestProxy(facade)->manifest().GetFullId();
        SendNotification(SynchronizeGameState, SynchronizationRequestConfig::NotImportant(book));
    }
}

std::optional<std::string> ParseNextCmdAndContinueCommand::ReadLine(bool forceContinue) {
    const auto proxy = GetInkStoryProxy(facade);
    const ink::Story& story = proxy->story();
    // The blank lines skipped on the way are part of the line: together they may hold the frame no longer than one line
    // may. This is the wall's clock, not the game's, which stands still within a frame.
    const auto deadline = std::chrono::steady_clock::now() + ink::Limits{}.timePerLine;
    try {
        // The current line is trimmed as a continued one is: it still ends in its line break, which would make an
        // empty line look like one to show and would stay on the names of items and backgrounds that are not trimmed.
        std::string line = forceContinue && story.canContinue() ? proxy->ContinueAndTrim(deadline)
                                                                : std::string(Trim(story.currentText()));
        for (int skipped = 0; line.empty() && story.canContinue(); ++skipped) {
            if (skipped == MaxEmptyLines)
                throw ink::Error("Endless loop: the story prints nothing but empty lines");
            line = proxy->ContinueAndTrim(deadline);
        }
        return line;
    } catch (const ink::Error& failure) {
        Fail(failure);
        return std::nullopt;
    }
}

void ParseNextCmdAndContinueCommand::PublishChoices() {
    std::vector<std::string> texts;
    for (const ink::Choice& choice : GetInkStoryProxy(facade)->story().currentChoices())
        texts.push_back(choice.text);

    ChoicesCmdDataVO choices;
    try {
        choices = ParseChoices(texts, [this](const std::string& id) {
            return GetPremiumContentSaveDataProxy(facade)->IsChoiceAlreadyBought(id);
        });
    } catch (const std::runtime_error& failure) {
        return Fail(failure);
    }
    GetInkStoryStateProxy(facade)->UpdateStateWithDataAndSetStoryAsNotInteractable(State::Choice, {std::move(choices)});
}

void ParseNextCmdAndContinueCommand::Fail(const std::exception& failure) {
    hasFailed_ = true;
    SetStoryIsBlockedBySomethingProxy(facade, StoryErrorKey);
    Tolva::LogError(failure.what());
    CrashReporter::LogException(failure);
    // The stage would stand still without a word; the way out keeps what was saved before the fault.
    if (const auto panel = GetCommonMessagePanelMediator.IfRegistered(facade))
        panel->ShowClosableLocalizedMessage(
            "#story_error", [panel] { panel->SetCloseButtonVisible(true); }, Guard([this] {
                SendNotification(SaveChapterProgress);
                SendNotification(UnloadStoryAndGoToLobby, false);
            }));
}

void RemoveCharacterMotionOrTypingProxyCommand::Execute(const Notification&) {
    if (GetStoryBlockedReasonOrNull(facade) == DialogueLineCmdData::CmdName)
        UnblockStoryProxy(facade);
}

}  // namespace moonvale
