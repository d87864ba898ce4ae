#pragma once

#include "frame/hub/Notification.h"

namespace moonvale {

inline constexpr Topic<> AppLaunch{"AppLaunch"};
inline constexpr Topic<> CloseApplication{"CloseApplication"};
/// Whether the application has the focus.
inline constexpr Topic<bool> OnApplicationFocusChanged{"OnApplicationFocusChanged"};
/// Whether the application is paused.
inline constexpr Topic<bool> OnApplicationPauseStatusChanged{"OnApplicationPauseStatusChanged"};

inline constexpr Topic<> InitializeCoroutineTicker{"InitializeCoroutineTicker"};
inline constexpr Topic<> RegisterOneSecondPassedCallback{"RegisterOneSecondPassedCallback"};
/// The tick behind every countdown, in real time.
inline constexpr Topic<> OneSecondHasPassed{"OneSecondHasPassed"};

}  // namespace moonvale
