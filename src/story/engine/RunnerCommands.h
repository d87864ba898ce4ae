#pragma once

#include "frame/hub/Command.h"
#include "platform/async/Task.h"
#include "story/engine/CmdData.h"
#include "story/engine/StoryTopics.h"

// The chapter runner. Whatever it publishes blocks the story until the command that answers has done its work.
namespace moonvale {

/// Lets the story take one step on the next frame, unless something holds it.
class ValidateAndContinueStoryCommand final : public Command<TryToContinueStory> {
public:
    using Command::Command;

    void Execute(const Notification& notification) override;

private:
    bool IsHeld() const;
    Task<> StepOnNextFrame(bool forceContinue);
};

/// One step: reads a line, publishes its record and the choices that follow it, or finds the story's end.
class ParseNextCmdAndContinueCommand final : public Command<ParseNextCmdAndContinue> {
public:
    /// Holds a story whose script has failed. The player can still leave, and resumes before the fault.
    static constexpr std::string_view StoryErrorKey = "StoryError";

    using Command::Command;

    void Execute(const Notification& notification) override;

private:
    std::optional<std::string> ReadLine(bool forceContinue);
    void PublishChoices();
    void Fail(const std::exception& failure);

    bool hasFailed_ = false;
};

/// A line that has been typed out no longer holds the story; the player's next tap moves it on.
class RemoveCharacterMotionOrTypingProxyCommand final : public Command<TypingOrMotionEnded> {
public:
    using Command::Command;

    void Execute(const Notification&) override;
};

/// The choices that are published and not taken yet; null at any other time.
const ChoicesCmdDataVO* FindOpenChoices(const Facade& facade);

}  // namespace moonvale
