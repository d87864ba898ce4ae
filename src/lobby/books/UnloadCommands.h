#pragma once

#include "frame/hub/Command.h"
#include "lobby/LobbyTopics.h"

namespace moonvale {

/// Destroys the lobby's own windows. The books' records stay: the chapter looks its book up in them.
class UnloadLobbyCommand final : public Command<UnloadLobby> {
public:
    using Command::Command;
    void Execute(const Notification&) override;
};

/// Takes away everything that loading a chapter registered, however far that got.
class UnloadStoryCommand final : public Command<UnloadStory> {
public:
    using Command::Command;
    void Execute(const Notification&) override;

private:
    void RemoveStoryMediators() const;
    void RemoveStoryProxies() const;
};

}  // namespace moonvale
