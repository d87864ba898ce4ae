/*
 * Opens the achievements window from its button and keeps the button's badge current. The mediator
 * turns each achievement notification into a recount, and the panel counts afresh from the proxy's
 * records, so no running total has to be kept in step.
 */
#include "meta/achievements/AchievementsButtonPanel.h"

#include "meta/achievements/AchievementsProxy.h"
#include "meta/achievements/AchievementsWindow.h"
#include "meta/tutorial/TutorialTopics.h"

namespace moonvale {

AchievementsButtonPanel::AchievementsButtonPanel(Node node) : ButtonPanelWithCounter(std::move(node)) {
    // The tutorial points at it by this name.
    button.SetName("AchievementsButton");
    Listen(button.clicked(), &OnAchievementsPressed);
}

void AchievementsButtonPanel::OnAchievementsPressed() {
    GetAchievementsWindowMediator(Facade::GetInstance())->Show("button");
}

void AchievementsButtonPanel::UpdateCounter() {
    const auto achievements = GetAchievementsProxy(Facade::GetInstance());
    // The count goes by the table and not by the saved records, so a saved type that has no row
    // adds nothing to the badge.
    SetCounterValue(static_cast<int>(std::ranges::count_if(AchievementTypes::config(), [&](const auto& row) {
        return achievements->GetGlobalAchievement(row.type).CountsAsNew();
    })));
}

AchievementsButtonPanelMediator::AchievementsButtonPanelMediator(Facade& facade,
                                                                 std::shared_ptr<AchievementsButtonPanel> panel)
    : ViewMediator(facade, Name, std::move(panel)) {
    const auto updateCounter = [this] { view->UpdateCounter(); };
    Observe(AchievementEvents::LevelIncreased, updateCounter);
    Observe(AchievementEvents::RewardClaimed, updateCounter);
    Observe(AchievementEvents::MarkedSeen, updateCounter);
    SendNotification(RegisterHint, view->button, Name);
}

// Takes back the hint that the constructor registered, before the base class does its own part of
// the removal.
void AchievementsButtonPanelMediator::OnRemove() {
    SendNotification(RemoveHint, mediatorName());
    ViewMediator::OnRemove();
}

}  // namespace moonvale
