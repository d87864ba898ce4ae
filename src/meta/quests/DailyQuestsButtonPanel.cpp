/*
 * Connects the lobby button to the quests: a press opens the quests window, and each update
 * notification recounts the badge from the proxy.
 */
#include "meta/quests/DailyQuestsButtonPanel.h"

#include "meta/quests/DailyQuestsProxy.h"
#include "meta/quests/DailyQuestsWindow.h"
#include "meta/tutorial/TutorialTopics.h"

namespace moonvale {

DailyQuestsButtonPanel::DailyQuestsButtonPanel(Node node) : ButtonPanelWithCounter(std::move(node)) {
    // The tutorial points at it by this name.
    button.SetName("DailyQuestsButton");
    Listen(button.clicked(), &OnPressed);
}

void DailyQuestsButtonPanel::OnPressed() { GetDailyQuestsWindowMediator(Facade::GetInstance())->Show(); }

// The count is read afresh from the proxy, so a missed or repeated notification can't make the
// badge drift.
void DailyQuestsButtonPanel::UpdateCounter() {
    SetCounterValue(GetDailyQuestsProxy(Facade::GetInstance())->NewQuestsCount());
}

DailyQuestsButtonPanelMediator::DailyQuestsButtonPanelMediator(Facade& facade,
                                                               std::shared_ptr<DailyQuestsButtonPanel> panel)
    : ViewMediator(facade, Name, std::move(panel)) {
    Observe(DailyQuestsEventsUpdated, [this] { view->UpdateCounter(); });
    SendNotification(RegisterHint, view->button, Name);
}

void DailyQuestsButtonPanelMediator::OnRemove() {
    // Withdraws the hint that the constructor registered for the button, before the base class
    // does its own removal.
    SendNotification(RemoveHint, mediatorName());
    ViewMediator::OnRemove();
}

}  // namespace moonvale
