#pragma once

#include <array>

#include "frame/hub/Proxy.h"
#include "platform/device/DateTime.h"
#include "platform/json/Record.h"

namespace moonvale {

/// The payload of a "Sale3x" broadcast. A date without a zone is UTC.
struct Sale3xBroadcastVO {
    static constexpr std::string_view Name = "Sale3x";

    std::string startTime;
    std::string endTime;
};
BOOST_DESCRIBE_STRUCT(Sale3xBroadcastVO, (), (startTime, endTime))

/// Knows whether the 3x sale runs for this player: two diamond packs then hold three times as much for their price.
class SaleHelperProxy final : public Proxy {
public:
    static constexpr std::string_view Name = "SaleHelperProxy";
    static constexpr TimeSpan MinTimeSinceRegistration = TimeSpan::FromDays(3);
    /// A normal pack and its sale pack, twice.
    static constexpr auto SaleSkus = std::to_array<std::string_view>({
        "com.quorvell.moonvale.20_diamonds",
        "com.quorvell.moonvale.60_diamonds_3x_sale",
        "com.quorvell.moonvale.60_diamonds",
        "com.quorvell.moonvale.180_diamonds_3x_sale",
    });

    explicit SaleHelperProxy(Facade& facade) : Proxy(facade, Name) {}

    /// Takes the dates of the broadcast that ends last, and lets the splash go on.
    void RefreshSaleStatus();
    /// Takes the player's first-open date; until then no sale is active.
    void OnPlayedDataSynchronized();

    bool IsSaleActive() const;
    /// Zero without a sale, negative after its end.
    TimeSpan GetSaleTimeLeft() const;
    /// The share of the sale that has passed, from 0 to 1.
    float GetSaleProgress() const;
    static bool IsSaleSku(std::string_view sku) { return std::ranges::count(SaleSkus, sku) > 0; }

private:
    DateTime saleStartTime_;
    DateTime saleEndTime_;
    DateTime firstOpenDate_{DateTime::MaxTicks};
};
inline constexpr Accessor<SaleHelperProxy> GetSaleHelperProxy;

}  // namespace moonvale
