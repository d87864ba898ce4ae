/*
 * Implements the parts of the progress record that need more than a plain assignment: dates from
 * two clocks, prices from the store catalogue and ids from chapter manifests. The methods that
 * change the record save it before they return.
 */
#include "story/economy/PlayerPlaythroughProgressProxy.h"

#include "backend/config/TimeServerProxy.h"
#include "backend/content/Manifests.h"
#include "frame/common/CollectionExtensions.h"
#include "shop/catalogue/StoreCatalogue.h"

namespace moonvale {
namespace {

constexpr std::string_view DatePattern = "yyyy-MM-dd";
constexpr int RateUsChapter = 3;

}  // namespace

// LoadOrCreate is called from this body because the overrides of GetFilePath and OnCreateDefault
// cannot be reached while the base class is still being constructed.
PlayerPlaythroughProgressProxy::PlayerPlaythroughProgressProxy(Facade& facade) : StorageFileProxy(facade, Name) {
    LoadOrCreate();
}

PlayerPlaythroughProgressVO PlayerPlaythroughProgressProxy::OnCreateDefault() {
    // The device clock gives a provisional date, which SetFirstOpenDateFromTimeServerIfNeeded
    // replaces during the first launch.
    return {.firstOpenDate = Device::UtcNow().Format(DatePattern)};
}

void PlayerPlaythroughProgressProxy::SetFirstOpenDateFromTimeServerIfNeeded() {
    if (data.isFirstLaunch)
        Set(data.firstOpenDate, GetTimeServerProxy(facade)->GetDateNow().Format(DatePattern));
}

bool PlayerPlaythroughProgressProxy::ShouldShowRateUsWindowAfterChapter(const ChapterManifest& chapterManifest) const {
    return !data.hasSeenRateUsWindow && chapterManifest.chapterNumber == RateUsChapter;
}

void PlayerPlaythroughProgressProxy::IncreaseTotalMoneySpend(std::string_view productId) {
    const auto price = TryGetPriceForSku(productId);
    // A product without a known price, or with an id ending in "_dollars", leaves both the sum and
    // the number of payments as they were.
    if (!price || productId.ends_with("_dollars"))
        return;
    data.totalMoneySpent += *price;
    ++data.paidTimes;
    Save();
}

void PlayerPlaythroughProgressProxy::IncreaseTotalDiamondsSpent(int diamonds, int purchasedDiamonds) {
    data.diamondsSpent += diamonds;
    data.purchasedDiamondsSpent += purchasedDiamonds;
    Save();
}

std::string PlayerPlaythroughProgressProxy::GetLastPlayedBookId() const {
    return data.lastPlayedBookId.empty() ? std::string(DefaultBookId) : data.lastPlayedBookId;
}

void PlayerPlaythroughProgressProxy::SetLastOpenedBook(const ChapterManifest& chapterManifest) {
    SetLastBook(chapterManifest.GetFullId());
}

bool PlayerPlaythroughProgressProxy::IsPromoWindowViewed(std::string_view windowId) const {
    return Contains(data.viewedPromoWindows, windowId);
}

void PlayerPlaythroughProgressProxy::SetPromoWindowViewed(std::string_view windowId) {
    // Viewing a window again adds no second entry, though the record is still saved.
    AddIfNotPresent(data.viewedPromoWindows, windowId);
    Save();
}

}  // namespace moonvale
