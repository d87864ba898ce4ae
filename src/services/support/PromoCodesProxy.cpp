#include "services/support/PromoCodesProxy.h"

#include "backend/config/TimeServerProxy.h"
#include "platform/device/Random.h"

namespace moonvale {

void PromoCodesProxy::Initialize() {
    if (!std::exchange(isInitialized_, true))
        DeleteOldCachedGuids();
}

void PromoCodesProxy::DeleteOldCachedGuids() {
    const auto now = GetTimeServerProxy(facade)->GetUtcDateNow();
    for (const auto cached = data.cachedGuidsMap; const auto& [code, entry] : cached)
        if (now - entry.created > TimeSpan::FromDays(1))
            data.cachedGuidsMap.erase(code);
    Save();
}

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
