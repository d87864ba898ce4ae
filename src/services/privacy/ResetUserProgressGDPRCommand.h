#pragma once

#include "frame/hub/Command.h"
#include "platform/async/Task.h"

namespace moonvale {

inline constexpr Topic<> ResetUserProgressGDPR{"ResetUserProgressGDPR"};

/// Deletes the player's data here and on the save service, says how that went, and closes the game: what is still in
/// memory must not be played on with.
class ResetUserProgressGDPRCommand final : public Command<ResetUserProgressGDPR> {
public:
    using Command::Command;

    void Execute(const Notification&) override { Reset(); }

private:
    Task<> Reset();
    Task<bool> DeleteOnService();
    static bool DeleteOnDevice();
};

}  // namespace moonvale
