/*
 * Joins the reward dialog's view, which only displays, to the mediator that decides whether a
 * claim may go ahead and what comes after it.
 */
#pragma once

#include "frame/windows/DialogWindow.h"

namespace moonvale {

// Keeps nothing but handles to its widgets, found by node name, so the template must retain these
// names.
class AchievementRewardWindow final : public DialogWindow {
public:
    using DialogWindow::DialogWindow;

    /// Offers the first level that has not been claimed.
    void SetAchievementType(const std::string& achievementType) const;

    // Public because the mediator listens to both buttons.
    const Button claimAds = Find<Button>("claimAds");
    const Button claimNoAds = Find<Button>("claimNoAds");

private:
    const Text nameText_ = Find<Text>("nameText");
    const Text levelText_ = Find<Text>("levelText");
    const Text descriptionText_ = Find<Text>("descriptionText");
    const Node achievementImage_ = Find("medal");
};

/// Pays the reached levels of one achievement, one at a time, and closes after the last.
class AchievementRewardWindowMediator final : public DialogMediator<AchievementRewardWindow> {
public:
    static constexpr std::string_view Name = "AchievementRewardWindowMediator";
    static constexpr std::string_view Resource = "UIAchievementRewardWindow";

    AchievementRewardWindowMediator(Facade& facade, std::shared_ptr<AchievementRewardWindow> view);

    void Show(const std::string& achievementType);
    void ClaimNoAds();
    void ClaimAds();

private:
    // Asks the window stack rather than the node, so it tells whether the dialog counts as open
    // there.
    bool isOpen() const { return GetCurrentClosableWindowStackProxy(facade)->Contains(*this); }
    bool CanClaim() const;
    void OnPaid(const std::string& achievementType, bool withAds);
    void CloseOrUpdate();

    // Empty until the first Show; payments under way use a copy, since a later Show overwrites it.
    std::string achievementType_;
};
inline constexpr Accessor<AchievementRewardWindowMediator> GetAchievementRewardWindowMediator;

}  // namespace moonvale
