/*
 * Derives the server's time at launch from the configuration document and adds the real time since
 * launch to tell the current time.
 */
#include "backend/config/TimeServerProxy.h"

#include "backend/config/ConfigServerDataProxy.h"
#include "frame/common/Tolva.h"
#include "platform/async/FrameLoop.h"
#include "platform/device/Device.h"

namespace moonvale {

Task<> TimeServerProxy::Initialize() {
    if (initialized())
        co_return;
    const auto configProxy = GetConfigServerDataProxy(facade);
    const ConfigServerData config = co_await configProxy->GetServerData();
    // The player may have sat at the connection-error window for hours before this document was asked for.
    startupTimeUTC_ = DateTime::UnixEpoch() + TimeSpan::FromMilliseconds(static_cast<double>(config.timestamp)) -
                      TimeSpan::FromSeconds(configProxy->requestTime());
    SendNotification(TimeServerInitializedEvent);
}

DateTime TimeServerProxy::GetUtcDateNow() const {
    // A document stamped 12:00:00 and requested 40 seconds after launch puts the launch at
    // 11:59:20; at 100 seconds this returns 12:01:00.
    if (startupTimeUTC_)
        return *startupTimeUTC_ + TimeSpan::FromSeconds(FrameLoop::realTime());
    Tolva::LogError("You are using time server proxy before it was initialized. Local time will be used as a fallback");
    return Device::UtcNow();
}

}  // namespace moonvale
