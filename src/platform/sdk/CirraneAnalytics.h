#pragma once

#include <string_view>

#include "platform/json/Json.h"

namespace moonvale {

/// The back-end platform's analytics service. Its local stand-in writes "analytics.log" in the log folder.
class CirraneAnalytics {
public:
    static void LogEvent(std::string_view name, const Json& parameters = Json::object());
};

}  // namespace moonvale
