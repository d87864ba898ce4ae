#pragma once

#include "story/engine/StoryCommand.h"
#include "story/engine/StoryTopics.h"
#include "story/stage/StageTopics.h"

// What each line of a script does on the stage.
namespace moonvale {

/// Lets the speaker leave and fades to a background, unless it is shown already; then calls `onComplete`.
void FadeStageTo(Facade& facade, const std::string& backgroundName, std::function<void()> onComplete);

/// Shows a line. The story stays blocked until it is typed out, and then waits for a tap.
class DisplayDialogueLineCommand final : public StoryCommand<DialogueLineCmdData> {
public:
    using StoryCommand::StoryCommand;

private:
    void Run(const DialogueLineCmdData& data) override;
};

class FadeToBgCommand final : public StoryCommand<FadeToBgCmdDataVO> {
public:
    using StoryCommand::StoryCommand;

private:
    void Run(const FadeToBgCmdDataVO& data) override;
};

class PanToBgCommand final : public StoryCommand<PanToBgCmdDataVO> {
public:
    using StoryCommand::StoryCommand;

private:
    void Run(const PanToBgCmdDataVO& data) override;
};

class PlayMusicCommand final : public StoryCommand<PlayMusicCmdDataVO> {
public:
    using StoryCommand::StoryCommand;

private:
    void Run(const PlayMusicCmdDataVO& data) override;
};

/// Shows an item until the player has dismissed it.
class DisplayShowItemPanelCommand final : public StoryCommand<ShowItemCmdDataVO> {
public:
    using StoryCommand::StoryCommand;

private:
    void Run(const ShowItemCmdDataVO& data) override;
};

/// Opens the card window, which moves the story on when it closes.
class ShowCardCommand final : public StoryCommand<ShowCardCmdDataVO> {
public:
    using StoryCommand::StoryCommand;

private:
    void Run(const ShowCardCmdDataVO& data) override;
};

/// Grants a reward, once for each book however often the chapter is played.
class RandomRewardCommand final : public StoryCommand<RandomRewardCmdDataVO> {
public:
    using StoryCommand::StoryCommand;

private:
    void Run(const RandomRewardCmdDataVO& data) override;
};

/// Opens the picture-choice window for the choices that follow its line.
class StartChooseItemCommand final : public StoryCommand<StartChooseItemCmdDataVO> {
public:
    using StoryCommand::StoryCommand;

private:
    void Run(const StartChooseItemCmdDataVO& data) override;
};

/// Arms the countdown for the next choices.
class PrepareTimerCommand final : public StoryCommand<TimerStartCmdDataVO> {
public:
    using StoryCommand::StoryCommand;

private:
    void Run(const TimerStartCmdDataVO& data) override;
};

class BreadcrumbCommand final : public StoryCommand<BreadcrumbCmdDataVO> {
public:
    using StoryCommand::StoryCommand;

private:
    void Run(const BreadcrumbCmdDataVO& data) override;
};

class AchievementCommand final : public StoryCommand<AchievementCmdDataVO> {
public:
    using StoryCommand::StoryCommand;

private:
    void Run(const AchievementCmdDataVO& data) override;
};

class FeedbackCommand final : public StoryCommand<FeedbackCmdDataVO> {
public:
    using StoryCommand::StoryCommand;

private:
    void Run(const FeedbackCmdDataVO& data) override;
};

/// Shows a message and the aura until the next choice is taken.
class FeedbackImportantChoiceCommand final : public StoryCommand<FeedbackImportantChoiceCmdDataVO> {
public:
    using StoryCommand::StoryCommand;

private:
    void Run(const FeedbackImportantChoiceCmdDataVO& data) override;
};

class StatCommand final : public StoryCommand<StatCmdDataVO> {
public:
    using StoryCommand::StoryCommand;

private:
    void Run(const StatCmdDataVO& data) override;
};

/// Nudges the camera towards the speaker.
class SmallPanBgCommand final : public Command<NewCharacterIsOnStage> {
public:
    using Command::Command;

    void Execute(const Notification& notification) override;
};

class ContinueStoryAfterItemIsShownCommand final : public Command<ShowItemCompleted> {
public:
    using Command::Command;

    void Execute(const Notification& notification) override;
};

}  // namespace moonvale
