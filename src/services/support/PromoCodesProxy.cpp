#include "services/support/PromoCodesProxy.h"

#include "backend/config/TimeServerProxy.h"
#include "platform/device/Random.h"

namespace moonvale {

std::string PromoCodesProxy::GetCachedGuidOrCreateNew(const std::string& code) {
    if (!HasCachedGuid(code)) {
        // A request sent under an id that a kill or a full disk then loses would spend the code for nobody.
        FileTransaction stored;
        data.cachedGuidsMap[code] = {NewGuid(), GetTimeServerProxy(facade)->GetUtcDateNow()};
        Save();
        stored.Complete();
    }
    return data.cachedGuidsMap[code].guid;
}

void PromoCodesProxy::RemoveGuidFromCache(const std::string& code) {
    data.cachedGuidsMap.erase(code);
    Save();
}

}  // namespace moonvale
