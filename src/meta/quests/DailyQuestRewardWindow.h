/*
 * Ties a dialog to one quest type at a time: the mediator is shown for a type, and the view offers
 * two ways to claim, with a video and without. The quests proxy closes the dialog again once the
 * reward has been paid.
 */
#pragma once

#include "frame/windows/DialogWindow.h"

namespace moonvale {

/// Offers a completed quest's reward, with or without a video.
class DailyQuestRewardWindow final : public DialogWindow {
public:
    explicit DailyQuestRewardWindow(Node node);

    void SetQuestType(const std::string& dailyQuestType);
    void ClaimAds() const;
    void ClaimNoAds() const;

private:
    const Text questName_ = Find<Text>("questName");
    const Text adsReward_ = Find<Text>("claimAds");
    const Text noAdsReward_ = Find<Text>("claimNoAds");
    std::string questType_;
};

class DailyQuestRewardWindowMediator final : public DialogMediator<DailyQuestRewardWindow> {
public:
    static constexpr std::string_view Name = "DailyQuestRewardWindowMediator";
    static constexpr std::string_view Resource = "UIDailyQuestRewardWindow";

    DailyQuestRewardWindowMediator(Facade& facade, std::shared_ptr<DailyQuestRewardWindow> view)
        : DialogMediator(facade, Name, std::move(view)) {}

    void Show(const std::string& dailyQuestType);
    // No flag is kept here: the dialog counts as open while its mediator is in the current
    // closable window stack.
    bool isOpen() const { return GetCurrentClosableWindowStackProxy(facade)->Contains(*this); }
};
inline constexpr Accessor<DailyQuestRewardWindowMediator> GetDailyQuestRewardWindowMediator;

}  // namespace moonvale
