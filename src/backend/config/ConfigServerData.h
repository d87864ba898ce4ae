#pragma once

#include "platform/json/Json.h"

namespace moonvale {

struct ConfigServerUserMessage {
    /// "error" stops the start-up.
    std::string type;
    /// A text, or a localization key.
    std::string message;
};
BOOST_DESCRIBE_STRUCT(ConfigServerUserMessage, (), (type, message))

/// The configuration document: where every other service is, and what time it is.
struct ConfigServerData {
    std::string bundleApiServer;
    std::string bundleCloudRoot;
    std::string bundleCloudRootAlt;
    std::string promoApiServer;
    std::string syncApiServer;
    std::string wbcApiServer;
    std::string testerLogServer;
    int syncApiServerPeriodSec = 10;
    /// Unix milliseconds.
    std::int64_t timestamp = 0;
    std::optional<ConfigServerUserMessage> messageToClient;
    std::string countryCode;

    bool hasUserMessage() const {
        return messageToClient && !messageToClient->message.empty() && !messageToClient->type.empty();
    }
    std::string ToString() const;
};
BOOST_DESCRIBE_STRUCT(ConfigServerData, (),
                      (bundleApiServer, bundleCloudRoot, bundleCloudRootAlt, promoApiServer, syncApiServer,
                       wbcApiServer, testerLogServer, syncApiServerPeriodSec, timestamp, messageToClient, countryCode))

struct ServerTimeData {
    std::int64_t timestamp = 0;
};
BOOST_DESCRIBE_STRUCT(ServerTimeData, (), (timestamp))

}  // namespace moonvale
