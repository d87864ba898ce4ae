/*
 * Connects the buttons around the stage to notifications, and slides their panels in and out as
 * the player taps or stays idle. `StoryMenuHidingMediator` keeps the state and moves the other
 * panels through their mediators. `ChapterInitialized` shows the menus and starts the cycle; from
 * then on, one-second ticks and taps on the stage switch between shown and hidden. In the state
 * `NotInitialized`, neither ticks nor taps move anything.
 */
#include "story/stage/StoryMenus.h"

#include "backend/content/LoadedContentProxies.h"
#include "frame/hub/AppTopics.h"
#include "lobby/menus/SettingsWindow.h"
#include "meta/cards/CardProxies.h"
#include "meta/cards/CardTopics.h"
#include "shop/ads/AdsButtonPanel.h"
#include "shop/offers/SaleWindows.h"
#include "story/closet/PlayerOverallDataProxy.h"
#include "story/engine/InkStoryStateProxy.h"
#include "story/engine/StoryTopics.h"
#include "story/stage/StageTopics.h"

namespace moonvale {
namespace {

// The count has to exceed these limits, so the menus hide on the sixth idle tick and return on the
// tenth.
constexpr int SecondsVisible = 5;
constexpr int SecondsHidden = 9;

}  // namespace

StoryTopMenuPanelMediator::StoryTopMenuPanelMediator(Facade& facade, std::shared_ptr<StoryTopMenuPanel> panel)
    : ViewMediator(facade, Name, std::move(panel)) {
    Listen(view->button.clicked(), [this] { OnHomeButtonPressed(); });
}

void StoryTopMenuPanelMediator::OnHomeButtonPressed() {
    // Taken before either notification goes out, so it tells where the story stood when the button
    // was pressed.
    const bool isFinished = GetInkStoryStateProxy(facade)->state().currentState == InkStoryStateVO::State::StoryEnd;
    // Saving goes first, while the chapter has not yet been told to unload.
    SendNotification(SaveChapterProgress);
    SendNotification(UnloadStoryAndGoToLobby, isFinished);
}

void CallAndClosetButtonsPanel::ShowGalleryFilled(bool hasSeenCard) const {
    galleryButton.Set("icon", std::string(hasSeenCard ? "gallery" : "gallery-empty"));
}

CallAndClosetButtonsPanelMedator::CallAndClosetButtonsPanelMedator(Facade& facade,
                                                                   std::shared_ptr<CallAndClosetButtonsPanel> panel)
    : ViewMediator(facade, Name, std::move(panel)) {
    Observe(PlayerDataChanged, [this] {
        // Plain `facade` would name the constructor's parameter, which the lambda does not
        // capture.
        const PlayerOverallDataVO& player = GetPlayerOverallDataProxy(this->facade)->playerData();
        // Visibility and locking are separate: a locked closet can still show its button, which
        // then does not respond.
        view->closetButton.SetActive(player.isClosetVisible);
        SetClosetButtonInteractable(!player.isClosetLocked);
    });
    Observe(CardOpenedNotification, [this] { UpdateGalleryButton(); });
    Listen(view->closetButton.clicked(), [this] { SendNotification(ClosetButtonPressed); });
    Listen(view->galleryButton.clicked(), [this] { OnGalleryButtonPressed(); });
}

void CallAndClosetButtonsPanelMedator::SetActive(bool isActive, bool shouldTween) {
    // The icon is brought up to date before the panel slides in; on the way out it does not
    // matter.
    if (isActive)
        UpdateGalleryButton();
    view->SetPanelActive(isActive, shouldTween);
}

void CallAndClosetButtonsPanelMedator::UpdateGalleryButton() const {
    const std::string book = GetCurrentChapterManifestProxy(facade)->manifest().GetFullId();
    // One seen card from the current chapter's book is enough for the filled icon.
    view->ShowGalleryFilled(!GetCardsMappingProxy(facade)->GetSeenBookCards(book).empty());
}

void CallAndClosetButtonsPanelMedator::OnGalleryButtonPressed() {
    const ChapterManifest& chapter = GetCurrentChapterManifestProxy(facade)->manifest();
    SendNotification(OpenCardCollectionWindow,
                     {.source = "story", .bookFullId = chapter.GetFullId(), .chapterNumber = chapter.chapterNumber});
}

StoryMenuHidingMediator::StoryMenuHidingMediator(Facade& facade, std::shared_ptr<StoryMenuHidingPanel> panel)
    : ViewMediator(facade, Name, std::move(panel)) {
    Observe(OneSecondHasPassed, [this] { HandleTick(); });
    Observe(ChapterInitialized, [this] { SetAllActive(PanelState::Visible); });
    Observe(OnActuallyTappedOnScreen, [this](bool isOnEdge) { HandleTap(isOnEdge); });
}

void StoryMenuHidingMediator::HandleTick() {
    // The state is tested before the count goes up, so ticks count only while `Visible` or
    // `NotVisible`. `PerpetuallyVisible` has no branch here: menus that came back by themselves
    // stay until a tap away from the edge.
    if (state_ == PanelState::Visible && ++timerSeconds_ > SecondsVisible)
        SetAllInactive();
    else if (state_ == PanelState::NotVisible && ++timerSeconds_ > SecondsHidden)
        SetAllActive(PanelState::PerpetuallyVisible);
}

void StoryMenuHidingMediator::HandleTap(bool isOnEdge) {
    // Even a tap that changes nothing restarts the count. With the menus `Visible` and four ticks
    // counted, a tap at the edge keeps them for another five ticks, and the sixth hides them.
    timerSeconds_ = 0;
    if (!isOnEdge && (state_ == PanelState::Visible || state_ == PanelState::PerpetuallyVisible))
        SetAllInactive();
    else if (isOnEdge && state_ == PanelState::NotVisible)
        SetAllActive(PanelState::Visible);
}

void StoryMenuHidingMediator::SetAllActive(PanelState state) {
    SetPanelsActive(true, true);
    timerSeconds_ = 0;
    state_ = state;
}

void StoryMenuHidingMediator::SetAllInactive() {
    SetPanelsActive(false, true);
    timerSeconds_ = 0;
    state_ = PanelState::NotVisible;
}

void StoryMenuHidingMediator::SetAllInactiveInstant() {
    // Leaves `state_` and `timerSeconds_` as they are, unlike `SetAllInactive`; a caller that
    // wants the cycle stopped sets the state itself, as the next method does.
    SetPanelsActive(false, false);
    GetSaleButtonPanelMediator(facade)->Disable();
}

void StoryMenuHidingMediator::HideAllImmediatelyAfterLoading() {
    SetAllInactiveInstant();
    // Matches no branch of `HandleTick` or `HandleTap`, so the menus stay away until
    // `ChapterInitialized` or a direct call shows them.
    state_ = PanelState::NotInitialized;
}

void StoryMenuHidingMediator::KeepOnlyTheHomeButton() {
    GetStoryTopMenuPanelMediator(facade)->view->SetPanelActive(true, true);
    GetCallAndClosetButtonsPanelMedator(facade)->SetActive(false, true);
    GetSettingsButtonPanelMediator(facade)->view->SetPanelActive(false, true);
    GetAdsButtonPanelMediator(facade)->view->SetActive(false, true);
    // Stops the cycle here too: with `Visible` or `NotVisible`, a later tick or tap could slide
    // all four panels again.
    state_ = PanelState::NotInitialized;
}

// The sale button is not among these panels; only `SetAllInactiveInstant` deals with it. A panel
// added here needs a line in `KeepOnlyTheHomeButton` too, which lists the same four one by one.
void StoryMenuHidingMediator::SetPanelsActive(bool isActive, bool shouldTween) {
    GetStoryTopMenuPanelMediator(facade)->view->SetPanelActive(isActive, shouldTween);
    GetCallAndClosetButtonsPanelMedator(facade)->SetActive(isActive, shouldTween);
    GetSettingsButtonPanelMediator(facade)->view->SetPanelActive(isActive, shouldTween);
    GetAdsButtonPanelMediator(facade)->view->SetActive(isActive, shouldTween);
}

}  // namespace moonvale
