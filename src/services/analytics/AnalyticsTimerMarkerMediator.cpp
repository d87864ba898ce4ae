/*
 * Keeps the start time of each running marker under its name and, on completion, sends the elapsed
 * real time and the marker's parameters as a notification.
 */
#include "services/analytics/AnalyticsTimerMarkerMediator.h"

#include <fmt/format.h>

#include "frame/common/Tolva.h"
#include "platform/async/FrameLoop.h"

namespace moonvale {

void AnalyticsTimerMarkerMediator::RegisterMarker(std::string_view name, AnalyticsTimerMarkerVO::Params customParams) {
    if (IsMarkerRegistered(name))
        Tolva::LogWarning(fmt::format("Timer marker already exists, but started again: {}", name),
                          LogChannels::TimeMarkers);
    // A restart replaces both the old time and the old parameters.
    markers_[std::string(name)] = {FrameLoop::realTime(), std::move(customParams)};
}

void AnalyticsTimerMarkerMediator::CompleteMarker(std::string_view name) {
    // The marker leaves the map before the notification goes out, so each start completes at most
    // once and an observer can start the same name again.
    auto marker = markers_.extract(std::string(name));
    if (!marker) {
        Tolva::LogError(fmt::format("Trying to complete nonexistent marker: {}", name), LogChannels::TimeMarkers);
        return;
    }
    auto& [registered, customParams] = marker.mapped();
    SendNotification(OnTimerMarkerCompleted,
                     {marker.key(), static_cast<float>(FrameLoop::realTime() - registered), std::move(customParams)});
}

void AnalyticsTimerMarkerMediator::CompleteMarkerIfRegistered(std::string_view name) {
    if (IsMarkerRegistered(name))
        CompleteMarker(name);
}

}  // namespace moonvale
