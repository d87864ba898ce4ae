/*
 * Declares the popup that names a completed quest and the mediator that queues it.
 */
#pragma once

#include "frame/windows/popups/UIPopup.h"

namespace moonvale {

class DailyQuestPopup final : public UIPopup {
public:
    using UIPopup::UIPopup;

    const Text dailyQuestNameText = Find<Text>("nameText");
};

/// Announces every quest that is completed, in the lobby as in a chapter.
class DailyQuestPopupMediator final : public WindowMediator<DailyQuestPopup> {
public:
    static constexpr std::string_view Name = "DailyQuestPopupMediator";
    static constexpr std::string_view Resource = "UIDailyQuestPopup";

    DailyQuestPopupMediator(Facade& facade, std::shared_ptr<DailyQuestPopup> popup);

    void Close(Callback onComplete = {}) override;

    // Queues a popup for one fixed quest type without completing the quest; TestShowAll does so
    // for every configured type.
    void TestShow();
    void TestShowAll();

private:
    void Enqueue(std::string_view type);
};
inline constexpr Accessor<DailyQuestPopupMediator> GetDailyQuestPopupMediator;

}  // namespace moonvale
