/*
 * Draws the loading bar, its text, the tips and the spinner. Update raises the shown progress
 * frame by frame, while two routines wait for localization before they fill in the word and the
 * tips.
 */
#include "frame/windows/loading/UILoadingWindow.h"

#include <fmt/format.h>

#include <numbers>

#include "lobby/localization/LocalizationProxy.h"
#include "lobby/localization/RTLTextExtension.h"
#include "platform/async/FrameLoop.h"
#include "platform/device/Random.h"

namespace moonvale {
namespace {

Checked<LocalizationProxy> Localization() { return GetLocalizationProxy.IfRegistered(Facade::GetInstance()); }

bool ShouldTranslate() { return Localization() && Localization()->isInitializedCurrentLanguage(); }

bool HasTips() { return Localization() && !Localization()->localizedTips().empty(); }

}  // namespace

void UILoadingWindow::RefreshLoadingWindow() const {
    // Without a word the percentage is left out too; with one, a progress of 0.256 reads as 26 %.
    SetText(textLoading_,
            loadingText.empty() ? "" : fmt::format("{0} {1} %", loadingText, std::lrint(currentProgress * 100)));
    bar_.SetValue(currentProgress);
}

void UILoadingWindow::Update() {
    if (currentProgress >= targetProgress)
        return;
    // The cap stops the last step at the target: 0.995 goes to 1, not 1.005.
    currentProgress = std::min(targetProgress, currentProgress + LoadingProgressDelta);
    RefreshLoadingWindow();
}

Routine UILoadingWindow::TranslateWhenPossible() {
    co_await WaitUntil(ShouldTranslate);
    if (auto text = Localization()->InitAndGetLocalizedStringFromResource("#loading"); !text.empty()) {
        loadingText = std::move(text);
        RefreshLoadingWindow();
    }
}

Routine UILoadingWindow::ShowTips() {
    textTips_.SetText("");
    while (true) {
        // Checked before each tip, so an index is never drawn from an empty list.
        co_await WaitUntil(HasTips);
        const auto tips = Localization()->localizedTips();
        SetText(textTips_, tips[Random::Range(0, static_cast<int>(tips.size()))]);
        co_await DelayRealtime(TipsDelay);
    }
}

void LoadingSpinner::Update() {
    // The offsets add up to one full turn, so the wave closes around the ring: with 12 bars, each
    // is 30 degrees behind the one before.
    const double relativeOffset = -2 * std::numbers::pi / static_cast<double>(spinnerBars_.size());
    double phase = FrameLoop::realTime() / 0.07;
    for (const auto& bar : spinnerBars_) {
        bar.SetAlpha(static_cast<float>(0.5 + 0.5 * std::sin(phase)));
        phase += relativeOffset;
    }
}

}  // namespace moonvale
