#pragma once

#include "cloudsave/SaveServiceRecords.h"

namespace moonvale {

enum class ConflictResolutionResult {
    /// Keep the device's state.
    Local,
    /// Take the service's state.
    Server,
    ResolutionNotAvailable,
    /// Both hold the same progress.
    UpToDate,
};

/// Decides between two states where that needs no question to the player.
ConflictResolutionResult TryToResolveStateConflict(const OrvRestLongUserState& local,
                                                   const OrvRestLongUserState& server);

}  // namespace moonvale
