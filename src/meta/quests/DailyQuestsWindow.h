#pragma once

#include "frame/windows/DialogWindow.h"
#include "meta/quests/DailyQuestRecords.h"

namespace moonvale {

/// One row of the list.
class DailyQuestPanel final : public Component {
public:
    explicit DailyQuestPanel(Node row);

    void SetDailyQuest(const DailyQuestVO& dailyQuest);

private:
    void ClaimReward() const;
    void Refresh() const;

    void AddDebugTools();
    void DebugRefresh() const;
    void DebugComplete() const;

    const Node backgroundActive_ = Find("backgroundActive");
    const Node backgroundInactive_ = Find("backgroundInactive");
    const Node newPanel_ = Find("newPanel");
    const Node iconDone_ = Find("iconDone");
    const Node iconInProgress_ = Find("iconInProgress");
    const Node rewardClaimed_ = Find("rewardClaimed");
    const Button rewardButton_ = Find<Button>("rewardButton");
    const Button refreshButton_ = Find<Button>("refreshButton");
    const Text questName_ = Find<Text>("questName");
    const Text questDescription_ = Find<Text>("questDescription");
    const Text rewardAmountText_ = Find<Text>("rewardAmountText");
    std::string type_;
    /// The row of the table that a development swap brings in.
    size_t debugChoice_ = 0;
};

/// One day of a calendar of awards. No window has such a calendar.
class DailyAwardElement final : public Component {
public:
    using Component::Component;

    std::vector<Text> dayTexts;
    std::vector<Image> frames;
};

class DailyQuestsWindow final : public DialogWindow {
public:
    using DialogWindow::DialogWindow;

    /// The rows are built the first time.
    void UpdateUI();
    void UpdateTimer() const;

private:
    const Node questsParent_ = Find("quests");
    const Text timerText_ = Find<Text>("timerText");
    std::vector<DailyQuestPanel*> rows_;
};

/// Also feeds the clock and every progress event to the quests, so it stays registered while chapters play.
class DailyQuestsWindowMediator final : public DialogMediator<DailyQuestsWindow> {
public:
    static constexpr std::string_view Name = "DailyQuestsWindowMediator";
    static constexpr std::string_view Resource = "UIDailyQuestsWindow";

    DailyQuestsWindowMediator(Facade& facade, std::shared_ptr<DailyQuestsWindow> view);

    void Show();
    void Close(Callback onComplete = {}) override;
};
inline constexpr Accessor<DailyQuestsWindowMediator> GetDailyQuestsWindowMediator;

}  // namespace moonvale
