#pragma once

#include "frame/windows/widgets/ButtonPanel.h"

namespace moonvale {

/// The lobby's button to the achievements. Its badge counts those that are unseen or have a reward waiting.
class AchievementsButtonPanel final : public ButtonPanelWithCounter {
public:
    explicit AchievementsButtonPanel(Node node);

    void UpdateCounter() override;

private:
    static void OnAchievementsPressed();
};

class AchievementsButtonPanelMediator final : public ViewMediator<AchievementsButtonPanel> {
public:
    static constexpr std::string_view Name = "AchievementsButtonPanelMediator";
    static constexpr std::string_view Resource = "UIAchievementsButtonPanel";

    AchievementsButtonPanelMediator(Facade& facade, std::shared_ptr<AchievementsButtonPanel> panel);

    void PutOnTop() const { view->PutOnTop(); }
    void OnRemove() override;
};
inline constexpr Accessor<AchievementsButtonPanelMediator> GetAchievementsButtonPanelMediator;

}  // namespace moonvale
