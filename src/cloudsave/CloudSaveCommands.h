#pragma once

#include <stdexcept>

#include "cloudsave/CloudSaveTopics.h"
#include "cloudsave/ServerProfileHelperProxy.h"
#include "frame/hub/Command.h"

namespace moonvale {

class SynchronizeGameStateCommand final : public Command<SynchronizeGameState> {
public:
    using Command::Command;

    void Execute(const Notification& notification) override {
        const SynchronizationRequestConfig& request = Body(notification);
        GetServerProfileHelperProxy(facade)->SendPartitalGameState(request.important, request.bookIdToSynchronize);
    }
};

/// A step of the one-second tick, which sends what has waited long enough.
class NotifyServerProfileHelperCommand final : public SimpleCommand {
public:
    using SimpleCommand::SimpleCommand;

    /// Run only by the one-second tick, never for a notification of its own.
    std::string_view executeOnNotification() const override {
        throw std::logic_error("NotifyServerProfileHelperCommand is run by the one-second tick only");
    }
    void Execute(const Notification&) override { GetServerProfileHelperProxy(facade)->OnOneSecondHasPassed(); }
};

}  // namespace moonvale
