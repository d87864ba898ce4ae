/*
 * Pairs the button's view with a mediator that keeps its counter current and registers it for a
 * hint while the mediator is in place.
 */
#pragma once

#include "frame/windows/widgets/ButtonPanel.h"

namespace moonvale {

/// The lobby's button to the daily quests. Its badge counts the new ones.
class DailyQuestsButtonPanel final : public ButtonPanelWithCounter {
public:
    explicit DailyQuestsButtonPanel(Node node);

    void UpdateCounter() override;

private:
    // Static because it needs nothing from the panel: it reaches the window's mediator through the
    // global facade.
    static void OnPressed();
};

class DailyQuestsButtonPanelMediator final : public ViewMediator<DailyQuestsButtonPanel> {
public:
    static constexpr std::string_view Name = "DailyQuestsButtonPanelMediator";
    static constexpr std::string_view Resource = "UIDailyQuestsButtonPanel";

    DailyQuestsButtonPanelMediator(Facade& facade, std::shared_ptr<DailyQuestsButtonPanel> panel);

    void PutOnTop() const { view->PutOnTop(); }
    void OnRemove() override;
};
inline constexpr Accessor<DailyQuestsButtonPanelMediator> GetDailyQuestsButtonPanelMediator;

}  // namespace moonvale
