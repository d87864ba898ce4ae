#pragma once

#include "frame/hub/AppTopics.h"
#include "frame/hub/Command.h"
#include "frame/windows/WindowTopics.h"
#include "lobby/LobbyTopics.h"
#include "platform/async/Task.h"

namespace moonvale {

class CloseApplicationCommand final : public Command<CloseApplication> {
public:
    using Command::Command;
    void Execute(const Notification&) override;
};

/// Saves the running chapter when the player leaves the game, which may be for good.
class OnApplicationFocusChangedCommand final : public Command<OnApplicationFocusChanged> {
public:
    using Command::Command;
    void Execute(const Notification& notification) override;
};

/// Keeps the top menu's back control, and its place among the windows, in step with the closable stack.
class ShowOrHideBackButtonBasedOnWindowStackCommand final : public Command<ClosableWindowStackChanged> {
public:
    using Command::Command;
    void Execute(const Notification&) override;
};

/// Starts the tick: "OneSecondHasPassed" on the first frame after each full second of real time.
class TickerCommand final : public Command<InitializeCoroutineTicker> {
public:
    using Command::Command;
    void Execute(const Notification&) override;

private:
    Routine Tick() const;
};

class RegisterOneSecondPassedCallbackCommand final : public Command<RegisterOneSecondPassedCallback> {
public:
    using Command::Command;
    void Execute(const Notification&) override;
};

/// What the game itself does on every tick.
class OneSecondHasPassedMacroCommand final : public Command<OneSecondHasPassed, MacroCommand> {
public:
    explicit OneSecondHasPassedMacroCommand(Facade& facade);
};

}  // namespace moonvale
