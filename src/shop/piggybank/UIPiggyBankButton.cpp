/*
 * Shows the bank's fill and remaining days on an icon, and plays a short notice when diamonds drop
 * into it. The mediator listens to hub notifications and reads the numbers from the bank's proxy,
 * while the view only draws what it is given. A one-second tick refreshes the icon and also ends
 * an expired bank, which removes the mediator. Drops reach the view after a short delay, and a new
 * notice first stops the one before it.
 */
#include "shop/piggybank/UIPiggyBankButton.h"

#include <fmt/format.h>
#include <cmath>

#include "frame/common/StringExtensions.h"
#include "frame/hub/CurrentGameStateProxy.h"
#include "lobby/LobbyTopics.h"
#include "lobby/localization/LocalizationExtensions.h"
#include "lobby/localization/LocalizationProxy.h"
#include "lobby/localization/RTLTextExtension.h"
#include "lobby/menus/SidebarIcons.h"
#include "platform/tween/Tweens.h"
#include "shop/piggybank/PiggyBankInfoWindows.h"
#include "story/stage/RewardAnimation.h"

namespace moonvale {
namespace {

constexpr float DropDelay = 0.3F;

}  // namespace

void UIPiggyBankButton::FadeButton(bool isShown) const {
    const Node buttonCanvas = button.Find("buttonCanvas");
    // Taps switch at once, ahead of the fade, so a button that is fading out no longer takes them.
    button.SetBlocksTaps(isShown);
    Tween::KillAll(buttonCanvas);
    tween::Fade(buttonCanvas, isShown ? 1 : 0, FadeDuration);
}

void UIPiggyBankButton::PlayDrop(int oldDiamonds, int newDiamonds, int totalSize, bool isBesideWallet, bool inChapter) {
    // Serves both the starting display and each step of the tween. Text is rounded but the bar is
    // not: 45.4 of 200 reads "45/200" and fills 0.227.
    const auto count = [=, this](float diamonds) {
        collectedText_.SetText(fmt::format("{}/{}", std::lround(diamonds), totalSize));
        progressBar_.SetValue(diamonds / static_cast<float>(totalSize));
    };
    // An earlier sequence would otherwise go on moving the same nodes, and its completion would
    // hide the new notice.
    StopDrop();
    PutOnTop();
    drop_.Set("besideWallet", isBesideWallet);
    drop_.Set("inChapter", inChapter);
    drop_.SetAlpha(0);
    drop_.SetActive(true);
    // A notice stopped halfway leaves the pig squashed and the diamond moved or faded, so every
    // start value is set again.
    pig_.SetScale(1);
    diamond_.SetAlpha(1);
    diamond_.SetOffset({0, 70});
    rewardText_.SetText(fmt::format("+{}", newDiamonds - oldDiamonds));
    // The count never starts below zero, though the reward text keeps the full difference.
    const auto from = static_cast<float>(std::max(oldDiamonds, 0));
    count(from);

    Sequence(this)
        .Append(tween::Fade(drop_, 1, FadeDuration))
        .Append(tween::Offset(diamond_, {}, FadeDuration).SetEase(Ease::InBack))
        .Append(tween::Value(this, from, static_cast<float>(newDiamonds), FadeDuration, count))
        .Join(tween::Fade(diamond_, 0, 0.1F))
        .Join(tween::PunchScale(pig_, {0.15F, -0.12F}, 0.4F))
        .AppendInterval(1)
        .Append(tween::Fade(drop_, 0, FadeDuration))
        .OnComplete([this] { drop_.SetActive(false); });
}

void UIPiggyBankButton::StopDrop() {
    Tween::KillAll(this);
    drop_.SetActive(false);
}

UIPiggyBankButtonMediator::UIPiggyBankButtonMediator(Facade& facade, std::shared_ptr<UIPiggyBankButton> icon)
    : ViewMediator(facade, Name, std::move(icon)) {
    Observe(PiggyBankDiamondsAddedNotification, [this](int amount) { OnDiamondsAdded(amount); });
    // Captures the facade and not `this`, because the call removes this very mediator.
    Observe(PiggyBankBlockedByOtherOfferNotification, [&facade] { facade.RemoveMediator(Name); });
    Observe(PiggyBankRewardClaimedNotification, [&facade] { facade.RemoveMediator(Name); });
    Observe(OneSecondHasPassed, [this] { UpdateTimer(); });
    Observe(UnloadLobby, [this] { view->FadeButton(false); });
    Observe(OnLobbyLoadingCompleted, [this] { view->FadeButton(true); });
    // Unloading a story stops every animation where it is.
    Observe(UnloadStory, [this] { view->StopDrop(); });
    Listen(view->button.clicked(), [this] { OnPressed(); });
}

void UIPiggyBankButtonMediator::OnRegister() {
    UpdateTimer();
    if (GetPiggyBankProxy(facade)->IsActive())
        SendNotification(ShowSidebarIcon, {mediatorName(), view->button});
}

// The button is destroyed by hand because it has moved into the sidebar. The sidebar is told to
// drop the icon first, while the button still exists.
void UIPiggyBankButtonMediator::OnRemove() {
    SendNotification(HideSidebarIcon, mediatorName());
    view->button.Destroy();
    ViewMediator::OnRemove();
}

void UIPiggyBankButtonMediator::UpdateTimer() {
    const auto bank = GetPiggyBankProxy(facade);
    const int days = bank->GetDaysLeft();
    const bool isBought = bank->IsPiggyBankPurchased();
    // A bought bank outlives its days, so that it can still be claimed; the claim notification
    // removes the mediator later.
    if (days <= 0 && !isBought) {
        bank->ResetPiggyBank();
        facade.RemoveMediator(Name);
        // The mediator has just been removed, so nothing of it may be used from here on.
        return;
    }

    // Both counts are cast first, since integer division would give 0 until the bank is full; 150
    // of 600 gives 0.25.
    view->iconProgress.SetValue(static_cast<float>(bank->GetCollectedDiamondsCount()) /
                                static_cast<float>(bank->GetTotalPiggyBankSize()));
    view->timerRoot.SetActive(!isBought);
    if (isBought)
        return;
    const auto key = GetNumeralDeclensionForm(days, "#piggybank_days_left_1", "#piggybank_days_left_2_3",
                                              "#piggybank_days_left_4_5");
    const auto word = ToLocalized(key, facade);
    // Languages that capitalise nouns keep the word as translated; in the others it is lowered, as
    // it follows a number.
    const bool keepsCase =
        LocalizationUtililty::CapitalizesNouns(GetLocalizationProxy(facade)->GetCurrentLanguageCode());
    SetText(view->timerText, fmt::format("{0} {1}", days, keepsCase ? word : ToLower(word)));
}

void UIPiggyBankButtonMediator::OnDiamondsAdded(int amount) {
    const auto bank = GetPiggyBankProxy(facade);
    // The proxy's count already includes `amount`: with 45 collected and 5 added, the notice runs
    // from 40 to 45. It is read now, so drops during the delay don't alter this notice, whereas
    // the wallet and game state are read when it starts.
    const int collected = bank->GetCollectedDiamondsCount();
    tween::DelayedCall(view->node, DropDelay, Guard([=, this, totalSize = bank->GetTotalPiggyBankSize()] {
                           view->PlayDrop(collected - amount, collected, totalSize,
                                          GetRewardAnimationMediator(facade)->view->node.activeInHierarchy(),
                                          GetCurrentGameStateProxy(facade)->state() == GameState::Chapter);
                       }));
}

void UIPiggyBankButtonMediator::OnPressed() const {
    const auto bank = GetPiggyBankProxy(facade);
    if (!bank->IsActive() || bank->IsPiggyBankPurchased() ||
        GetCurrentGameStateProxy(facade)->state() == GameState::Chapter)
        return;
    if (bank->IsFull())
        bank->LoadAndShowBuyoutWindow();
    else
        GetUIPiggyBankInfoWindowMediator(facade)->Show();
}

}  // namespace moonvale
