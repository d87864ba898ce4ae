#pragma once

#include "frame/windows/widgets/ButtonPanel.h"

// The buttons around the stage, which slide away while the player reads.
namespace moonvale {

using StoryTopMenuPanel = StoryButtonPanel;

/// The home button.
class StoryTopMenuPanelMediator final : public ViewMediator<StoryTopMenuPanel> {
public:
    static constexpr std::string_view Name = "StoryTopMenuPanelMediator";
    static constexpr std::string_view Resource = "UIStoryTopMenu";

    StoryTopMenuPanelMediator(Facade& facade, std::shared_ptr<StoryTopMenuPanel> panel);

    void PutOnTop() const { view->PutOnTop(); }
    void OnHomeButtonPressed();
};
inline constexpr Accessor<StoryTopMenuPanelMediator> GetStoryTopMenuPanelMediator;

class CallAndClosetButtonsPanel final : public ButtonPanel {
public:
    using ButtonPanel::ButtonPanel;

    /// Only slides: whatever the closet button's state, the panel and its buttons stay switched on.
    void SetPanelActive(bool isActive, bool shouldTween) override { Slide(isActive, shouldTween); }

    void ShowGalleryFilled(bool hasSeenCard) const;

    const Button closetButton = Find<Button>("closet");
    const Button galleryButton = Find<Button>("gallery");
};

/// The buttons of the player's closet and of the book's cards.
class CallAndClosetButtonsPanelMedator final : public ViewMediator<CallAndClosetButtonsPanel> {
public:
    static constexpr std::string_view Name = "CallAndClosetButtonsPanelMedator";
    static constexpr std::string_view Resource = "UICallAndClosetButtonsPanel";

    CallAndClosetButtonsPanelMedator(Facade& facade, std::shared_ptr<CallAndClosetButtonsPanel> panel);

    void SetActive(bool isActive, bool shouldTween);
    void SetClosetButtonInteractable(bool isInteractable) const { view->closetButton.SetInteractable(isInteractable); }

private:
    void UpdateGalleryButton() const;
    void OnGalleryButtonPressed();
};
inline constexpr Accessor<CallAndClosetButtonsPanelMedator> GetCallAndClosetButtonsPanelMedator;

using StoryMenuHidingPanel = UIWindow;

/// Hides the menus when the player reads on or leaves them alone, and brings them back on a tap at the screen's edge
/// or when the player seems to be at a loss.
class StoryMenuHidingMediator final : public ViewMediator<StoryMenuHidingPanel> {
public:
    static constexpr std::string_view Name = "StoryMenuHidingMediator";
    static constexpr std::string_view Resource = "UIStoryMenuHidingPanel";

    enum class PanelState { NotInitialized, Visible, NotVisible, PerpetuallyVisible };

    StoryMenuHidingMediator(Facade& facade, std::shared_ptr<StoryMenuHidingPanel> panel);

    void SetAllActive(PanelState state);
    void SetAllInactive();
    void SetAllInactiveInstant();
    void HideAllImmediatelyAfterLoading();
    /// As the chapter ends, slides the menus away for good, all but the home button: the player may leave during the
    /// gift box, and the chapter counts as finished all the same.
    void KeepOnlyTheHomeButton();

private:
    void HandleTick();
    void HandleTap(bool isOnEdge);
    void SetPanelsActive(bool isActive, bool shouldTween);

    int timerSeconds_ = 0;
    PanelState state_ = PanelState::NotInitialized;
};
inline constexpr Accessor<StoryMenuHidingMediator> GetStoryMenuHidingMediator;

}  // namespace moonvale
