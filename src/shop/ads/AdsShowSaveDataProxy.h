/*
 * Stores how many daily videos were watched and on which day. AdsWindowMediator compares that day
 * with the current one, resets the count when a new day has come, and calls Save after its
 * changes.
 */
#pragma once

#include "frame/common/Tolva.h"
#include "frame/persistence/StorageFileProxy.h"

namespace moonvale {

struct AdsShowSaveDataVO {
    static constexpr std::string_view SerializationFormat = "dd/MM/yyyy HH:mm:ss";

    /// The daily videos watched on the recorded day.
    int lastAdsShowCount = 0;
    std::string lastDate;

    void UpdateLastViewUtcDate(DateTime date) { lastDate = date.Format(SerializationFormat); }

    /// The smallest date when none is recorded.
    DateTime GetLastViewUtcDateTime() const {
        const auto date = DateTime::ParseExact(lastDate, SerializationFormat);
        if (!date)
            Tolva::LogWarning("ERROR PARSING AD VIEW DATE: " + lastDate);
        // An empty or unreadable date becomes the smallest one, so the current day counts as later
        // and the daily count starts again at zero.
        return date.value_or(DateTime());
    }
};
// The date is stored under "_lastDate", not under the member's name; with another key, dates
// already saved would not be found.
MOONVALE_RECORD(AdsShowSaveDataVO, (lastAdsShowCount, SaveStatePropertyAttribute()),
                (lastDate, JsonKey("_lastDate"), SaveStatePropertyAttribute()))

/// Keeps the count of the daily videos.
class AdsShowSaveDataProxy final : public StorageFileProxy<AdsShowSaveDataVO> {
public:
    static constexpr std::string_view Name = "AdsShowSaveDataProxy";

    explicit AdsShowSaveDataProxy(Facade& facade) : StorageFileProxy(facade, Name) { LoadOrCreate(); }

    AdsShowSaveDataVO& adsShowData() { return data; }

private:
    std::filesystem::path GetFilePath() const override { return GetPath("ads_show/adsshow"); }
};
inline constexpr Accessor<AdsShowSaveDataProxy> GetAdsShowSaveDataProxy;

}  // namespace moonvale
