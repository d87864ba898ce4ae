#pragma once

#include <functional>
#include <string>

namespace moonvale {

struct DeviceIdVO {
    std::string id;
    std::string identifierSource;
};

/// The id under which the save service knows the player.
class DeviceUtility {
public:
    /// From the ad-mediation SDK, at launch. A player who has opted out has one of zeros.
    static void SetAdvertiserId(std::string id);

    /// The advertiser id when it is a real one, else the device's own. Calls back before it returns.
    static void GetCurrentDeviceAsync(const std::function<void(const DeviceIdVO&)>& onDeviceIdReceived);
};

}  // namespace moonvale
