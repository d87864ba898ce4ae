#pragma once

#include <map>

#include "frame/hub/Proxy.h"

namespace moonvale {

/// The loading bar's new value from 0 to 1, to be approached or to be jumped to.
inline constexpr Topic<float> ChangeLoadingProgress{"ChangeLoadingProgress"};
inline constexpr Topic<float> ChangeLoadingProgressImmediately{"ChangeLoadingProgressImmediately"};

/// Sums many loading steps, each with its share of the bar, into one progress.
class LoadingProgressTrackerProxy final : public Proxy {
public:
    static constexpr std::string_view Name = "LoadingProgressTrackerProxy";

    explicit LoadingProgressTrackerProxy(Facade& facade) : Proxy(facade, Name) {}

    /// Declares steps that together take the bar from the previous mark to `newMaxProgress`, in equal shares.
    void StartLoadingTracking(float newMaxProgress, const std::vector<std::string>& ids);
    /// Reports the fraction that a step has reached; a step that is not tracked is ignored.
    void SetLoadingProgress(std::string_view id, float loadingProgress);
    void CompleteLoading(std::string_view id) { SetLoadingProgress(id, 1); }

    float GetMaxLoadingProgress() const;
    float GetCurrentLoadingProgress() const;

    void FinishLoading() const { SendNotification(ChangeLoadingProgressImmediately, 1); }
    void Reset() { trackingList_.clear(); }

private:
    struct ProgressState {
        float max = 0;
        float current = 0;
    };

    float Sum(float ProgressState::* part) const;

    std::map<std::string, ProgressState, std::less<>> trackingList_;
};

inline constexpr Accessor<LoadingProgressTrackerProxy> GetLoadingProgressTrackerProxy;

}  // namespace moonvale
