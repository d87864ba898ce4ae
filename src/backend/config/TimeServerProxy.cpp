#include "backend/config/TimeServerProxy.h"

#include "backend/config/ConfigServerDataProxy.h"
#include "frame/common/Tolva.h"
#include "platform/async/FrameLoop.h"
#include "platform/device/Device.h"

namespace moonvale {

Task<> TimeServerProxy::Initialize() {
    if (initialized())
        co_return;
    const ConfigServerData config = co_await GetConfigServerDataProxy(facade)->GetServerData();
    startupTimeUTC_ = DateTime::UnixEpoch() + TimeSpan::FromMilliseconds(static_cast<double>(config.timestamp));
    SendNotification(TimeServerInitializedEvent);
}

DateTime TimeServerProxy::GetUtcDateNow() const {
    if (startupTimeUTC_)
        return *startupTimeUTC_ + TimeSpan::FromSeconds(FrameLoop::realTime());
    Tolva::LogError("You are using time server proxy before it was initialized. Local time will be used as a fallback");
    return Device::UtcNow();
}

}  // namespace moonvale
