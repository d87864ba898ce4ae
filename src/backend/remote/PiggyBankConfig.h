#pragma once

#include <string>
#include <vector>

#include "frame/common/Amounts.h"
#include "platform/json/Record.h"

namespace moonvale {

/// One piggy bank, as the maker configures it.
struct PiggyBankConfigVO {
    /// The payment groups that it serves.
    std::vector<int> paymentGroups;
    int totalSize = 0;
    double totalDays = 0;
    /// The contents at which each checkpoint is reached, and the diamonds that it pays.
    std::vector<int> checkpoints;
    std::vector<int> checkpointRewards;
    std::string defaultPurchaseSku;
    /// The diamonds that each action adds to the bank.
    int rewardFreeChoice = 0;
    int rewardPaidChoice = 0;
    int rewardPaidOutfit = 0;
    int rewardPaidHaircut = 0;
    int rewardDaily = 0;
    int rewardAchievements = 0;
    int rewardChapterFinished = 0;
    int rewardBookFinished = 0;
    int rewardNewBookOpened = 0;
    int rewardExclusiveBookPurchased = 0;
    int rewardNewCollectibleCard = 0;
};
MOONVALE_RECORD(
    PiggyBankConfigVO, (paymentGroups, AmountUpTo(Amounts::MostCount)), (totalSize, AmountUpTo(Amounts::MostDiamonds)),
    (totalDays, AmountUpTo(Amounts::MostDays)), (checkpoints, AmountUpTo(Amounts::MostDiamonds)),
    (checkpointRewards, AmountUpTo(Amounts::MostDiamonds)), defaultPurchaseSku,
    (rewardFreeChoice, AmountUpTo(Amounts::MostDiamonds)), (rewardPaidChoice, AmountUpTo(Amounts::MostDiamonds)),
    (rewardPaidOutfit, AmountUpTo(Amounts::MostDiamonds)), (rewardPaidHaircut, AmountUpTo(Amounts::MostDiamonds)),
    (rewardDaily, AmountUpTo(Amounts::MostDiamonds)), (rewardAchievements, AmountUpTo(Amounts::MostDiamonds)),
    (rewardChapterFinished, AmountUpTo(Amounts::MostDiamonds)), (rewardBookFinished, AmountUpTo(Amounts::MostDiamonds)),
    (rewardNewBookOpened, AmountUpTo(Amounts::MostDiamonds)),
    (rewardExclusiveBookPurchased, AmountUpTo(Amounts::MostDiamonds)),
    (rewardNewCollectibleCard, AmountUpTo(Amounts::MostDiamonds)))

/// The payload of a "piggy_bank" broadcast, and the value of the remote key of that name.
struct PiggyBankPaymentGroups {
    std::vector<PiggyBankConfigVO> paymentGroups;
};
BOOST_DESCRIBE_STRUCT(PiggyBankPaymentGroups, (), (paymentGroups))

}  // namespace moonvale
