#pragma once

#include <exception>
#include <string_view>

#include "platform/Signal.h"

namespace moonvale {

/// The crash-reporting service. Its local stand-in writes "crashes.log" in the log folder.
class CrashReporter {
public:
    static void SetUserId(std::string_view id);
    /// A line of context for the reports that follow.
    static void Log(std::string_view message);

    /// Reports an exception that the game has handled.
    static void LogException(const std::exception& failure);
    static void LogException(const std::exception_ptr& failure);

    /// Reports every exception that nobody catches, for as long as the subscription lives.
    [[nodiscard]] static Subscription ReportUncaught();
};

}  // namespace moonvale
