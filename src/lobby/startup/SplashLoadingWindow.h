#pragma once

#include "frame/windows/loading/CommonLoadingWindowMediator.h"

namespace moonvale {

/// Fades the logo in.
class LogoAnimator final : public Component {
public:
    static constexpr float duration = 0.8F;

    explicit LogoAnimator(Node logo) : Component(std::move(logo)) { RestartAnimation(); }

    void RestartAnimation() const;
};

class SplashLoadingWindow final : public UILoadingWindow {
public:
    using UILoadingWindow::UILoadingWindow;

    LogoAnimator& logo = Add<LogoAnimator>(Find("logo"));
};

/// Covers the screen from launch until the lobby is usable, and again whenever the lobby is loaded anew.
class SplashLoadingWindowMediator final : public CommonLoadingWindowMediator<SplashLoadingWindow> {
public:
    static constexpr std::string_view Name = "SplashLoadingWindowMediator";
    static constexpr std::string_view Resource = "UISplashLoadingScreen";

    SplashLoadingWindowMediator(Facade& facade, std::shared_ptr<ViewType> view);

    float minProgress() const override { return 0; }
};
inline constexpr Accessor<SplashLoadingWindowMediator> GetSplashLoadingWindowMediator;

}  // namespace moonvale
