#pragma once

#include "story/engine/StoryCommand.h"
#include "story/engine/StoryTopics.h"

namespace moonvale {

/// Lets the player edit a story variable in the name input.
class OpenNameInputWindowCommand final : public StoryCommand<EnterNameCmdDataVO> {
public:
    using StoryCommand::StoryCommand;

private:
    void Run(const EnterNameCmdDataVO& data) override;
};

/// Puts the typed name into the story and the player's record, closes the window and goes on.
class ApplyInputFieldReturnValueCommand final : public Command<InputCompleted> {
public:
    using Command::Command;

    void Execute(const Notification& notification) override;
};

}  // namespace moonvale
