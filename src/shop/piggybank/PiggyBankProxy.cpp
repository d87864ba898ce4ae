/*
 * Runs the life of a bank in one saved record: a broadcast starts it, play adds diamonds,
 * checkpoints pay out, and a bought bank is claimed and reset. A lobby start enters through
 * TryRefreshAndShow, whose request TryShowPiggyBank answers by registering windows and choosing
 * one. The windows react to notifications, so they are registered before those are sent. Methods
 * that change the record save it before they notify, so listeners can read the new state from the
 * proxy.
 */
#include "shop/piggybank/PiggyBankProxy.h"

#include <cmath>

#include "backend/config/BroadcastsProxy.h"
#include "backend/config/TimeServerProxy.h"
#include "backend/remote/ABTests.h"
#include "cloudsave/CloudSaveTopics.h"
#include "frame/common/CollectionExtensions.h"
#include "services/analytics/AnalyticsTopics.h"
#include "shop/catalogue/PurchaseExecutor.h"
#include "shop/offers/BroadcastPayload.h"
#include "shop/piggybank/PiggyBankInfoWindows.h"
#include "shop/piggybank/PiggyBankRewardWindows.h"
#include "shop/piggybank/UIPiggyBankButton.h"
#include "story/economy/PlayerMonetaryDataProxy.h"
#include "story/economy/PlayerPlaythroughProgressProxy.h"
#include "story/stage/RewardAnimation.h"

