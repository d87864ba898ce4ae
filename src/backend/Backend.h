#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "server/LocalServices.h"

namespace moonvale {

struct BackendOptions {
    /// The packed library; empty for the one beside the program.
    std::filesystem::path content;
    /// The live settings of the in-process services; empty for none.
    std::filesystem::path live;
    /// The configuration roots. Empty: the setting "CONFIG_SERVERS", else services in this process.
    std::vector<std::string> servers;
    /// Whether the in-process services keep their requests for `LocalServices::TakeRequests`.
    bool recordRequests = false;
};

/// Points the game at its servers and its library. Make it after `Device::Configure` and before any proxy, and keep it
/// for as long as the game runs. The reachability probe asks the setting "PROBE_ADDRESSES", else for the game's own
/// configuration document at each root.
class Backend {
public:
    /// Throws when the library or the live settings cannot be used.
    explicit Backend(BackendOptions options);

    /// Throws when the game talks to other servers.
    server::LocalServices& localServices() const;

private:
    std::unique_ptr<server::LocalServices> localServices_;
};

}  // namespace moonvale
