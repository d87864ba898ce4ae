#pragma once

#include "frame/hub/Command.h"
#include "lobby/LobbyTopics.h"

namespace moonvale {

/// Puts the previewed book back to its first chapter. What the player bought stays theirs.
class ResetBookCommand final : public Command<OnBookResetPressed> {
public:
    using Command::Command;
    void Execute(const Notification&) override;
};

/// Puts the previewed chapter back to its start, with the story's variables as they were then.
class ResetChapterCommand final : public Command<OnChapterResetPressed> {
public:
    using Command::Command;
    void Execute(const Notification&) override;
};

}  // namespace moonvale
