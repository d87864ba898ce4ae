/*
 * Offers the reward of a completed quest, either plain or doubled for watching an ad. The mediator
 * sets the quest type before opening the dialog, and both buttons claim for that type.
 */
#include "meta/quests/DailyQuestRewardWindow.h"

#include <fmt/format.h>

#include "lobby/localization/LocalizationExtensions.h"
#include "lobby/localization/RTLTextExtension.h"
#include "meta/quests/DailyQuestsProxy.h"

namespace moonvale {

DailyQuestRewardWindow::DailyQuestRewardWindow(Node node) : DialogWindow(std::move(node)) {
    Listen(Button(adsReward_).clicked(), [this] { ClaimAds(); });
    Listen(Button(noAdsReward_).clicked(), [this] { ClaimNoAds(); });
}

void DailyQuestRewardWindow::SetQuestType(const std::string& dailyQuestType) {
    questType_ = dailyQuestType;
    const DailyQuestConfigVO& config = DailyQuestTypes::Of(dailyQuestType);
    const std::string claim = ToLocalized("#quest_claim", Facade::GetInstance());
    questName_.SetKey(config.nameId);
    // A reward of 50 puts 100 on the ad button and 50 on the other.
    SetText(adsReward_, fmt::format("{} {}", claim, 2 * config.reward));
    SetText(noAdsReward_, fmt::format("{} {}", claim, config.reward));
}

void DailyQuestRewardWindow::ClaimAds() const {
    GetDailyQuestsProxy(Facade::GetInstance())->GetQuestReward(questType_, true);
}

void DailyQuestRewardWindow::ClaimNoAds() const {
    GetDailyQuestsProxy(Facade::GetInstance())->GetQuestReward(questType_, false);
}

void DailyQuestRewardWindowMediator::Show(const std::string& dailyQuestType) {
    // While the window is open a second request is dropped, so the quest being claimed cannot
    // change under the player.
    if (isOpen())
        return;
    window->SetQuestType(dailyQuestType);
    ShowDialog();
}

}  // namespace moonvale
