#pragma once

#include "backend/content/Assets.h"
#include "frame/hub/Notification.h"

namespace moonvale {

/// Sent for every dialogue line, before anything moves.
inline constexpr Topic<CharacterType> NewCharacterIsOnStage{"NewCharacterIsOnStage"};
/// Choices that had to wait for their line are shown now.
inline constexpr Topic<> DisplayingChoices{"DisplayingChoices"};
/// A tap on the stage itself; true when it lies in the top or bottom tenth of the screen.
inline constexpr Topic<bool> OnActuallyTappedOnScreen{"OnActuallyTappedOnScreen"};
inline constexpr Topic<> ClosetButtonPressed{"ClosetButtonPressed"};

}  // namespace moonvale
