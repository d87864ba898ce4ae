#pragma once

#include <any>
#include <string>

#include "frame/hub/Notification.h"

namespace moonvale {

/// The body of these is a window mediator's name.
inline constexpr Topic<std::string> OpenWindow{"Open"};
inline constexpr Topic<std::string> RemoveWindow{"Remove"};
inline constexpr Topic<std::string> RemoveHint{"RemoveHint"};
inline constexpr Topic<std::string> OnWindowOpened{"OnWindowOpened"};
inline constexpr Topic<std::string> OnWindowClosed{"OnWindowClosed"};
/// The type string is the mediator's name; the body is handed to its `Open`.
inline constexpr Topic<std::any> OpenWithData{"OpenWithData"};

inline constexpr Topic<> ClosableWindowStackChanged{"ClosableWindowStackChanged"};
/// The back action: a tap beside a window, the back key, the top menu's back button.
inline constexpr Topic<> BackAreaPressed{"BackAreaPressed"};

}  // namespace moonvale
