#pragma once

#include <limits>
#include <string>
#include <vector>

#include "frame/persistence/StorageFileProxy.h"
#include "story/economy/PurchaseGate.h"

namespace moonvale {

struct PurchaseHistoryEntryVO {
    /// Where in the game the purchase was started.
    std::string source;
    std::string sku;
    DateTime utcDate;
};
MOONVALE_RECORD(PurchaseHistoryEntryVO, source, sku, (utcDate, InFileAsTicks("_utcDateTicks")))

struct PlayerMonetaryDataVO {
    int keys = 0;
    /// Free and bought together.
    int diamonds = 0;
    int purchasedDiamonds = 0;
    std::vector<PurchaseHistoryEntryVO> purchaseHistory;
};
MOONVALE_RECORD(PlayerMonetaryDataVO, (keys, SaveStatePropertyAttribute(), AddToGDPRAttribute()),
                (diamonds, SaveStatePropertyAttribute(), AddToGDPRAttribute()),
                (purchasedDiamonds, SaveStatePropertyAttribute()), (purchaseHistory, SaveStatePropertyAttribute()))

inline constexpr Topic<PlayerMonetaryDataVO> KeysQuanityChanged{"KeysQuanityChanged"};
inline constexpr Topic<PlayerMonetaryDataVO> DiamondsQuantityChanged{"DiamondsQuantityChanged"};

struct PaymentGroupsConfigVO {
    int updatePeriodDays = 0;
    /// The highest payment of each group, in US dollars.
    std::vector<float> paymentGroups;

    TimeSpan GetUpdatePeriod() const { return TimeSpan::FromDays(updatePeriodDays); }
};

struct SpentDiamonds {
    int spentFreeDiamonds = 0;
    int spentPurchasedDiamonds = 0;
};

/// The player's keys, diamonds and store purchases. Every change is announced and saved at once; no balance goes
/// below zero.
class PlayerMonetaryDataProxy final : public StorageFileProxy<PlayerMonetaryDataVO> {
public:
    static constexpr std::string_view Name = "PlayerMonetaryDataProxy";
    static constexpr int MaxAutoRenewalKeys = 2;
    static inline const PaymentGroupsConfigVO DefaultPaymentGroupsConfig{
        30, {0, 1.99F, 4.99F, 9.99F, 19.99F, 49.99F, 99.99F, std::numeric_limits<float>::max()}};

    explicit PlayerMonetaryDataProxy(Facade& facade);

    int keys() const { return data.keys; }
    bool HasKeys() const { return data.keys > 0; }
    void SetKeys(int value);
    void AddKeys(int amount);
    void ConsumeOneKey() { AddKeys(-1); }
    void RemoveKeys() { SetKeys(-data.keys); }

    int totalDiamonds() const { return data.diamonds; }
    int purchasedDiamonds() const { return data.purchasedDiamonds; }
    int freeDiamonds() const { return data.diamonds - data.purchasedDiamonds; }
    bool CanConsumeDiamonds(int cost) const { return data.diamonds >= cost; }
    void SetDiamonds(int value);
    void AddDiamonds(int amount, bool diamondsWasPurchased = false);
    void RemoveDiamonds() { SetDiamonds(-data.diamonds); }
    /// Bought diamonds go first. The caller has checked `CanConsumeDiamonds`.
    SpentDiamonds ConsumeDiamonds(int cost);

    std::vector<PurchaseHistoryEntryVO>& GetPurchaseHistory() { return data.purchaseHistory; }
    void AddPurchaseEntryToHistory(std::string source, std::string sku);
    /// From 0 to 7, by the dearest purchase of the last 30 days.
    int CalculateCurrentPaymentGroup() const;

    /// Passed by every purchase where it begins: a store pack, and whatever is paid for with diamonds.
    PurchaseGate purchaseGate;

private:
    std::filesystem::path GetFilePath() const override { return GetPath("pm"); }
    PlayerMonetaryDataVO OnCreateDefault() override { return {.keys = 2, .diamonds = 100}; }
    void OnLoaded() override { CheckAndFixPurchasedDiamondsCount(); }
    void OnSaved() override;

    void SetPurchasedDiamonds(int value) { data.purchasedDiamonds = std::max(value, 0); }
    void CheckAndFixPurchasedDiamondsCount() { SetPurchasedDiamonds(std::min(data.purchasedDiamonds, data.diamonds)); }
};
inline constexpr Accessor<PlayerMonetaryDataProxy> GetPlayerMonetaryDataProxy;

}  // namespace moonvale
