#pragma once

#include "frame/hub/Command.h"
#include "lobby/LobbyTopics.h"

namespace moonvale {

/// Ends the loading whenever all six splash flags are set. The return from a chapter relies on that happening again.
class OnSplashLoadingProgressChangedCommand final : public Command<LoadingProgressChanged> {
public:
    using Command::Command;
    void Execute(const Notification&) override;
};

/// Takes the splash away and opens what comes next: a new player's first book, a pending book, or the lobby.
class OnLobbyLoadingCompletedCommand final : public Command<OnLobbyLoadingCompleted> {
public:
    using Command::Command;
    void Execute(const Notification&) override;

private:
    bool TryStartFirstBook() const;
    void StartPendingBook(const std::string& fullBookId) const;
    void NormalStart() const;
    bool TryOpenPendingPreview() const;
    void ShowChangeLanguageMessageIfNeeded() const;
};

}  // namespace moonvale
