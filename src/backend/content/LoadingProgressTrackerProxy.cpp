/*
 * Keeps a share of the bar for each step and the part of it already reached; the bar's value is
 * the sum of the reached parts. Steps must be declared before they report, because progress for an
 * unknown id is dropped.
 */
#include "backend/content/LoadingProgressTrackerProxy.h"

#include <fmt/format.h>

#include "frame/common/CommonExtensions.h"
#include "frame/common/Tolva.h"

namespace moonvale {

void LoadingProgressTrackerProxy::StartLoadingTracking(float newMaxProgress, const std::vector<std::string>& ids) {
    // The previous mark is not stored but is the sum of the shares so far. Going from 0.3 to 0.9
    // with three ids gives each a share of 0.2.
    const float base = GetMaxLoadingProgress();
    if (newMaxProgress < base && !Approximately(newMaxProgress, base)) {
        Tolva::LogError(fmt::format(
            "New max progress value is less than the value that is already there!\nCurrent: {} Requested: {}", base,
            newMaxProgress));
        return;
    }
    for (const std::string& id : ids) {
        // The max turns a tiny negative difference, which Approximately lets through, into 0. An
        // id that is already tracked keeps its old share.
        const float share = std::max(newMaxProgress - base, 0.F) / static_cast<float>(ids.size());
        if (!trackingList_.emplace(id, ProgressState{share}).second)
            Tolva::LogError("Loading of the `" + id + "` already tracked by LoadingProgressTrackerProxy");
    }
}

void LoadingProgressTrackerProxy::SetLoadingProgress(std::string_view id, float loadingProgress) {
    const auto step = trackingList_.find(id);
    if (id.empty() || step == trackingList_.end())
        return;
    // Sets the value rather than adding to it, so repeated reports do no harm: a share of 0.2 at
    // 0.5 counts as 0.1.
    step->second.current = step->second.max * loadingProgress;
    SendNotification(ChangeLoadingProgress, GetCurrentLoadingProgress());
}

float LoadingProgressTrackerProxy::GetMaxLoadingProgress() const { return Sum(&ProgressState::max); }

float LoadingProgressTrackerProxy::GetCurrentLoadingProgress() const { return Sum(&ProgressState::current); }

float LoadingProgressTrackerProxy::Sum(float ProgressState::* part) const {
    double sum = 0;
    for (const auto& [id, state] : trackingList_)
        sum += state.*part;
    return static_cast<float>(sum);
}

}  // namespace moonvale
