/*
 * Draws the running step on one of three layers and routes taps to it. The mediator takes a step
 * from the topic of its kind, prepares the layer, and then starts it; a highlight whose target is
 * absent or inactive is answered at once with OnTutorialStepFinished, so the tutorial moves on.
 * Whenever the window stack changes, the overlay is raised again and paused if a foreign window is
 * on top. The window that the player's own tap opened is remembered in ownWindow_ until Hide, and
 * does not pause it.
 */
#include "meta/tutorial/TutorialUI.h"

#include <fmt/format.h>

#include "frame/common/Tolva.h"
#include "frame/windows/WindowStack.h"
#include "lobby/LobbyTopics.h"
#include "lobby/books/UILobbyWindow.h"
#include "lobby/menus/TopMenuPanel.h"
#include "meta/tutorial/TutorialProxy.h"
#include "meta/tutorial/TutorialStepTopics.h"
#include "shop/catalogue/UIShopWindow.h"

namespace moonvale {
namespace {

/// A press that strays further than this is a drag.
constexpr float DragDistance = 30;

}  // namespace

TutorialUI::TutorialUI(Node window) : UIWindow(std::move(window)) {
    const auto area = Find<Button>("area");
    Listen(area.pressed(), [this](Vec2 point) {
        pressedAt_ = point;
        isDrag_ = false;
    });
    // Once set, the flag holds until the next press: a finger that moves 40 away and comes back to
    // its starting point has still dragged.
    Listen(area.dragged(), [this](Vec2 point) { isDrag_ = isDrag_ || (point - pressedAt_).length() > DragDistance; });
    Listen(area.tapped(), [this](Vec2 point) { OnTapped(point); });
    // Routed afresh through OnTapped, so the tap reaches the current layer if the advisor is no
    // longer speaking.
    Listen(layerAdvisor.tapPassedOn, [this](Vec2 point) { OnTapped(point); });
    Hide();
}

void TutorialUI::Prepare(TutorialLayer& layer) {
    // The other layers are left as they are, which lets the advisor's bubble stay up beside a
    // highlight. Only Hide resets all three.
    currentLayer_ = &layer;
    node.SetActive(true);
    PutOnTop();
    layer.node.SetActive(true);
}

void TutorialUI::Hide() {
    currentLayer_ = nullptr;
    layerHighlight.Reset();
    layerAdvisor.Reset();
    layerAnimation.Reset();
    node.SetActive(false);
}

void TutorialUI::SetPaused(bool isPaused) const {
    // The node stays active while unseen, so FollowWindowStack still gets past its check and can
    // bring the step back when the covering window goes.
    node.SetAlpha(isPaused ? 0 : 1);
    node.SetBlocksTaps(!isPaused);
}

void TutorialUI::Update() {
    // The bubble says the same, and may stand in the same place.
    layerHighlight.WithholdHint(layerAdvisor.isSpeaking());

    // The shop raises the top menu once it has faded in, which would let taps through to the back button.
    const auto topMenu = GetTopMenuPanelMediator(Facade::GetInstance());
    if (topMenu && topMenu->view->node.siblingIndex() > node.siblingIndex())
        PutOnTop();
}

void TutorialUI::OnTapped(Vec2 point) {
    // A speaking advisor comes first and gets the tap even after a drag; the current layer gets it
    // only if the press did not stray.
    if (layerAdvisor.isSpeaking())
        layerAdvisor.OnPointerClick(point);
    else if (currentLayer_ && !isDrag_)
        currentLayer_->OnPointerClick(point);
}

TutorialUIMediator::TutorialUIMediator(Facade& facade, std::shared_ptr<TutorialUI> overlay)
    : ViewMediator(facade, Name, std::move(overlay)) {
    Observe(ShowHints, [this](const TutorialStepVO* step) { ShowHighlight(step); });
    Observe(ShowAdvisor, [this](const TutorialStepVO* step) {
        Prepare(view->layerAdvisor);
        view->layerAdvisor.ShowLayer(step);
    });
    Observe(HideTutorialUI, [this] { Hide(); });
    Observe(GestureAnimation, [this](const TutorialStepVO* step) { ShowAnimation(step); });
    Observe(ClosableWindowStackChanged, [this] { FollowWindowStack(); });
    // The game is loading again, and will start the block afresh.
    Observe(ShowSplashEvent, [this] { Hide(); });
}

void TutorialUIMediator::Prepare(TutorialLayer& layer) const {
    view->Prepare(layer);
    view->SetPaused(IsCoveredByOtherWindow());
}

void TutorialUIMediator::Hide() {
    ownWindow_.clear();
    view->Hide();
}

void TutorialUIMediator::FollowWindowStack() {
    if (!view->node.active())
        return;
    // Has to precede the check for covering windows below, which would otherwise pause the overlay
    // for the very window the step led to. The first name found is kept, so a window opened later
    // on top of it counts as foreign.
    if (view->layerHighlight.isPassingTap() && ownWindow_.empty())
        ownWindow_ = TopWindowName();
    view->PutOnTop();
    view->SetPaused(IsCoveredByOtherWindow());
}

bool TutorialUIMediator::IsCoveredByOtherWindow() const {
    const std::string top = TopWindowName();
    // With ownWindow_ "A", a top window "A" does not cover the overlay, but "B" does. An empty
    // stack never covers it.
    return !top.empty() && top != ownWindow_;
}

std::string TutorialUIMediator::TopWindowName() const {
    const auto top = GetCurrentClosableWindowStackProxy(facade)->GetTopStackWindow();
    return top ? top->mediatorName() : "";
}

void TutorialUIMediator::ShowHighlight(const TutorialStepVO* step) const {
    const std::string_view key = std::get<TutorialShowHintsVO>(*step).target;
    if (key == HideTarget)
        return view->layerHighlight.Finish(step);

    const Node target = GetTutorialProxy(facade)->GetTutorialHint(key);
    if (!target) {
        Tolva::LogError(fmt::format("[Tutorial] There is no {} to highlight", key));
        // Finishing the step keeps the tutorial from waiting for a tap that cannot come. The next
        // step is presented before this call returns, so no more work on this one may follow.
        return SendNotification(OnTutorialStepFinished, step);
    }
    // The shop may show a banner in place of its special offer.
    if (!target.activeInHierarchy())
        return SendNotification(OnTutorialStepFinished, step);
    // The layer's node is activated here, before ShowLayer starts working on it.
    Prepare(view->layerHighlight);
    view->layerHighlight.ShowLayer(target, step);
}

void TutorialUIMediator::ShowAnimation(const TutorialStepVO* step) const {
    auto& layer = view->layerAnimation;
    Prepare(layer);
    const auto topMenu = GetTopMenuPanelMediator(facade);
    switch (std::get<TutorialAnimationVO>(*step).animationType) {
    case TutorialAnimationType::LobbyBookSelection:
        return layer.ShowScrollAnimation(GetLobbyWindowMediator(facade)->window->verticalScroll, step);
    case TutorialAnimationType::TopMenuSparkleStart:
        topMenu->StartBlingAnimation();
        return layer.ShowSparkle(step, [topMenu] { topMenu->CheckMonetaryData(true); });
    case TutorialAnimationType::TopMenuSparkleStop:
        topMenu->StopBlingAnimation();
        // Stopping has no animation to wait for, so the step ends at once.
        return SendNotification(OnTutorialStepFinished, step);
    case TutorialAnimationType::ShopScrollDiamonds:
        return layer.ShowScrollAnimation(GetUIShopWindowMediator(facade)->window->diamonds, step);
    case TutorialAnimationType::ShopScrollKeys: {
        // The shop stays open after the demonstration: the player meets the diamonds at their first pack again.
        const auto& shop = GetUIShopWindowMediator(facade)->window;
        layer.ReturnToStart(shop->diamonds);
        return layer.ShowScrollAnimation(shop->keys, step);
    }
    }
}

bool IsTutorialHoldingInput(const Facade& facade) {
    const auto overlay = GetTutorialUIMediator(facade);
    // False while the overlay is paused, so the back key still works for the window that covers
    // it, and false when no overlay is registered.
    return overlay && overlay->view->HoldsInput();
}

}  // namespace moonvale
