#pragma once

#include "frame/hub/Command.h"
#include "lobby/LobbyTopics.h"
#include "platform/async/Task.h"

namespace moonvale {

/// Shows the connection-error window, whose button reloads the lobby.
class OnErrorLoadingLobbyCommand final : public Command<OnErrorLoadingLobby> {
public:
    using Command::Command;
    void Execute(const Notification&) override;
};

/// Shows the connection-error window, whose button tries the chapter again.
class OnErrorLoadingBookCommand final : public Command<OnErrorLoadingBook> {
public:
    using Command::Command;
    void Execute(const Notification&) override;
};

/// Throws the cached content away and runs start-up again.
class ReloadBundlesAndOpenLobbyCommand final : public Command<ReloadBundlesAndOpenLobby> {
public:
    using Command::Command;
    void Execute(const Notification&) override { Run(); }

private:
    Task<> Run() const;
};

/// Throws the cached content away, runs start-up again and opens the same chapter, without advertising or a second
/// key; without a chapter, reloads the lobby.
class ReloadBundlesAndOpenCurrentChapterCommand final : public Command<ReloadBundlesAndOpenCurrentChapter> {
public:
    using Command::Command;
    void Execute(const Notification&) override { Run(); }

private:
    Task<> Run() const;
};

/// The reload of the settings window: start-up runs again and returns to the chapter that was open.
class ClearBundlesCacheAndReloadLobbyCommand final : public Command<ClearBundlesCacheAndReloadLobby> {
public:
    using Command::Command;
    void Execute(const Notification&) override { Run(); }

private:
    Task<> Run() const;
    Task<> LeaveChapter(std::string fullBookId) const;
};

}  // namespace moonvale
