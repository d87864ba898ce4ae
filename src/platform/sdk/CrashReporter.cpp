/*
 * Appends notes, handled exceptions and uncaught ones to one log, each entry marked with its kind
 * and the current user id.
 */
#include "platform/sdk/CrashReporter.h"

#include <fmt/format.h>

#include "platform/Log.h"
#include "platform/device/LogFile.h"

namespace moonvale {
namespace {

// Empty until `SetUserId`, so earlier entries read `[user ]`.
std::string userId;

void Report(std::string_view kind, std::string_view text) {
    LogFile("crashes.log").Append(fmt::format("{} [user {}] {}", kind, userId, text));
}

}  // namespace

void CrashReporter::SetUserId(std::string_view id) { userId = id; }

void CrashReporter::Log(std::string_view message) { Report("note", message); }

void CrashReporter::LogException(const std::exception& failure) { Report("handled", failure.what()); }

void CrashReporter::LogException(const std::exception_ptr& failure) { Report("handled", Describe(failure)); }

Subscription CrashReporter::ReportUncaught() {
    // Uncaught exceptions are picked out of the engine's log by their level; dropping the returned
    // subscription ends this.
    return EngineLog::written().Connect([](LogLevel level, std::string_view text) {
        if (level == LogLevel::Exception)
            Report("uncaught", text);
    });
}

}  // namespace moonvale
