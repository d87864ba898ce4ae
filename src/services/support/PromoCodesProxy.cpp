#include "services/support/PromoCodesProxy.h"

#include "backend/config/TimeServerProxy.h"
#include "platform/device/Random.h"

namespace moonvale {

std::string PromoCodesProxy::GetCachedGuidOrCreateNew(const std::string& code) {
    if (!HasCachedGuid(code)) {
        data.cachedGuidsMap[code] = {NewGuid(), GetTimeServerProxy(facade)->GetUtcDateNow()};
        Save();
    }
    return data.cachedGuidsMap[code].guid;
}

void PromoCodesProxy::RemoveGuidFromCache(const std::string& code) {
    data.cachedGuidsMap.erase(code);
    Save();
}

}  // namespace moonvale
