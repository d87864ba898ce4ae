#pragma once

#include <string>
#include <vector>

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
BOOST_DESCRIBE_STRUCT(PiggyBankConfigVO, (),
                      (paymentGroups, totalSize, totalDays, checkpoints, checkpointRewards, defaultPurchaseSku,
                       rewardFreeChoice, rewardPaidChoice, rewardPaidOutfit, rewardPaidHaircut, rewardDaily,
                       rewardAchievements, rewardChapterFinished, rewardBookFinished, rewardNewBookOpened,
                       rewardExclusiveBookPurchased, rewardNewCollectibleCard))

/// The payload of a "piggy_bank" broadcast, and the value of the remote key of that name.
struct PiggyBankPaymentGroups {
    std::vector<PiggyBankConfigVO> paymentGroups;
};
BOOST_DESCRIBE_STRUCT(PiggyBankPaymentGroups, (), (paymentGroups))

}  // namespace moonvale
