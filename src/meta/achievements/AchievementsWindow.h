/*
 * Declares the achievements list: a window with one panel for each row of the table, and the
 * mediator that opens, refreshes and closes it. The panels keep no progress of their own but read
 * the proxy on each update.
 */
#pragma once

#include <map>

#include "frame/windows/DialogWindow.h"
#include "meta/achievements/AchievementTypes.h"

namespace moonvale {

/// One row of the list. Its template has the colours of each state.
class AchievementPanel final : public Component {
public:
    // Passed to the row's template as the number "look", 0 to 2, so the order has to agree with
    // the template.
    enum class State { InProgress, Reward, Completed };

    AchievementPanel(Node node, const AchievementConfigVO& config);

    void UpdateUI() const;

private:
    void GetReward() const;

    // Refers to a row of the static table, which outlives the panel; a temporary passed to the
    // constructor would leave it dangling.
    const AchievementConfigVO& config_;
    const Text nameText_ = Find<Text>("nameText");
    const Text descriptionText_ = Find<Text>("descriptionText");
    const Text levelText_ = Find<Text>("levelText");
    const Text progressText_ = Find<Text>("progressText");
    const Node progressBar_ = Find("progressBar");
    const Text rewardText_ = Find<Text>("rewardText");
    const Node icon_ = Find("medal");
    const Node newPanel_ = Find("newPanel");
    const Node inProgressUI_ = Find("inProgressUI");
    const Button rewardUI_ = Find<Button>("claim");
    const Node completedUI_ = Find("completedUI");
};

class AchievementsWindow final : public DialogWindow {
public:
    using DialogWindow::DialogWindow;

    /// The rows are built the first time.
    void UpdateUI();
    // Refreshes a single row. `UpdateUI` must have built it before, otherwise the type is only
    // logged.
    void UpdateAchievement(const std::string& type) const;
    void ScrollToTop() const { achievementsScroll_.SetNormalizedPosition({0, 1}); }
    void SetScrollEnabled(bool isEnabled) const { achievementsScroll_.Set("interactive", isEnabled); }

private:
    const ScrollView achievementsScroll_ = Find<ScrollView>("achievementsScroll");
    const Node achievementsParent_ = Find("achievementsScroll/content");
    // Keyed by achievement type. The pointers do not own the panels.
    std::map<std::string, const AchievementPanel*> rows_;
};

class AchievementsWindowMediator final : public DialogMediator<AchievementsWindow> {
public:
    static constexpr std::string_view Name = "AchievementsWindowMediator";
    static constexpr std::string_view Resource = "UIAchievementsWindow";

    AchievementsWindowMediator(Facade& facade, std::shared_ptr<AchievementsWindow> view);

    /// `source` is for analytics.
    void Show(const std::string& source);
    void Close(Callback onComplete = {}) override;
};
inline constexpr Accessor<AchievementsWindowMediator> GetAchievementsWindowMediator;

}  // namespace moonvale
