#pragma once

#include "frame/common/Amounts.h"
#include "frame/hub/Mediator.h"
#include "platform/device/DateTime.h"
#include "shop/catalogue/PurchaseItem.h"

namespace moonvale {

class IStorageFileProxy;

inline constexpr Topic<> ShowStarterPackPromo{"ShowStarterPackPromo"};
inline constexpr Topic<> ShowStarterPackIcon{"ShowStarterPackIcon"};
inline constexpr Topic<> BuyStarterPack{"BuyStarterPack"};
inline constexpr Topic<> OnStarterPackStarted{"OnStarterPackStarted"};
inline constexpr Topic<> OnStarterPackBought{"OnStarterPackBought"};
inline constexpr Topic<> OnStarterPackTimedOut{"OnStarterPackTimedOut"};

/// The payload of a "starter_pack" broadcast.
struct StarterPackConfig {
    /// In hours.
    float duration = 24;
    int maxHoursAfterRegistration = 24;
    int minSpentDiamonds = 1;
    /// A player who holds more is not offered the pack.
    int maxDiamonds = 24;
    int diamonds = 0;
    int keys = 0;
    std::string sku;
    /// The product whose price is shown struck through.
    std::string fullPriceSku;
    /// Both in per cent, and only shown.
    float discount = 0;
    float valuePercent = 0;
};
MOONVALE_RECORD(StarterPackConfig, (duration, AmountUpTo(Amounts::MostHours)),
                (maxHoursAfterRegistration, AmountUpTo(Amounts::MostHours)),
                (minSpentDiamonds, AmountUpTo(Amounts::MostBalance)), (maxDiamonds, AmountUpTo(Amounts::MostBalance)),
                (diamonds, AmountUpTo(Amounts::MostDiamonds)), (keys, AmountUpTo(Amounts::MostKeys)), sku, fullPriceSku,
                (discount, AmountUpTo(Amounts::MostPercent)), (valuePercent, AmountUpTo(Amounts::MostPercent)))

enum class StarterPackStatus { None, Started, Finished, Bought };

struct StarterPackVO {
    std::optional<StarterPackConfig> config;
    StarterPackStatus status = StarterPackStatus::None;
    /// On the server's clock, in UTC.
    DateTime startDate;
};
MOONVALE_RECORD(StarterPackVO, (config, SaveStatePropertyAttribute("starter_pack_config")),
                (status, SaveStatePropertyAttribute("starter_pack_status")),
                (startDate, InFileAsTicks("_startDateTicks"), SaveStatePropertyAttribute("starer_pack_start_ticks")))

/// An offer of `MultiOfferProxy`'s list.
class MultiOffer {
public:
    virtual ~MultiOffer() = default;

    /// True only when the offer starts now.
    virtual bool TryActivate() = 0;
    virtual bool IsFinished() const = 0;
};

/// The one-time, time-limited pack for a new player who has begun to spend diamonds and holds few.
class StarterPackOffer final : public MultiOffer {
public:
    using Status = StarterPackStatus;
    static constexpr std::string_view LogChannel = "StarterPack";

    /// `offerData` is part of the record that `storage` keeps.
    StarterPackOffer(Facade& facade, StarterPackVO& offerData, IStorageFileProxy& storage)
        : facade_(facade), offerData_(offerData), storage_(storage) {}

    bool TryActivate() override;
    /// For a player who lacks keys or diamonds. When it returns false the caller shows the instant offer.
    bool TryShowPromo();
    void BuyStarterPackProduct() const;
    void SetStarterPackBought();
    void TimeOut();

    Status GetStatus() const { return offerData_.status; }
    bool IsActive() const { return GetStatus() == Status::Started; }
    bool IsFinished() const override { return GetStatus() == Status::Finished || WasBought(); }
    bool WasBought() const { return GetStatus() == Status::Bought; }
    bool WasActivated() const { return GetStatus() != Status::None; }
    /// Negative once the end has passed.
    TimeSpan GetTimeLeft() const;
    TimeSpan GetTimeSinceStarted() const;
    float GetDiscountAmount() const { return config().discount; }
    float GetValueAmount() const { return config().valuePercent; }
    std::vector<PurchaseItemVO> GetItems() const;
    std::string GetProductWithDiscountLocalizedPrice() const;
    std::string GetFullPriceProductLocalizedPrice() const;

private:
    StarterPackConfig config() const { return offerData_.config.value_or(StarterPackConfig{}); }
    std::optional<StarterPackConfig> GetOfferedConfig() const;
    void Activate(const StarterPackConfig& offered);
    void EnsureMediator();
    void Finish(Status status);

    Facade& facade_;
    StarterPackVO& offerData_;
    IStorageFileProxy& storage_;
};

/// Registered while the starter pack runs: shows its icon, sells it and times it out.
class StarterPackMediator final : public Mediator {
public:
    static constexpr std::string_view Name = "StarterPackMediator";

    explicit StarterPackMediator(Facade& facade);

    void OnRegister() override { SendNotification(ShowStarterPackIcon); }
    void OnRemove() override;
};

}  // namespace moonvale
