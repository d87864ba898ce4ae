#pragma once

#include "frame/hub/Command.h"
#include "lobby/LobbyTopics.h"
#include "platform/device/DateTime.h"

namespace moonvale {

/// Rewrites the dates that an earlier version of the game stamped with the device's clock.
class MigrateToServerTimeCommand : public Command<MigrateToServerTime> {
public:
    using Command::Command;

    void Execute(const Notification&) override;

    /// No result lies after the server's now; dates from a clock that ran behind stay as they are.
    static DateTime GetTimeAfterMigration(DateTime oldTimeUtc, DateTime serverTimeUtc, DateTime deviceTimeUtc);

protected:
    virtual DateTime GetDeviceTimeUtc() const;
};

/// A step of the start-up: migrates once, and not at all on a first launch.
void MigrateToServerTimeIfNeeded(Facade& facade);

}  // namespace moonvale
