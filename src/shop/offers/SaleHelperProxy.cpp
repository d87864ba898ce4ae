/*
 * Keeps the dates of one sale and tells from them, by the server's clock, whether it is on and how
 * far it has run. `RefreshSaleStatus` fills in the dates from the broadcasts, and
 * `OnPlayedDataSynchronized` the player's first-open date. `IsSaleActive` is false until both have
 * been set, so the two may come in either order.
 */
#include "shop/offers/SaleHelperProxy.h"

#include "backend/config/BroadcastsProxy.h"
#include "backend/config/TimeServerProxy.h"
#include "backend/remote/ABTests.h"
#include "frame/common/CommonExtensions.h"
#include "lobby/startup/CurrentSplashLoadingProgressProxy.h"
#include "shop/offers/BroadcastPayload.h"
#include "story/economy/PlayerPlaythroughProgressProxy.h"

namespace moonvale {
namespace {

std::optional<DateTime> ParseUtc(std::string_view text) {
    const auto date = DateTime::Parse(text);
    return date && date->kind() == DateTimeKind::Local ? date->ToUniversalTime() : date;
}

bool HasSoundDates(const Sale3xBroadcastVO& sale) {
    const auto start = ParseUtc(sale.startTime);
    const auto end = ParseUtc(sale.endTime);
    return start && end && *start < *end;
}

}  // namespace

void SaleHelperProxy::RefreshSaleStatus() {
    for (const auto& broadcast : GetBroadcastsProxy(facade)->GetBroadcasts(Sale3xBroadcastVO::Name)) {
        const auto sale = ReadOfferPayload<Sale3xBroadcastVO>(broadcast, HasSoundDates);
        // The unset end lies before any real date, so the first sound sale is taken. After that
        // only a strictly later end replaces the dates, and always both together.
        if (sale && *ParseUtc(sale->endTime) > saleEndTime_) {
            saleStartTime_ = *ParseUtc(sale->startTime);
            saleEndTime_ = *ParseUtc(sale->endTime);
        }
    }
    GetCurrentSplashLoadingProgressProxy(facade)->SetSaleInfoDataLoaded(true);
}

void SaleHelperProxy::OnPlayedDataSynchronized() {
    const auto& firstOpenDate = GetPlayerPlaythroughProgressProxy(facade)->playerData().firstOpenDate;
    // A text that does not parse leaves the old value, at first the latest possible date, which
    // makes the age in `IsSaleActive` negative.
    firstOpenDate_ = DateTime::ParseExact(firstOpenDate, "yyyy-MM-dd").value_or(firstOpenDate_);
}

bool SaleHelperProxy::IsSaleActive() const {
    return IsPositive(GetSaleTimeLeft()) && GetABTestsProxy(facade)->Get<Sale3xABTest>().IsEnabled() &&
           GetTimeServerProxy(facade)->GetUtcDateNow() - firstOpenDate_ > MinTimeSinceRegistration;
}

TimeSpan SaleHelperProxy::GetSaleTimeLeft() const {
    return saleEndTime_ == DateTime() ? TimeSpan() : saleEndTime_ - GetTimeServerProxy(facade)->GetUtcDateNow();
}

float SaleHelperProxy::GetSaleProgress() const {
    // With 4 of 10 hours left the result is 1 - 0.4 = 0.6. Unset dates give length 0 and skip the
    // division.
    const double length = (saleEndTime_ - saleStartTime_).totalSeconds();
    return length > 0 ? static_cast<float>(std::clamp(1 - GetSaleTimeLeft().totalSeconds() / length, 0.0, 1.0)) : 0;
}

}  // namespace moonvale
