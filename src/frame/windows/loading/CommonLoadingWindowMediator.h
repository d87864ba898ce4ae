/*
 * Feeds loading progress into a window's bar and resets the bar when the window is shown. One
 * topic moves only the target, which the window's Update climbs to; the other moves the shown
 * value as well and redraws at once.
 */
#pragma once

#include <algorithm>

#include "backend/content/LoadingProgressTrackerProxy.h"
#include "frame/windows/loading/UILoadingWindow.h"

namespace moonvale {

/// What the splash and the chapter loading screen share: they map the loading progress onto their bar.
template <std::derived_from<UILoadingWindow> T>
class CommonLoadingWindowMediator : public WindowMediator<T> {
public:
    using WindowMediator<T>::window;

    CommonLoadingWindowMediator(Facade& facade, std::string_view name, std::shared_ptr<T> view)
        : WindowMediator<T>(facade, name, std::move(view)) {
        this->Observe(ChangeLoadingProgress, [this](float progress) {
            if (window->node.activeInHierarchy())
                window->targetProgress = NormalizeProgress(progress);
        });
        this->Observe(ChangeLoadingProgressImmediately, [this](float progress) {
            if (window->node.activeInHierarchy())
                JumpTo(NormalizeProgress(progress));
        });
    }

    /// What the bar shows when nothing has loaded yet.
    virtual float minProgress() const = 0;
    // Squeezes progress into the range from the minimum to 1: with a minimum of 0.1, a progress of
    // 0.5 gives 0.55, and 1.5 is clamped to give 1.
    float NormalizeProgress(float progress) const { return Lerp(minProgress(), 1, std::clamp(progress, 0.f, 1.f)); }

    void SetActive(bool isActive) {
        window->node.SetActive(isActive);
        if (isActive) {
            ResetLoadingProgress();
            window->ShowTranslatedData();
        }
    }

    void ResetLoadingProgress() { JumpTo(minProgress()); }

    void SetLoadingText(std::string text) {
        window->loadingText = std::move(text);
        window->RefreshLoadingWindow();
    }

    // Replaces the base version, so OnWindowClosed is not sent from here.
    void Close(Callback onComplete = {}) override {
        SetActive(false);
        Invoke(onComplete);
    }

private:
    void JumpTo(float progress) {
        // Setting both values leaves Update nothing to climb, and lets the bar go back to its
        // start.
        window->currentProgress = window->targetProgress = progress;
        window->RefreshLoadingWindow();
    }
};

}  // namespace moonvale
