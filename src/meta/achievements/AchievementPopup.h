/*
 * Pairs a small popup view with the mediator that fills it and hands it to the popup queue, so
 * that several levels reached together can share one window.
 */
#pragma once

#include "frame/windows/popups/UIPopup.h"

namespace moonvale {

class AchievementPopup final : public UIPopup {
public:
    using UIPopup::UIPopup;

    const Text achievementNameText = Find<Text>("nameText");
};

/// Announces every level that is reached, in the lobby as in a chapter.
class AchievementPopupMediator final : public WindowMediator<AchievementPopup> {
public:
    static constexpr std::string_view Name = "AchievementPopupMediator";
    // The template's name, which differs from the class name; the start-up's window list reads it
    // for preloading.
    static constexpr std::string_view Resource = "UIAchievementPopup";

    AchievementPopupMediator(Facade& facade, std::shared_ptr<AchievementPopup> popup);

    void Close(Callback onComplete = {}) override;

    void TestShow();
    void TestShowAll();

private:
    void Enqueue(std::string_view type);
};
inline constexpr Accessor<AchievementPopupMediator> GetAchievementPopupMediator;

}  // namespace moonvale
