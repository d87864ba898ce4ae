#pragma once

#include "frame/common/Version.h"
#include "frame/hub/Command.h"
#include "lobby/LobbyTopics.h"
#include "platform/async/Task.h"

namespace moonvale {

/// Turns a launched application into a loading lobby, unless the server or the version check stops it. It runs again
/// whenever the game restarts itself: after a language change and after a reload of the content.
class StartupCommand final : public Command<Startup> {
public:
    using Command::Command;

    void Execute(const Notification& notification) override { Run(Body(notification).value_or("")); }

private:
    Task<> Run(std::string pendingBook);
    Task<> Start(std::string pendingBook);
    Task<> HandleFailure(std::exception_ptr failure);

    void CacheEmbeddedBundlesOnce() const;
    Task<> InitializeBackendServicesIfNeededAsync() const;
    void StartTrackLoadingLocalizationBundles(const std::string& language) const;
    /// Whether start-up may go on.
    Task<bool> HandleServerMessageAndCheckError() const;
    Task<bool> IsSupportedVersion();
    void PrepareTutorial() const;
    void SendInitialEvents() const;

    std::optional<Version> requiredVersion_;
    Task<> localizationInitializationTask_;
    std::optional<Task<bool>> checkUserMessageTask_;
};

/// Starts the outside services, once in a process; a repeated start-up only gets their splash flags back.
class InitializeServicesCommand final : public Command<InitializeServices> {
public:
    using Command::Command;

    void Execute(const Notification&) override;

private:
    bool servicesInitialized_ = false;
};

}  // namespace moonvale
