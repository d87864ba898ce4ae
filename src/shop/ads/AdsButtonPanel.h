#pragma once

#include "frame/windows/widgets/ButtonPanel.h"

namespace moonvale {

/// The button to the daily videos, in the lobby and on the story screen. It is grey when none is left.
class AdsButtonPanel final : public ButtonPanel {
public:
    /// Seconds of game time between two looks for a new day.
    static constexpr double IntervalForCheckRewardedVideoAvailable = 30;

    enum class Place { Lobby, Story };

    using ButtonPanel::ButtonPanel;

    /// The foot of the story screen belongs to the choices, so there the button stands at the right edge.
    void SetPlace(Place place) const { node.Set("inStory", place == Place::Story); }
    void SetActive(bool isActive, bool shouldTween);
    void SetButtonState(bool isNormal);

    Signal<> recheckDue;

private:
    void OnEnable() override { ScheduleRecheck(); }
    void ScheduleRecheck();
    Routine Recheck() const;

    bool isNormal_ = true;
};

class AdsButtonPanelMediator final : public ViewMediator<AdsButtonPanel> {
public:
    static constexpr std::string_view Name = "AdsButtonPanelMediator";
    static constexpr std::string_view Resource = "UIAdsButtonPanel";

    AdsButtonPanelMediator(Facade& facade, std::shared_ptr<AdsButtonPanel> panel);

    void CheckButtonState() const;
    void SetButtonState(bool isNormal) const { view->SetButtonState(isNormal); }
    void PutOnTop() const { view->PutOnTop(); }
};
inline constexpr Accessor<AdsButtonPanelMediator> GetAdsButtonPanelMediator;

}  // namespace moonvale
