#pragma once

#include "frame/hub/Command.h"
#include "story/economy/PlayerMonetaryDataProxy.h"

namespace moonvale {

inline constexpr Topic<> CheckIfKeysRestored{"CheckIfKeysRestored"};

/// Starts the countdown to the next key as soon as the player is below the free allowance.
class LaunchKeysRestorationProcessCommand final : public Command<KeysQuanityChanged> {
public:
    using Command::Command;
    void Execute(const Notification&) override;
};

/// Hands out the keys that are due and tells the save service.
class CheckIfKeysRestoredCommand final : public Command<CheckIfKeysRestored> {
public:
    using Command::Command;
    void Execute(const Notification&) override;
};

}  // namespace moonvale
