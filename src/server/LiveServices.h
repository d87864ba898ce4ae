#pragma once

#include "server/LiveSettings.h"

// The services that only hand out the live settings.
namespace moonvale::server {

/// The document that tells a client where the other services are: all at `root`.
Json ConfigurationDocument(const LiveSettings& live, const std::string& root, std::int64_t now);

/// {"values": {key: text}}
Json RemoteConfigValues(const LiveSettings& live);

/// The three calls of the broadcast and message service. `live` must outlive them.
void AddBroadcastCalls(Calls& calls, const LiveSettings& live);

}  // namespace moonvale::server
