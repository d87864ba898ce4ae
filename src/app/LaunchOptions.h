#pragma once

#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "platform/device/Device.h"

namespace moonvale {

/// Only a development build has them.
enum class DebugTools { Off, On, WithLaunchParameters };

/// The command line of `moonvale` and `moonvale-drive`.
struct LaunchOptions {
    DeviceOptions device;
    std::filesystem::path content;
    std::filesystem::path live;
    std::vector<std::string> servers;
    DebugTools debugTools = DebugTools::Off;
    /// For tests: the local services keep the requests they get.
    bool recordRequests = false;
    bool wantsHelp = false;

    /// Only the driver takes these, and `device.now` and `device.seed`.
    int width = 750;
    int height = 1334;
    bool isOnDisplay = false;
    std::string script;

    /// Throws `std::invalid_argument` with a message for the user.
    static LaunchOptions Parse(std::span<char* const> commandLine, bool isDriver);
    static std::string Help(bool isDriver);
};

}  // namespace moonvale
