/*
 * Holds the advertiser id for the process and chooses between it and the device's own id at each
 * request.
 */
#include "cloudsave/DeviceUtility.h"

#include "platform/device/Device.h"

namespace moonvale {
namespace {

std::string advertiserId;

}  // namespace

void DeviceUtility::SetAdvertiserId(std::string id) { advertiserId = std::move(id); }

void DeviceUtility::GetCurrentDeviceAsync(const std::function<void(const DeviceIdVO&)>& onDeviceIdReceived) {
    // An empty id also fails this test, so a call before SetAdvertiserId gets the device's id.
    if (advertiserId.find_first_not_of("0-") != std::string::npos)
        onDeviceIdReceived({advertiserId, "advertisement"});
    else
        onDeviceIdReceived({Device::uniqueIdentifier(), "device"});
}

}  // namespace moonvale
