#pragma once

#include "frame/persistence/StorageFileProxy.h"

namespace moonvale {

struct PromoCodeGuidVO {
    std::string guid;
    /// When it was made, on the server's clock.
    DateTime created;
};
MOONVALE_RECORD(PromoCodeGuidVO, guid, (created, InFileAsTicks("_ticks")))

struct PromoCodesCacheVO {
    OrderedMap<PromoCodeGuidVO> cachedGuidsMap;
};
MOONVALE_RECORD(PromoCodesCacheVO, (cachedGuidsMap, SaveStatePropertyAttribute(), InFileAsLists("_keys", "_values")))

/// Keeps a code's request id until the promo service has given a final answer, so that a code whose answer was lost is
/// recognised, and granted, when it is sent again.
class PromoCodesProxy final : public StorageFileProxy<PromoCodesCacheVO> {
public:
    static constexpr std::string_view Name = "PromoCodesProxy";

    explicit PromoCodesProxy(Facade& facade) : StorageFileProxy(facade, Name) { LoadOrCreate(); }

    /// Forgets the ids that are more than a day old, once in a run.
    void Initialize();

    std::string GetCachedGuidOrCreateNew(const std::string& code);
    bool HasCachedGuid(const std::string& code) const { return data.cachedGuidsMap.count(code) > 0; }
    void RemoveGuidFromCache(const std::string& code);

private:
    std::filesystem::path GetFilePath() const override { return GetPath("pc"); }
    void DeleteOldCachedGuids();

    bool isInitialized_ = false;
};
inline constexpr Accessor<PromoCodesProxy> GetPromoCodesProxy;

}  // namespace moonvale
