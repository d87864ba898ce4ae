/*
 * Runs both deletions behind a waiting panel, then reports one outcome and closes the application
 * once the player has answered. Neither deletion lets a standard exception out: each logs it and
 * returns false, so a failure of one does not keep the other from being tried.
 */
#include "services/privacy/ResetUserProgressGDPRCommand.h"

#include "cloudsave/ServerProfileHelperProxy.h"
#include "frame/common/Tolva.h"
#include "frame/hub/AppTopics.h"
#include "frame/windows/messages/CommonMessagePanel.h"
#include "frame/windows/messages/CustomMessageWindow.h"
#include "platform/device/Device.h"
#include "platform/sdk/CrashReporter.h"
#include "services/analytics/AnalyticsTopics.h"

namespace moonvale {
namespace {

void Report(const std::exception& failure) {
    Tolva::LogError(std::string("Deleting the player's data failed: ") + failure.what());
    CrashReporter::LogException(failure);
}

}  // namespace

Task<> ResetUserProgressGDPRCommand::Reset() {
    const auto waiting = GetCommonMessagePanelMediator(facade);
    waiting->SetMessageFromKey("#notification_wait", false);

    // Started first but awaited only after the device has been dealt with, so a slow answer does
    // not hold up the local deletion or the analytics notification.
    const auto onService = DeleteOnService();
    const bool isGoneFromDevice = DeleteOnDevice();
    SendNotification(AnalyticsUserGDPRInfoDelete);
    const bool isGoneFromService = co_await onService;

    waiting->CloseIfActive();
    // A device failure takes precedence: if both deletions fail, only the device message is shown.
    // The application is asked to close after any of the three outcomes.
    const auto outcome = !isGoneFromDevice    ? "#privacy_reset_device_failed"
                         : !isGoneFromService ? "#privacy_reset_service_failed"
                                              : "#privacy_reset_done";
    GetCustomMessageWindowMediator(facade)->ShowLocalizedMessage(
        outcome, "#button_ok", Guard([this](bool) { SendNotification(CloseApplication); }), false,
        !isGoneFromDevice || !isGoneFromService);
}

// False can also be the service's own answer, which comes back without an entry in the log.
Task<bool> ResetUserProgressGDPRCommand::DeleteOnService() {
    try {
        co_return co_await GetServerProfileHelperProxy(facade)->DeleteUserDataAsync();
    } catch (const std::exception& failure) {
        Report(failure);
        co_return false;
    }
}

bool ResetUserProgressGDPRCommand::DeleteOnDevice() {
    try {
        Device::ErasePersistentData();
        return true;
    } catch (const std::exception& failure) {
        Report(failure);
        return false;
    }
}

}  // namespace moonvale
