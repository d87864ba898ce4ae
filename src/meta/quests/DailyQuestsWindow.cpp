/*
 * Shows the quests as rows with a countdown, and passes outside events on to the proxy. A row
 * keeps just the type of its quest and sends every action to the proxy or another window by that
 * type. Changes come back as an update notification, which refills the rows if the window is
 * active. The mediator also drives the proxy's clock, progress and repair after a changed save,
 * whether or not the window is visible.
 */
#include "meta/quests/DailyQuestsWindow.h"

#include <fmt/format.h>

#include "cloudsave/CloudSaveTopics.h"
#include "frame/common/CommonExtensions.h"
#include "frame/hub/AppTopics.h"
#include "frame/windows/messages/CustomMessageWindow.h"
#include "lobby/localization/LocalizationExtensions.h"
#include "lobby/localization/RTLTextExtension.h"
#include "lobby/startup/EnvironmentProxy.h"
#include "meta/quests/DailyQuestRewardWindow.h"
#include "meta/quests/DailyQuestsProxy.h"
#include "services/analytics/AnalyticsTopics.h"
#include "shop/ads/RewardedAdsProxy.h"

namespace moonvale {
namespace {

Checked<DailyQuestsProxy> Quests() { return GetDailyQuestsProxy(Facade::GetInstance()); }

}  // namespace

DailyQuestPanel::DailyQuestPanel(Node row) : Component(std::move(row)) {
    Listen(rewardButton_.clicked(), [this] { ClaimReward(); });
    Listen(refreshButton_.clicked(), [this] { Refresh(); });
    if (GetEnvironmentProxy(Facade::GetInstance())->isNotProd())
        AddDebugTools();
}

// Sets every part for the given state, since a row is reused for other quests and nothing may
// linger from the last one.
void DailyQuestPanel::SetDailyQuest(const DailyQuestVO& dailyQuest) {
    using enum DailyQuestVO::State;
    type_ = dailyQuest.type;
    const bool isClaimed = dailyQuest.state == CompletedRewardClaimed;
    backgroundActive_.SetActive(!isClaimed);
    backgroundInactive_.SetActive(isClaimed);
    newPanel_.SetActive(dailyQuest.isNew);
    iconDone_.SetActive(!dailyQuest.inProgress());
    iconInProgress_.SetActive(dailyQuest.inProgress());
    rewardClaimed_.SetActive(isClaimed);
    rewardAmountText_.SetActive(!isClaimed);
    // At most one of the two buttons shows. A quest in progress that has already been swapped has
    // neither.
    rewardButton_.SetActive(dailyQuest.state == CompletedRewardNotClaimed);
    refreshButton_.SetActive(dailyQuest.state == InProgressNotRefreshed);

    const DailyQuestConfigVO& config = DailyQuestTypes::Of(type_);
    questName_.SetKey(config.nameId);
    questDescription_.SetKey(config.descriptionId);
    // Shows the plain reward from the table; the doubling for a video is applied at the claim.
    SetText(rewardAmountText_,
            fmt::format("{} {}", ToLocalized("#quest_reward", Facade::GetInstance()), config.reward));
}

void DailyQuestPanel::ClaimReward() const { GetDailyQuestRewardWindowMediator(Facade::GetInstance())->Show(type_); }

void DailyQuestPanel::Refresh() const {
    // With every type taken there is nothing to swap in, and the player is told so before spending a video on it.
    if (!Quests()->CanRefresh()) {
        return GetCustomMessageWindowMediator(Facade::GetInstance())
            ->ShowLocalizedMessage("#quest_refresh_none", "#button_ok", {}, true, false);
    }
    // The day may end during the video, and this row then shows another quest.
    const Callback onWatched = [type = type_] { Quests()->RefreshQuest(type); };
    // The amount is 0 because the swap itself is what the video earns.
    GetRewardedAdsProxy(Facade::GetInstance())->Show(0, RewardedAdsPlacements::DailyQuestRefresh, onWatched);
}

void DailyQuestPanel::AddDebugTools() {
    const auto tools = Node::Instantiate("DailyQuestDebugTools", node);
    const auto choice = tools.Find<Text>("debugType");
    choice.SetText(DailyQuestTypes::config()[debugChoice_].type);
    Listen(Button(choice).clicked(), [this, choice] {
        // Steps through the table and wraps at its end: with 17 types, choice 16 is followed by 0.
        debugChoice_ = (debugChoice_ + 1) % DailyQuestTypes::config().size();
        choice.SetText(DailyQuestTypes::config()[debugChoice_].type);
    });
    Listen(tools.Find<Button>("debugRefresh").clicked(), [this] { DebugRefresh(); });
    Listen(tools.Find<Button>("debugComplete").clicked(), [this] { DebugComplete(); });
}

void DailyQuestPanel::DebugRefresh() const {
    // Passes a copy of the type, because the update sent during the call can refill this row and
    // assign type_.
    Quests()->DebugRefresh(std::string(type_), DailyQuestTypes::config()[debugChoice_].type);
}

void DailyQuestPanel::DebugComplete() const { Quests()->AdvanceQuestProgress(std::string(type_)); }

void DailyQuestsWindow::UpdateUI() {
    // Creates just the missing rows, so later calls reuse them. They are named from quest1 on,
    // while slots count from 0.
    while (rows_.size() < DailyQuestsProxy::QuestsAmount) {
        const auto row = Node::Instantiate("DailyQuestPanel", questsParent_);
        row.SetName(fmt::format("quest{}", rows_.size() + 1));
        rows_.push_back(&Add<DailyQuestPanel>(row));
    }
    for (size_t slot = 0; slot < rows_.size(); ++slot)
        rows_[slot]->SetDailyQuest(Quests()->data.dailyQuests.at(slot));
}

void DailyQuestsWindow::UpdateTimer() const {
    // The time left is negative between the end of a cycle and the next tick, so it is held at
    // zero.
    timerText_.SetText(ConvertToShortTimerText(std::max(Quests()->GetTimeLeft(), TimeSpan())));
}

DailyQuestsWindowMediator::DailyQuestsWindowMediator(Facade& facade, std::shared_ptr<DailyQuestsWindow> view)
    : DialogMediator(facade, Name, std::move(view)) {
    Observe(OneSecondHasPassed, [this] {
        // Comes before the timer, so that the second in which a cycle ends already shows the new
        // one's time.
        Quests()->OnTimePassed();
        // Even a hidden text that changes would have the screen drawn again.
        if (window->node.active())
            window->UpdateTimer();
    });
    Observe(DailyQuestsEventsUpdated, [this] {
        // A hidden window can skip this, because Show refills the rows before the dialog appears.
        if (window->node.active())
            window->UpdateUI();
    });
    Observe(DailyQuestsEventsProgress, [](const std::string& type) { Quests()->AdvanceQuestProgress(type); });
    // A downloaded state may come from a version with other quests, or with none.
    Observe(OnSaveStateChanged, [] {
        Quests()->EnsureQuests();
        // Starts the clock if the new state has none; a running cycle is left as it is.
        Quests()->Initialize();
    });
}

void DailyQuestsWindowMediator::Show() {
    // A second call while the window is open would otherwise show it again and send the open
    // notification twice.
    if (GetCurrentClosableWindowStackProxy(facade)->Contains(*this))
        return;
    window->UpdateUI();
    window->UpdateTimer();
    ShowDialog();
    SendNotification(DailyQuestsWindowOpen);
}

void DailyQuestsWindowMediator::Close(Callback onComplete) {
    DialogMediator::Close(std::move(onComplete));
    // Quests are marked on closing and not on opening, so the new markers stay visible while the
    // player reads the list.
    Quests()->MarkQuestsAsSeen();
}

}  // namespace moonvale
