#pragma once

#include "cloudsave/CloudSaveTopics.h"
#include "frame/hub/Command.h"

namespace moonvale {

/// After a state from the save service has replaced the files during play, reads again what the lobby holds of them,
/// and leaves a chapter that is open: its records in memory belong to the progress that was replaced, and would be
/// written over the new one.
class ReloadReplacedProgressCommand final : public Command<OnSaveStateChanged> {
public:
    using Command::Command;

    void Execute(const Notification&) override;
};

}  // namespace moonvale
