#pragma once

#include "frame/hub/Command.h"
#include "lobby/LobbyTopics.h"
#include "platform/async/Task.h"

namespace moonvale {

/// Drops the old language's packages, stores the player's choice, and runs start-up again behind the splash.
class ChangeLanguageAndReloadLobbyCommand final : public Command<LocalizationLanguageChangedEvent> {
public:
    using Command::Command;
    void Execute(const Notification& notification) override { Run(Body(notification)); }

private:
    Task<> Run(std::string newLanguage) const;
};

}  // namespace moonvale
