#pragma once

#include "backend/remote/PiggyBankConfig.h"
#include "frame/hub/Command.h"
#include "frame/persistence/StorageFileProxy.h"

namespace moonvale {

struct KelDtoBroadcast;

inline constexpr Topic<> TryShowPiggyBankRequested{"TryShowPiggyBank"};
/// The amount that was dropped, even where less of it fitted.
inline constexpr Topic<int> PiggyBankDiamondsAddedNotification{"PiggyBankDiamondsAddedNotification"};
/// The checkpoint's index.
inline constexpr Topic<int> PiggyBankShowCheckpointNotification{"PiggyBankShowCheckpointNotification"};
inline constexpr Topic<> PiggyBankShowBuyoutNotification{"PiggyBankShowBuyoutNotification"};
inline constexpr Topic<> PiggyBankShowFinalWindowNotification{"PiggyBankShowFinalWindowNotification"};
inline constexpr Topic<> PiggyBankPurchasedNotification{"PiggyBankPurchasedNotification"};
/// The diamonds paid.
inline constexpr Topic<int> PiggyBankRewardClaimedNotification{"PiggyBankRewardClaimedNotification"};
inline constexpr Topic<> PiggyBankBlockedByOtherOfferNotification{"PiggyBankBlockedByOtherOfferNotification"};

struct PiggyBankProxyVO {
    bool piggyBankIsActive = false;
    /// Bought out and not yet claimed.
    bool piggyBankPurchased = false;
    /// The broadcast that started the current or last bank.
    std::string piggyBankId;
    /// A copy, so that later broadcasts do not touch a running bank.
    std::optional<PiggyBankConfigVO> piggyBankConfig;
    int currentPiggyBankDiamonds = 0;
    std::vector<bool> checkpointRewardsReceived;
    bool completedPiggyBankTutorial = false;
    /// The books that have counted as newly opened.
    std::vector<std::string> piggyBankNewBookIds;
    /// Every broadcast that has started a bank.
    std::vector<std::string> piggyBankBroadcastIds;
    std::int64_t startDateTicks = 0;

    DateTime startDate() const { return DateTime(startDateTicks, DateTimeKind::Utc); }
};
MOONVALE_RECORD(PiggyBankProxyVO, (piggyBankIsActive, SaveStatePropertyAttribute()),
                (piggyBankPurchased, SaveStatePropertyAttribute()), (piggyBankId, SaveStatePropertyAttribute()),
                (piggyBankConfig, SaveStatePropertyAttribute()),
                (currentPiggyBankDiamonds, SaveStatePropertyAttribute()),
                (checkpointRewardsReceived, SaveStatePropertyAttribute()),
                (completedPiggyBankTutorial, SaveStatePropertyAttribute()),
                (piggyBankNewBookIds, SaveStatePropertyAttribute()),
                (piggyBankBroadcastIds, SaveStatePropertyAttribute()),
                (startDateTicks, JsonKey("_piggyBankStartDateTicks"), SaveStatePropertyAttribute()))

/// A time-limited bank that ordinary play fills with diamonds. Checkpoints on the way pay small rewards; the full bank
/// can be bought out and then claimed. One that is not bought in time is lost.
class PiggyBankProxy final : public StorageFileProxy<PiggyBankProxyVO> {
public:
    static constexpr std::string_view Name = "PiggyBankProxy";
    static constexpr std::string_view LogChannel = "Piggy bank";
    static constexpr std::string_view PurchaseSource = "piggybank_purchase";

    enum class RewardType {
        FreeChoice,
        PaidChoice,
        PaidOutfit,
        PaidHaircut,
        Daily,
        Achievements,
        ChapterFinished,
        BookFinished,
        NewBookOpened,
        ExclusiveBookPurchased,
        NewCollectibleCard,
    };

    explicit PiggyBankProxy(Facade& facade) : StorageFileProxy(facade, Name) { LoadOrCreate(); }

    bool IsActive() const { return data.piggyBankIsActive && GetTotalPiggyBankSize() > 0; }
    bool IsFull() const { return GetCollectedDiamondsCount() == GetTotalPiggyBankSize(); }
    bool PiggyBankPurchaseAvailable() const { return IsActive() && IsFull() && !data.piggyBankPurchased; }
    bool IsPiggyBankPurchased() const { return IsActive() && data.piggyBankPurchased; }
    /// Only the lowest checkpoint that is reached and unclaimed is available.
    bool CheckpointAvailable(int index) const { return index >= 0 && index == GetAvailableCheckpointId(); }
    /// -1 for none.
    int GetAvailableCheckpointId() const;
    /// All zeros without a bank.
    const PiggyBankConfigVO& config() const;
    int GetCollectedDiamondsCount() const { return data.currentPiggyBankDiamonds; }
    int GetTotalPiggyBankSize() const { return config().totalSize; }
    const std::string& GetPurchaseSku() const { return config().defaultPurchaseSku; }
    const std::string& GetPiggyBankId() const { return data.piggyBankId; }
    int GetRewardFor(RewardType type) const;
    bool IsTutorialCompleted() const { return data.completedPiggyBankTutorial; }
    /// A day that has begun counts.
    int GetDaysLeft() const;
    int GetDaysSinceStart() const { return GetTimeSinceStart().days(); }
    bool PiggyBankWasActivated(const std::string& id) const;

    /// Once for every lobby start: starts a bank if one is on offer, and shows the window that is due.
    void TryRefreshAndShow();
    /// `id` is the full book id of `NewBookOpened`, which counts once for each book.
    void AddRewardFor(RewardType type, const std::string& id = {});
    void AddDiamonds(int amount);
    void ShowPiggyBankCurrentMilestoneIfNeeded() const;
    /// Pays every checkpoint that is reached.
    void ClaimAvailableCheckpointReward();
    void StartPiggyBankPurchase() const;
    /// Throws unless the bank can be bought.
    void SetPiggyBankPurchased();
    void TryClaimPiggyBankReward();
    void ResetPiggyBank();
    void SetTutorialCompleted();
    void LoadAndShowBuyoutWindow() const;
    void LoadAndShowFinalWindow() const;

private:
    std::filesystem::path GetFilePath() const override { return GetPath("pbank"); }
    void TryActivatingNewPiggyBank();
    std::optional<PiggyBankConfigVO> ChooseConfig(const KelDtoBroadcast& broadcast) const;
    TimeSpan GetTimeSinceStart() const;
    void SaveAndSynchronize();
};
inline constexpr Accessor<PiggyBankProxy> GetPiggyBankProxy;

/// Decides which of the bank's windows opens with the lobby.
class TryShowPiggyBank final : public Command<TryShowPiggyBankRequested> {
public:
    using Command::Command;
    void Execute(const Notification&) override;
};

}  // namespace moonvale
