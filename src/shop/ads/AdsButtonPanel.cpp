/*
 * Keeps the button to the daily videos up to date. While it is grey, a timer emits recheckDue, the
 * mediator asks AdsWindowMediator what remains, and SetButtonState starts the next wait.
 */
#include "shop/ads/AdsButtonPanel.h"

#include "platform/async/FrameLoop.h"
#include "shop/ads/AdsWindow.h"

namespace moonvale {

void AdsButtonPanel::SetActive(bool isActive, bool shouldTween) {
    SetPanelActive(isActive, shouldTween);
    if (!isActive)
        StopAllRoutines();
}

void AdsButtonPanel::SetButtonState(bool isNormal) {
    isNormal_ = isNormal;
    button.SetInteractable(isNormal);
    ScheduleRecheck();
}

// Stopping first leaves one timer at most. A normal button needs none, and a hidden panel gets its
// timer from OnEnable once it shows.
void AdsButtonPanel::ScheduleRecheck() {
    StopAllRoutines();
    if (!isNormal_ && node.activeInHierarchy())
        StartRoutine(Recheck());
}

Routine AdsButtonPanel::Recheck() const {
    co_await Delay(IntervalForCheckRewardedVideoAvailable);
    recheckDue.Emit();
}

AdsButtonPanelMediator::AdsButtonPanelMediator(Facade& facade, std::shared_ptr<AdsButtonPanel> panel)
    : ViewMediator(facade, Name, std::move(panel)) {
    Listen(view->button.clicked(), [&facade] { GetAdsWindowMediator(facade)->Show(); });
    Listen(view->recheckDue, [this] { CheckButtonState(); });
}

void AdsButtonPanelMediator::CheckButtonState() const {
    SetButtonState(GetAdsWindowMediator(facade)->GetRemaining() > 0);
}

}  // namespace moonvale