namespace moonvale {
namespace {

// The member pointer lets one table supply both the name for the log and the config field with the
// amount.
struct Reward {
    std::string_view name;
    int PiggyBankConfigVO::* amount;
};

/// Indexed by `RewardType`.
constexpr auto Rewards = std::to_array<Reward>({
    {"FreeChoice", &PiggyBankConfigVO::rewardFreeChoice},
    {"PaidChoice", &PiggyBankConfigVO::rewardPaidChoice},
    {"PaidOutfit", &PiggyBankConfigVO::rewardPaidOutfit},
    {"PaidHaircut", &PiggyBankConfigVO::rewardPaidHaircut},
    {"Daily", &PiggyBankConfigVO::rewardDaily},
    {"Achievements", &PiggyBankConfigVO::rewardAchievements},
    {"ChapterFinished", &PiggyBankConfigVO::rewardChapterFinished},
    {"BookFinished", &PiggyBankConfigVO::rewardBookFinished},
    {"NewBookOpened", &PiggyBankConfigVO::rewardNewBookOpened},
    {"ExclusiveBookPurchased", &PiggyBankConfigVO::rewardExclusiveBookPurchased},
    {"NewCollectibleCard", &PiggyBankConfigVO::rewardNewCollectibleCard},
});

// Throws std::out_of_range for a type without a row, so a new RewardType needs its row at the same
// position.
const Reward& RewardOf(PiggyBankProxy::RewardType type) { return Rewards.at(static_cast<size_t>(type)); }

}  // namespace

// Lets callers read a config without testing for a bank. A reference to a running bank's config
// ends with ResetPiggyBank, which empties the optional.
const PiggyBankConfigVO& PiggyBankProxy::config() const {
    static const PiggyBankConfigVO none;
    return data.piggyBankConfig ? *data.piggyBankConfig : none;
}

int PiggyBankProxy::GetRewardFor(RewardType type) const { return config().*RewardOf(type).amount; }

// Finds the first checkpoint that is reached and unpaid. With checkpoints 100 and 200, 250
// collected and only the first one paid, the result is 1.
int PiggyBankProxy::GetAvailableCheckpointId() const {
    if (!IsActive())
        return -1;
    // The three lists of a record from the save service need not be equally long.
    const auto& received = data.checkpointRewardsReceived;
    const size_t count = std::min({config().checkpoints.size(), config().checkpointRewards.size(), received.size()});
    for (size_t index = 0; index < count; ++index)
        if (!received[index] && GetCollectedDiamondsCount() >= config().checkpoints[index])
            return static_cast<int>(index);
    return -1;
}

TimeSpan PiggyBankProxy::GetTimeSinceStart() const {
    return GetTimeServerProxy(facade)->GetUtcDateNow() - data.startDate();
}

int PiggyBankProxy::GetDaysLeft() const {
    if (!IsActive())
        return 0;
    const auto timeLeft = TimeSpan::FromDays(config().totalDays) - GetTimeSinceStart();
    // Rounds up, so 4.7 days left count as 5. Past the end the result is zero or negative, which
    // is why the windows test for more than 0.
    return static_cast<int>(std::ceil(static_cast<float>(timeLeft.totalDays())));
}

bool PiggyBankProxy::PiggyBankWasActivated(const std::string& id) const {
    return Contains(data.piggyBankBroadcastIds, id);
}

void PiggyBankProxy::TryRefreshAndShow() {
    if (!IsActive())
        TryActivatingNewPiggyBank();
    // Sent even when no bank was started, since a running one still needs its window;
    // TryShowPiggyBank returns at once without a bank.
    SendNotification(TryShowPiggyBankRequested);
}

void PiggyBankProxy::TryActivatingNewPiggyBank() {
    if (GetPlayerPlaythroughProgressProxy(facade)->playerData().totalChaptersPlayed == 0)
        return;
    const auto broadcasts = GetBroadcastsProxy(facade)->GetBroadcasts(BroadcastNames::PiggyBank);
    // Takes the first broadcast that has not started a bank yet, so a used one never hides those
    // behind it.
    const auto* broadcast =
        FirstOrDefault(broadcasts, [this](const auto& entry) { return !PiggyBankWasActivated(entry.id); });
    if (!broadcast || broadcast->id == data.piggyBankId)
        return;
    const auto chosen = ChooseConfig(*broadcast);
    if (!chosen)
        return;

    // Checkpoints and rewards share an index, so lists of unequal length are refused. A refused
    // broadcast is not recorded and is tried again at the next call.
    const bool hasCheckpoints =
        !chosen->checkpoints.empty() && chosen->checkpoints.size() == chosen->checkpointRewards.size();
    if (!hasCheckpoints)
        return Tolva::LogError("Invalid piggy bank config loaded " + broadcast->id + "\n" + ToJsonText(*chosen),
                               LogChannel);
    // A bank without room or time is over as it starts, and so makes way for the next broadcast.

    data.piggyBankBroadcastIds.push_back(broadcast->id);
    data.piggyBankId = broadcast->id;
    data.piggyBankConfig = chosen;
    data.piggyBankIsActive = true;
    data.currentPiggyBankDiamonds = 0;
    // One flag for each checkpoint, at the same index as its threshold and reward.
    data.checkpointRewardsReceived.assign(chosen->checkpoints.size(), false);
    data.startDateTicks = GetTimeServerProxy(facade)->GetUtcDateNow().ticks();
    Save();
    SendNotification(AnalyticsPiggyBankGained);
}

// An active test replaces the broadcast's groups, so a payload without groups is accepted then; an
// unreadable payload still means no bank. The first bank that lists the player's payment group
// wins: for group 1, a bank for 0 and 1 comes before a later one for 1 and 2.
std::optional<PiggyBankConfigVO> PiggyBankProxy::ChooseConfig(const KelDtoBroadcast& broadcast) const {
    const auto& test = GetABTestsProxy(facade)->Get<PiggyBankAbTest>();
    const auto payload = ReadOfferPayload<PiggyBankPaymentGroups>(
        broadcast, [&](const auto& banks) { return test.IsActive() || !banks.paymentGroups.empty(); });
    if (!payload)
        return std::nullopt;
    const int group = GetPlayerMonetaryDataProxy(facade)->CalculateCurrentPaymentGroup();
    for (const auto& bank : (test.IsActive() ? *test.paymentGroups() : *payload).paymentGroups)
        if (Contains(bank.paymentGroups, group))
            return bank;
    return std::nullopt;
}

void PiggyBankProxy::AddRewardFor(RewardType type, const std::string& id) {
    // The book is recorded before the test for a bank, so one opened while no bank runs does not
    // count in a later bank.
    if (type == RewardType::NewBookOpened) {
        if (Contains(data.piggyBankNewBookIds, id))
            return;
        data.piggyBankNewBookIds.push_back(id);
        Save();
    }
    if (!IsActive())
        return;
    const int amount = GetRewardFor(type);
    if (amount == 0)
        return Tolva::LogWarning(fmt::format("Unknown reward value or type ( {0})", RewardOf(type).name), LogChannel);
    AddDiamonds(amount);
    SendNotification(AnalyticsPiggyBankAddProgress, static_cast<int>(type));
}

void PiggyBankProxy::AddDiamonds(int amount) {
    if (!IsActive())
        return;
    if (IsFull())
        return ShowPiggyBankCurrentMilestoneIfNeeded();

    // Read before the diamonds are added, to tell below whether this very amount reached a
    // checkpoint.
    const int availableBefore = GetAvailableCheckpointId();
    const int collected = GetCollectedDiamondsCount();
    // Keeps the contents between 0 and the bank's size. With 480 of 500 collected, 50 adds only
    // 20, and -600 takes away 480.
    data.currentPiggyBankDiamonds += std::clamp(amount, -collected, GetTotalPiggyBankSize() - collected);
    Save();
    SendNotification(PiggyBankDiamondsAddedNotification, amount);

    // Milestones are reported from 1, and the full bank comes after the last checkpoint: with
    // three checkpoints it is 4. While a lower checkpoint stays unclaimed the available index does
    // not change, so passing a higher one reports nothing.
    if (const int available = GetAvailableCheckpointId(); available >= 0 && available != availableBefore)
        SendNotification(AnalyticsPiggyBankMilestone, {available + 1, GetDaysSinceStart()});
    if (IsFull())
        SendNotification(AnalyticsPiggyBankMilestone,
                         {static_cast<int>(config().checkpoints.size()) + 1, GetDaysSinceStart()});
}

void PiggyBankProxy::ShowPiggyBankCurrentMilestoneIfNeeded() const {
    // A checkpoint due goes before the buyout. The buyout mediator stays registered when its
    // window closes without a purchase, so the offer is not opened again from here while it
    // exists.
    if (const int checkpoint = GetAvailableCheckpointId(); checkpoint >= 0)
        SendNotification(PiggyBankShowCheckpointNotification, checkpoint);
    else if (PiggyBankPurchaseAvailable() && !facade.HasMediator(UIPiggyBankBuyoutWindowMediator::Name))
        LoadAndShowBuyoutWindow();
}

void PiggyBankProxy::ClaimAvailableCheckpointReward() {
    const auto wallet = GetPlayerMonetaryDataProxy(facade);
    // The index is looked up anew on each pass, and the flag set below is what ends the loop. With
    // 250 collected, checkpoints at 100 and 200 are paid in that order, then -1 stops it.
    for (int index = GetAvailableCheckpointId(); index >= 0; index = GetAvailableCheckpointId()) {
        const int reward = config().checkpointRewards[index];
        wallet->AddDiamonds(reward, false);
        data.checkpointRewardsReceived[index] = true;
        SaveAndSynchronize();
        // The wallet already holds the reward, so the count starts from the total less the reward.
        GetRewardAnimationMediator(facade)->ShowReward(wallet->totalDiamonds() - reward, wallet->totalDiamonds());
    }
}

// Only asks for the purchase; the bank counts as bought once SetPiggyBankPurchased has run.
void PiggyBankProxy::StartPiggyBankPurchase() const {
    const PurchaseExecutor grant{.product = PurchasedProductType::PiggyBank,
                                 .originalSku = GetPurchaseSku(),
                                 .source = std::string(PurchaseSource)};
    SendNotification(OnShopItemPressed, {grant.originalSku, grant.source, grant});
}

void PiggyBankProxy::SetPiggyBankPurchased() {
    // Also throws on a second call for the same bank, since a bought one is no longer available.
    if (!PiggyBankPurchaseAvailable())
        throw std::logic_error("Cannot purchase Piggy bank");
    data.piggyBankPurchased = true;
    Save();
    SendNotification(PiggyBankPurchasedNotification);
    SendNotification(AnalyticsPiggyBankBuy, std::string(PurchaseSource));
}

void PiggyBankProxy::TryClaimPiggyBankReward() {
    if (!IsPiggyBankPurchased())
        return;
    // Read before the reset, which drops the config that holds the size. The reset also clears the
    // purchased flag, so a second call pays nothing.
    const int diamonds = GetTotalPiggyBankSize();
    GetPlayerMonetaryDataProxy(facade)->AddDiamonds(diamonds, true);
    ResetPiggyBank();
    SendNotification(PiggyBankRewardClaimedNotification, diamonds);
    SendNotification(SynchronizeGameState, SynchronizationRequestConfig::Important());
}

// Leaves the bank's id, the used broadcasts, the counted books and the tutorial flag, so the same
// broadcast cannot start another bank.
void PiggyBankProxy::ResetPiggyBank() {
    data.piggyBankIsActive = false;
    data.piggyBankPurchased = false;
    data.piggyBankConfig.reset();
    data.currentPiggyBankDiamonds = 0;
    data.checkpointRewardsReceived.clear();
    Save();
}

void PiggyBankProxy::SetTutorialCompleted() {
    data.completedPiggyBankTutorial = true;
    SaveAndSynchronize();
}

void PiggyBankProxy::SaveAndSynchronize() {
    Save();
    SendNotification(SynchronizeGameState, SynchronizationRequestConfig::Important());
}

void PiggyBankProxy::LoadAndShowBuyoutWindow() const {
    // The mediator subscribes in its constructor, so it has to exist before the notification goes
    // out.
    LoadAndRegisterWindowIfNotPresent<UIPiggyBankBuyoutWindowMediator>(facade);
    SendNotification(PiggyBankShowBuyoutNotification);
}

void PiggyBankProxy::LoadAndShowFinalWindow() const {
    LoadAndRegisterWindowIfNotPresent<UIPiggyBankFinalWindowMediator>(facade);
    SendNotification(PiggyBankShowFinalWindowNotification);
}

void TryShowPiggyBank::Execute(const Notification&) {
    const auto bank = GetPiggyBankProxy(facade);
    if (!bank->IsActive())
        return;
    LoadAndRegisterWindowIfNotPresent<UIPiggyBankButtonMediator>(facade, true);
    // The button ends a bank whose days ran out while the game was closed.
    if (!bank->IsActive())
        return;
    // Registered ahead of the promo window, whose Close calls this mediator directly.
    LoadAndRegisterWindowIfNotPresent<UIPiggyBankInfoWindowMediator>(facade);

    const auto player = GetPlayerPlaythroughProgressProxy(facade);
    // A bought bank stays active until it is claimed, so it is tested before the other windows.
    if (bank->IsPiggyBankPurchased()) {
        bank->LoadAndShowFinalWindow();
    } else if (player->IsPromoWindowViewed(bank->GetPiggyBankId()) && bank->IsTutorialCompleted()) {
        bank->ShowPiggyBankCurrentMilestoneIfNeeded();
    } else {
        LoadAndRegisterWindowIfNotPresent<UIPiggyBankPromoWindowMediator>(facade)->Show();
        player->SetPromoWindowViewed(bank->GetPiggyBankId());
    }
}

}  // namespace moonvale
