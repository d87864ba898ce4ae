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

/// Keeps a code's request id until the promo service has refused it for good, or its grant is on the disk, so that a
/// code whose answer was lost, or whose grant a kill cut short, is recognised and granted when it is sent again. The
/// service answers a repeated id for ever, so an id never grows too old to keep.
class PromoCodesProxy final : public StorageFileProxy<PromoCodesCacheVO> {
public:
    static constexpr std::string_view Name = "PromoCodesProxy";

    explicit PromoCodesProxy(Facade& facade) : StorageFileProxy(facade, Name) { LoadOrCreate(); }

    /// Throws `FileTransaction::NotWritten` when a new id cannot be stored, so that no request goes out under it.
    std::string GetCachedGuidOrCreateNew(const std::string& code);
    bool HasCachedGuid(const std::string& code) const { return data.cachedGuidsMap.count(code) > 0; }
    void RemoveGuidFromCache(const std::string& code);

private:
    std::filesystem::path GetFilePath() const override { return GetPath("pc"); }
};
inline constexpr Accessor<PromoCodesProxy> GetPromoCodesProxy;

}  // namespace moonvale
