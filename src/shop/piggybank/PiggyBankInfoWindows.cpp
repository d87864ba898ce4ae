/*
 * Fills and drives the window that explains the bank and the one that announces it. The info
 * window builds its rows once from a fixed table, then reads the amounts from the proxy at each
 * showing. Closing the promo window leads on to the info window while the tutorial flag is unset,
 * so the info mediator has to be registered by then.
 */
#include "shop/piggybank/PiggyBankInfoWindows.h"

#include "frame/common/Tolva.h"

namespace moonvale {
namespace {

using RewardType = PiggyBankProxy::RewardType;

/// In the order of the rows.
constexpr auto RewardsKeys = std::to_array<std::pair<RewardType, std::string_view>>({
    {RewardType::FreeChoice, "#piggybank_point1"},
    {RewardType::PaidChoice, "#piggybank_point2"},
    {RewardType::Daily, "#piggybank_point3"},
    {RewardType::Achievements, "#piggybank_point4"},
    {RewardType::ChapterFinished, "#piggybank_point5"},
    {RewardType::BookFinished, "#piggybank_point6"},
    {RewardType::NewBookOpened, "#piggybank_point7"},
    {RewardType::ExclusiveBookPurchased, "#piggybank_point8"},
    {RewardType::PaidOutfit, "#piggybank_point9"},
    {RewardType::PaidHaircut, "#piggybank_point10"},
    {RewardType::NewCollectibleCard, "#piggybank_point11"},
});

}  // namespace

InfoWindowRewardView::InfoWindowRewardView(Node row, RewardType type, std::string_view key)
    : Component(std::move(row)), type_(type) {
    Find<Text>("description").SetKey(key);
}

// Reads the amount at each showing, because the row is built before it is known which bank's
// config will apply.
void InfoWindowRewardView::ShowAmount(const PiggyBankProxy& bank) const {
    Find<Text>("amount").SetText(std::to_string(bank.GetRewardFor(type_)));
}

UIPiggyBankInfoWindow::UIPiggyBankInfoWindow(Node window) : PiggyBankProgressWindow(std::move(window)) {
    for (const auto& [type, key] : RewardsKeys)
        rewards_.push_back(&Add<InfoWindowRewardView>(
            Node::Instantiate("InfoWindowRewardView", scrollRect_.Find("content")), type, key));
}

void UIPiggyBankInfoWindow::ShowRewards(const PiggyBankProxy& bank) const {
    scrollRect_.SetNormalizedPosition({0, 1});
    states_.SetSprite(bank.GetCollectedDiamondsCount());
    for (const auto* row : rewards_)
        row->ShowAmount(bank);
}

UIPiggyBankInfoWindowMediator::UIPiggyBankInfoWindowMediator(Facade& facade,
                                                             std::shared_ptr<UIPiggyBankInfoWindow> view)
    : PiggyBankProgressMediator(facade, Name, std::move(view)) {
    // The handler holds the facade and the static name, not `this`, as it removes this very
    // mediator.
    Observe(PiggyBankPurchasedNotification, [&facade] { facade.RemoveMediator(Name); });
}

void UIPiggyBankInfoWindowMediator::Show() {
    // Without a bank the proxy hands out a default config whose reward list is empty, so this also
    // catches the case of no bank.
    if (bank->config().checkpointRewards.empty())
        return Tolva::LogWarning("[UIPiggyBankInfoWindowMediator] No active piggy bank to show info about");
    // The rows are filled first, because ShowWithProgress ends with a timer update that removes
    // this mediator when no days are left.
    window->ShowRewards(*bank);
    ShowWithProgress();
}

UIPiggyBankPromoWindowMediator::UIPiggyBankPromoWindowMediator(Facade& facade,
                                                               std::shared_ptr<UIPiggyBankPromoWindow> view)
    : DialogMediator(facade, Name, std::move(view)) {
    // Being blocked by another offer takes the same path as the button, including the tutorial
    // step in Close.
    Observe(PiggyBankBlockedByOtherOfferNotification, [this] { Close(); });
    Listen(window->button.clicked(), [this] { Close(); });
}

void UIPiggyBankPromoWindowMediator::Show() {
    // Passes the bank's size and not its contents, so a new bank of 500 with 0 collected is still
    // drawn filled.
    window->states.SetSprite(GetPiggyBankProxy(facade)->GetTotalPiggyBankSize());
    ShowDialog();
}

void UIPiggyBankPromoWindowMediator::Close(Callback onComplete) {
    SendNotification(OnPiggyBankPromoWindowClosed);
    DialogMediator::Close(Guard([this, onComplete = std::move(onComplete)] {
        facade.RemoveMediator(Name);
        Invoke(onComplete);
    }));
    // The flag is saved before the info window opens. While it is unset, TryShowPiggyBank brings
    // up the promo window again even for a bank whose promo was already viewed.
    if (const auto bank = GetPiggyBankProxy(facade); !bank->IsTutorialCompleted()) {
        bank->SetTutorialCompleted();
        GetUIPiggyBankInfoWindowMediator(facade)->Show();
    }
}

}  // namespace moonvale
