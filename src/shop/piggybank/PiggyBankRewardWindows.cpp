/*
 * Runs the windows that pay the player: a reached checkpoint, the buyout of a full bank, and the
 * claim after it. They wait for the proxy's notifications and read their numbers from it when
 * shown. Closing moves the player on: a checkpoint leads to the next milestone, a bought bank to
 * the final window, and a claimed bank to the removal of the final mediator.
 */
#include "shop/piggybank/PiggyBankRewardWindows.h"

#include "frame/common/StringExtensions.h"
#include "lobby/localization/LocalizationExtensions.h"
#include "lobby/localization/RTLTextExtension.h"
#include "platform/tween/Tweens.h"
#include "shop/catalogue/ShopItems.h"
#include "story/economy/PlayerMonetaryDataProxy.h"
#include "story/stage/RewardAnimation.h"

namespace moonvale {
namespace {

constexpr float ArtScaleDuration = 0.15F;

}  // namespace

UIPiggyBankCheckpointWindowMediator::UIPiggyBankCheckpointWindowMediator(
    Facade& facade, std::shared_ptr<UIPiggyBankCheckpointWindow> view)
    : PiggyBankProgressMediator(facade, Name, std::move(view)) {
    // The index sent along is not used; Show asks the bank again and does nothing if no checkpoint
    // is due any more.
    Observe(PiggyBankShowCheckpointNotification, [this] { Show(); });
    Listen(window->getButton.clicked(), [this] { Claim(); });
}

void UIPiggyBankCheckpointWindowMediator::Show() {
    const int checkpoint = bank->GetAvailableCheckpointId();
    if (checkpoint < 0)
        return;
    window->rewardAmount.SetText(std::to_string(bank->config().checkpointRewards[checkpoint]));
    // Undoes the lock that Close puts on the window, which is shown again for later checkpoints.
    window->node.SetInteractable(true);
    // Stops a shrinking tween left from the last closing before the art is set to 0, from where it
    // grows once the dialog is shown.
    Tween::KillAll(window->art);
    window->art.SetScale(0);
    ShowWithProgress([art = window->art] { tween::Scale(art, 1, ArtScaleDuration).Unscaled(); });
}

void UIPiggyBankCheckpointWindowMediator::Claim() const {
    const auto wallet = GetPlayerMonetaryDataProxy(facade);
    // Taken before the claim, which may pay several checkpoints at once. From 40 diamonds with
    // rewards of 10 and 20, the count runs from 40 to 70.
    const int before = wallet->totalDiamonds();
    bank->ClaimAvailableCheckpointReward();
    GetRewardAnimationMediator(facade)->FadeInAndShowReward(before, wallet->totalDiamonds());
    SendNotification(BackAreaPressed);
}

void UIPiggyBankCheckpointWindowMediator::Close(Callback onComplete) {
    // Taps are shut out first, so the button cannot claim again while the art shrinks. The dialog
    // closes after the tween, and only then do the caller's callback and the next milestone
    // follow.
    window->node.SetInteractable(false);
    const auto showNext = Guard([this, onComplete = std::move(onComplete)] {
        Invoke(onComplete);
        bank->ShowPiggyBankCurrentMilestoneIfNeeded();
        // The next window waits beneath the reward that is still being counted.
        GetRewardAnimationMediator(facade)->view->PutOnTop();
    });
    tween::Scale(window->art, {0.1F, 0}, ArtScaleDuration).Unscaled().OnComplete(Guard([this, showNext] {
        DialogMediator::Close(showNext);
    }));
}

UIPiggyBankBuyoutWindowMediator::UIPiggyBankBuyoutWindowMediator(Facade& facade,
                                                                 std::shared_ptr<UIPiggyBankBuyoutWindow> view)
    : PiggyBankProgressMediator(facade, Name, std::move(view)) {
    Observe(PiggyBankShowBuyoutNotification, [this] { Show(); });
    Observe(PiggyBankPurchasedNotification, [this] { SendNotification(BackAreaPressed); });
    Listen(window->buyButton.clicked(), [this] { bank->StartPiggyBankPurchase(); });
}

void UIPiggyBankBuyoutWindowMediator::Show() {
    const auto price = GetLocalizedPrice(facade, bank->GetPurchaseSku());
    // An empty price means that the pack cannot be sold now: the label says so and the button is
    // disabled below. Otherwise the price replaces {0} in the localized text.
    const auto label = price.empty() ? ToLocalized("#shop_unavailable", facade)
                                     : ReplaceAll(ToLocalized("#piggybank_unlock_button", facade), "{0}", price);
    SetText(window->unlockPrice, label);
    window->buyButton.SetInteractable(!price.empty());
    window->diamondsTotal.SetText(std::to_string(bank->GetTotalPiggyBankSize()));
    ShowWithProgress();
}

void UIPiggyBankBuyoutWindowMediator::Close(Callback onComplete) {
    DialogMediator::Close(Guard([this, onComplete = std::move(onComplete)] {
        Invoke(onComplete);
        // Only a purchase leads to the final window. Closed without one, the mediator stays
        // registered and can be shown again by the buyout notification.
        if (bank->IsPiggyBankPurchased()) {
            facade.RemoveMediator(Name);
            bank->LoadAndShowFinalWindow();
        }
    }));
}

UIPiggyBankFinalWindowMediator::UIPiggyBankFinalWindowMediator(Facade& facade,
                                                               std::shared_ptr<UIPiggyBankFinalWindow> view)
    : DialogMediator(facade, Name, std::move(view)) {
    Observe(PiggyBankShowFinalWindowNotification, [this] {
        window->reward.SetText(std::to_string(GetPiggyBankProxy(this->facade)->GetTotalPiggyBankSize()));
        ShowDialog();
    });
    Observe(PiggyBankRewardClaimedNotification, [&facade](int diamonds) {
        // The proxy pays before it notifies, so the total includes the claim: with 540 now and 500
        // paid, the count runs from 40 to 540.
        const int total = GetPlayerMonetaryDataProxy(facade)->totalDiamonds();
        GetRewardAnimationMediator(facade)->FadeInAndShowReward(total - diamonds, total);
        facade.SendNotification(BackAreaPressed);
    });
    Listen(window->claimButton.clicked(), [&facade] { GetPiggyBankProxy(facade)->TryClaimPiggyBankReward(); });
}

void UIPiggyBankFinalWindowMediator::Close(Callback onComplete) {
    DialogMediator::Close(Guard([this, onComplete = std::move(onComplete)] {
        Invoke(onComplete);
        // The claim resets the bank, so an inactive bank means that this window is done. Closed
        // unclaimed, it stays registered for the next showing.
        if (!GetPiggyBankProxy(facade)->IsActive())
            facade.RemoveMediator(Name);
    }));
}

}  // namespace moonvale
