#pragma once

#include "frame/windows/UIWindow.h"

namespace moonvale {

/// A full-screen window with a `LoadingFooter`: a bar that climbs towards its target and never moves back, a
/// percentage, and a tip that changes every five seconds.
class UILoadingWindow : public UIWindow {
public:
    static constexpr float LoadingProgressDelta = 0.01f;
    static constexpr double TipsDelay = 5;

    using UIWindow::UIWindow;

    void RefreshLoadingWindow() const;
    /// Fetches the word before the percentage, as soon as the language is known.
    void ShowTranslatedData() { StartRoutine(TranslateWhenPossible()); }

    float currentProgress = 0;
    float targetProgress = 0;
    std::string loadingText;

protected:
    void OnEnable() override { StartRoutine(ShowTips()); }
    void Update() override;

private:
    Routine TranslateWhenPossible();
    Routine ShowTips();

    const Slider bar_ = Find<Slider>("bar");
    const Text textLoading_ = Find<Text>("textLoading");
    const Text textTips_ = Find<Text>("textTips");
};

/// Runs a wave of brightness around a `Spinner`.
class LoadingSpinner final : public Component {
public:
    using Component::Component;

private:
    void Update() override;

    const std::vector<Node> spinnerBars_ = Find("bars").children();
};

}  // namespace moonvale
