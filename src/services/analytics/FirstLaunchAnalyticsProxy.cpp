/*
 * Sends a progress event repeatedly while the first launch lasts. A routine started in the
 * constructor calls the reporting method on a schedule, while a log subscription raises the error
 * count in the same event object, so each event carries the running total. Completion sends a
 * final event, ends both sources and takes the proxy off the hub.
 */
#include "services/analytics/FirstLaunchAnalyticsProxy.h"

#include <fmt/format.h>

#include "frame/hub/RoutineRunnerMediator.h"
#include "platform/async/FrameLoop.h"
#include "platform/sdk/CrashReporter.h"
#include "platform/sdk/RemoteLog.h"

namespace moonvale {
namespace {

constexpr std::string_view FirstLaunchOk = "firstLaunchOk";
constexpr std::string_view ErrorTag = "First launch error";

}  // namespace

FirstLaunchAnalyticsProxy::FirstLaunchAnalyticsProxy(Facade& facade) : Proxy(facade, Name) {
    reports_ = GetRoutineRunner(facade).StartRoutine(ReportOnSchedule());
    log_ =
        EngineLog::written().Connect([this](LogLevel level, std::string_view message) { CountError(level, message); });
    // Stays "false" for a launch that never reaches FirstLaunchCompleted.
    RemoteLog::SetDeviceString(FirstLaunchOk, "false");
}

void FirstLaunchAnalyticsProxy::FirstLaunchCompleted() {
    Report();
    reports_.Stop();
    log_.reset();
    RemoteLog::SetDeviceString(FirstLaunchOk, "true");
    // Must stay last, since the hub may release this object here.
    facade.RemoveProxy(Name);
}

void FirstLaunchAnalyticsProxy::MarkAsReinstall() {
    // Set before completing so that the final report carries the flag.
    eventVO.reinstall = true;
    FirstLaunchCompleted();
}

Routine FirstLaunchAnalyticsProxy::ReportOnSchedule() {
    constexpr int ReportsPerInterval = 6;
    Report();
    // One report goes out at once, then 6 × 10 + 6 × 30 + 6 × 60 = 600 seconds of waiting bring 18
    // more.
    for (const int interval : {10, 30, 60}) {
        for (int report = 0; report < ReportsPerInterval; ++report) {
            co_await DelayRealtime(interval);
            Report();
        }
    }
}

void FirstLaunchAnalyticsProxy::Report() {
    eventVO.time = static_cast<float>(FrameLoop::realTime());
    SendNotification(FirstLaunchProgress, eventVO);
}

void FirstLaunchAnalyticsProxy::CountError(LogLevel level, std::string_view message) {
    if (level != LogLevel::Error && level != LogLevel::Exception)
        return;
    ++eventVO.errorsCount;
    CrashReporter::Log(ErrorTag);
    RemoteLog::Log(RemoteLog::LogLevel::Error, ErrorTag, fmt::format("First launch error: {}\n", message));
}

}  // namespace moonvale
