/*
 * Draws the bar of balances and keeps its numbers in step with the game's data. The mediator
 * listens for changes to the wallet, tickets, key restoration and saves, reads the current values
 * from their proxies and writes them into the panel's texts. The panel itself handles the
 * movement: each fade or slide has its own tween member, which is killed before a new one starts,
 * so that opposite requests in quick succession do not work against each other.
 */
#include "lobby/menus/TopMenuPanel.h"

#include "backend/remote/ABTests.h"
#include "cloudsave/CloudSaveTopics.h"
#include "frame/common/CommonExtensions.h"
#include "frame/hub/AppTopics.h"
#include "frame/hub/CurrentGameStateProxy.h"
#include "frame/windows/WindowStack.h"
#include "lobby/LobbyTopics.h"
#include "meta/tutorial/TutorialTopics.h"
#include "platform/tween/Tweens.h"
#include "shop/catalogue/UIShopWindow.h"
#include "story/economy/EventTicketProxy.h"
#include "story/economy/KeysRestorationProxy.h"
#include "story/economy/PlayerMonetaryDataProxy.h"

namespace moonvale {
namespace {

constexpr float MoveDuration = 0.3F;
constexpr float TicketsFadeTime = 0.2F;
constexpr float BlingOffset = 120;
constexpr float BlingDuration = 0.66F;

}  // namespace

TopMenuPanel::TopMenuPanel(Node panel) : UIWindow(std::move(panel)) {
    Add<BackArea>(closeButton);
    // No amount is known yet, so the ticket counter must not catch taps until SetTicketsAmount
    // brings one above zero.
    ticketsParent.SetBlocksTaps(false);
}

void TopMenuPanel::SetPanelActive(bool isActive, bool shouldTween) {
    const Vec2 in;
    const Vec2 out{0, 2 * height_};
    slide_.Kill();
    // A hide with a tween is left out here: the bar has to stay active to be seen sliding away,
    // and is switched off on completion. In that case the panel's own node stays active.
    if (isActive || !shouldTween) {
        node.SetActive(isActive);
        topMenu.SetActive(isActive);
    }
    if (!shouldTween)
        return topMenu.SetOffset(isActive ? in : out);

    // The slide starts from the opposite end, wherever the bar was. For a bar 100 high, showing
    // runs from an offset of 200 to 0 and hiding from 0 to 200.
    topMenu.SetOffset(isActive ? out : in);
    slide_ = tween::Offset(topMenu, isActive ? in : out, MoveDuration).OnComplete([bar = topMenu, isActive] {
        bar.SetActive(isActive);
    });
}

void TopMenuPanel::SetCloseButtonActive(bool isActive) {
    closeButton.SetBlocksTaps(isActive);
    // Must be active before the fade in, or nothing would show; when hiding, it is switched off
    // after the fade instead.
    if (isActive)
        closeButton.SetActive(true);
    closeTween_.Kill();
    closeTween_ = tween::Fade(closeButton, isActive ? 1 : 0, MoveDuration).Unscaled().OnComplete([this, isActive] {
        closeButton.SetActive(isActive);
    });
}

void TopMenuPanel::SetAnimation(bool enable) const {
    // The sweep loops forever and never ends by itself, so both starting and stopping begin by
    // killing it.
    Tween::KillAll(diamondsCounterHighlight_);
    diamondsCounterHighlight_.SetActive(enable);
    if (!enable)
        return;
    diamondsCounterHighlight_.SetOffset({-BlingOffset, 0});
    tween::Offset(diamondsCounterHighlight_, {BlingOffset, 0}, BlingDuration)
        .SetEase(Ease::OutCirc)
        .SetLoops(Tween::Forever);
}

void TopMenuPanel::SetTicketsAmount(int amount) {
    ticketQuantityText_.SetText(std::to_string(amount));
    ticketsFade_.Kill();
    // The counter is faded out at zero tickets rather than deactivated, which is why its taps are
    // switched separately below.
    ticketsFade_ = tween::Fade(ticketsParent, amount > 0 ? 1 : 0, TicketsFadeTime);
    ticketsParent.SetBlocksTaps(amount > 0);
}

TopMenuPanelMediator::TopMenuPanelMediator(Facade& facade, std::shared_ptr<ViewType> panel)
    : ViewMediator(facade, Name, std::move(panel)) {
    Observe(DiamondsQuantityChanged, [this](const auto& data) { SetDisplayDiamondsToCurrent(data); });
    Observe(KeysQuanityChanged, [this](const auto& data) { SetDisplayKeysToCurrent(data); });
    Observe(KeysRestorationProxyDataChanged, [this] { CheckRestorationData(); });
    Observe(GameStateChanged, [this] { ShowOrHideTimerPanel(); });
    Observe(OneSecondHasPassed, [this] { CheckRestorationData(); });
    // A changed save can replace the wallet and the restoration state together, so both are read
    // again. The balances are written directly, without the tutorial condition in
    // CheckMonetaryData.
    Observe(OnSaveStateChanged, [this] {
        ShowBalances();
        CheckRestorationData();
    });
    Observe(HideSplashEvent, [this] {
        SetPanelActive(true, false);
        PutOnTop();
    });
    Observe(ShowSplashEvent, [this] { SetPanelActive(false, false); });
    // The constructor's parameter hides the member of the same name, and the lambda captures only
    // this; hence the explicit this->.
    Observe(EventTicketsAmountChanged,
            [this] { SetDisplayTicketsAmountToCurrent(GetEventTicketProxy(this->facade)->GetTotalTickets()); });

    Listen(view->shopButton.clicked(), [this] { OnPlusSignPressed(); });
    Listen(view->ticketsParent.clicked(), [this] { ShowTicketsTooltip(); });
    // Gives the countdown its first state without waiting for the next tick. The balances are not
    // filled in here; they come with a notification or a call to CheckMonetaryData.
    CheckRestorationData();
    SendNotification(RegisterHint, view->shopButton.Find("ShopButton"), Name);
}

void TopMenuPanelMediator::OnRemove() {
    // Takes back the hint that the constructor registered under the mediator's name.
    SendNotification(RemoveHint, mediatorName());
    ViewMediator::OnRemove();
}

void TopMenuPanelMediator::CheckMonetaryData(bool force) const {
    if (!force && GetABTestsProxy(facade)->Get<TutorialABTest>().IsEnabled() && !view->shopButton.interactable())
        return;
    ShowBalances();
    SetDisplayTicketsAmountToCurrent(GetEventTicketProxy(facade)->GetTotalTickets());
}

void TopMenuPanelMediator::ShowBalances() const {
    const auto wallet = GetPlayerMonetaryDataProxy(facade);
    SetDisplayDiamondsToCurrent(wallet->data);
    SetDisplayKeysToCurrent(wallet->data);
}

void TopMenuPanelMediator::SetDisplayDiamondsToCurrent(const PlayerMonetaryDataVO& data) const {
    view->diamondsQuantityText.SetText(std::to_string(data.diamonds));
}

void TopMenuPanelMediator::SetDisplayKeysToCurrent(const PlayerMonetaryDataVO& data) const {
    view->keysQuantityText.SetText(std::to_string(data.keys));
}

void TopMenuPanelMediator::CheckRestorationData() const {
    if (!ShowOrHideTimerPanel())
        return;
    // A key that is due is only handed out by the next tick.
    const auto timeLeft = std::max(GetKeysRestorationProxy(facade)->GetDisplayedRestorationTimeLeft(), TimeSpan());
    view->countdownTimerText.SetText(ConvertToShortTimerText(timeLeft));
}

bool TopMenuPanelMediator::ShowOrHideTimerPanel() const {
    const bool isRestoring = GetKeysRestorationProxy(facade)->restorationData().isRestoring;
    view->countdownTimer.SetActive(isRestoring);
    return isRestoring;
}

void TopMenuPanelMediator::SetPanelActive(bool isActive, bool shouldTween) const {
    // Decided anew at each call, from the game state at that moment.
    view->keysParent.SetActive(GetCurrentGameStateProxy(facade)->state() != GameState::Chapter);
    view->SetPanelActive(isActive, shouldTween);
}

void TopMenuPanelMediator::ShowTicketsTooltip() const {
    view->ticketsTooltip.SetTicketCounts(facade);
    view->ticketsTooltip.ShowTooltip(view->ticketsParent);
}

void TopMenuPanelMediator::OnPlusSignPressed() const {
    SendNotification(OnTopMenuPlusSignPressed);
    GetUIShopWindowMediator(facade)->Show();
}

}  // namespace moonvale
