#pragma once

#include "frame/hub/Notification.h"
#include "platform/scene/Node.h"

namespace moonvale {

/// Whether the lobby itself has opened, rather than a book's preview.
inline constexpr Topic<bool> InitializeTutorial{"Initialize"};
/// Something a tutorial step may point at. The type string is its owner's registration name.
inline constexpr Topic<Node> RegisterHint{"RegisterHint"};

}  // namespace moonvale
