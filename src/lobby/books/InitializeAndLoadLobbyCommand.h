#pragma once

#include "frame/hub/Command.h"
#include "lobby/LobbyTopics.h"
#include "platform/async/Task.h"
#include "platform/packages/AssetBundle.h"

namespace moonvale {

/// Builds the lobby: its windows, one record for each book with the player's place in it, and the row of covers.
/// Any failure ends in the connection-error window.
class InitializeAndLoadLobbyCommand final : public Command<InitializeAndLoadLobby> {
public:
    using Command::Command;

    void Execute(const Notification&) override;

private:
    Task<> FinishLobbyLoadingAfterDeviceIdIsSet();
    Task<> LoadLibrary();
    void LoadBooksToLobby(const AssetBundle& package) const;
    void UpdateBooksProgress() const;
    Task<> Synchronize();
    void CompleteBooksLoading() const;
    void CompleteLoading() const;
    void CommonExceptionHandler(const std::exception_ptr& failure) const;
};

}  // namespace moonvale
