#pragma once

#include "frame/hub/Proxy.h"
#include "platform/Log.h"
#include "platform/async/Task.h"
#include "services/analytics/AnalyticsTopics.h"

namespace moonvale {

/// Exists only during the very first launch on a device: reports how far it has come, less and less often for ten
/// minutes, and counts the errors logged meanwhile.
class FirstLaunchAnalyticsProxy final : public Proxy {
public:
    static constexpr std::string_view Name = "FirstLaunchAnalyticsProxy";

    explicit FirstLaunchAnalyticsProxy(Facade& facade);

    /// Both send a last report and remove the proxy from the hub.
    void FirstLaunchCompleted();
    void MarkAsReinstall();

    AnalyticsFirstLaunchVO eventVO;

private:
    Routine ReportOnSchedule();
    void Report();
    void CountError(LogLevel level, std::string_view message);

    Routine reports_;
    Subscription log_;
};
inline constexpr Accessor<FirstLaunchAnalyticsProxy> GetFirstLaunchAnalyticsProxy;

}  // namespace moonvale
