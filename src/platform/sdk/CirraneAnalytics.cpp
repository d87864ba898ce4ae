/*
 * Logs an event as one line of text, its name followed by its parameters as JSON.
 */
#include "platform/sdk/CirraneAnalytics.h"

#include <fmt/format.h>

#include "platform/device/LogFile.h"

namespace moonvale {

void CirraneAnalytics::LogEvent(std::string_view name, const Json& parameters) {
    LogFile("analytics.log").Append(fmt::format("cirrane {} {}", name, DumpJson(parameters)));
}

}  // namespace moonvale
