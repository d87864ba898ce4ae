#pragma once

#include "frame/hub/Notification.h"
#include "meta/tutorial/TutorialConfig.h"

namespace moonvale {

/// From the step engine to the overlay, one for each kind of step.
inline constexpr Topic<const TutorialStepVO*> ShowHints{"ShowHints"};
inline constexpr Topic<const TutorialStepVO*> ShowAdvisor{"ShowAdvisor"};
inline constexpr Topic<const TutorialStepVO*> GestureAnimation{"GestureAnimation"};
inline constexpr Topic<> HideTutorialUI{"HideTutorialUI"};

/// The overlay's answer; null stands for whichever step is running. The next step arrives before the sending returns.
inline constexpr Topic<const TutorialStepVO*> OnTutorialStepFinished{"OnTutorialStepFinished"};

}  // namespace moonvale
