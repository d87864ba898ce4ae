#pragma once

#include "story/stage/RingPopup.h"

namespace moonvale {

using StatsPopupElement = RingPopup;

/// Flashes the changes of the story's stats. Two show side by side; a third replaces both.
class StatsPopup final : public UIWindow {
public:
    using UIWindow::UIWindow;

    /// `imageType` is "Heart", "Star" or "Evil"; anything else is logged and not shown.
    void Show(std::string_view imageType, std::string text);

    void TestShowSingle();
    void TestShowDual();

private:
    StatsPopupElement& firstPopup_ = Add<StatsPopupElement>(Find("first"));
    StatsPopupElement& secondPopup_ = Add<StatsPopupElement>(Find("second"));
};

class StatsPopupMediator final : public ViewMediator<StatsPopup> {
public:
    static constexpr std::string_view Name = "StatsPopupMediator";
    static constexpr std::string_view Resource = "UIStatsPopup";

    StatsPopupMediator(Facade& facade, std::shared_ptr<StatsPopup> popup)
        : ViewMediator(facade, Name, std::move(popup)) {}

    void Show(std::string_view imageType, std::string text) const { view->Show(imageType, std::move(text)); }
};
inline constexpr Accessor<StatsPopupMediator> GetStatsPopupMediator;

}  // namespace moonvale
