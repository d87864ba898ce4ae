/*
 * Runs the window of daily videos and the allowance behind it. What remains is the configured
 * number per day less the saved count, and reading it first starts a new day where one is due. A
 * watched video is counted and saved, then the window and the lobby button are refreshed and the
 * quests are told.
 */
#include "shop/ads/AdsWindow.h"

#include <fmt/format.h>

#include "backend/config/TimeServerProxy.h"
#include "backend/remote/RemoteConfigMediator.h"
#include "backend/remote/RemoteConfigProxy.h"
#include "frame/common/StringExtensions.h"
#include "lobby/localization/LocalizationExtensions.h"
#include "lobby/localization/RTLTextExtension.h"
#include "meta/achievements/AchievementsProxy.h"
#include "meta/quests/QuestTopics.h"
#include "services/analytics/AnalyticsTopics.h"
#include "shop/ads/AdsButtonPanel.h"
#include "shop/ads/AdsShowSaveDataProxy.h"
#include "shop/ads/RewardedAdsProxy.h"

namespace moonvale {

AdsWindowMediator::AdsWindowMediator(Facade& facade, std::shared_ptr<AdsWindow> view)
    : WindowMediator(facade, Name, std::move(view)),
      config_(GetRemoteConfigMediator(facade)->GetObjectFromRemoteConfig(RemoteConfigNames::DailyAdsConfig,
                                                                         DefaultAdsConfig)) {
    Listen(window->watchVideoButton.clicked(), [this] { OnWatchVideo(); });
    for (const auto& button : {window->closeButton, Button(window->closableWindow.shading)})
        Listen(button.clicked(), [this] { Close(); });
}

// The time of day is cut off, so that dates compare by whole days.
DateTime AdsWindowMediator::Today() const { return GetTimeServerProxy(facade)->GetDateNow().date(); }

void AdsWindowMediator::UpdateDate() const {
    const auto record = GetAdsShowSaveDataProxy(facade);
    // Only a later day resets the count: 3 videos from yesterday become 0, while a second call
    // today compares equal and writes nothing. A clock that has gone back leaves the count alone.
    if (const auto today = Today(); today > record->adsShowData().GetLastViewUtcDateTime()) {
        record->adsShowData().lastAdsShowCount = 0;
        record->adsShowData().UpdateLastViewUtcDate(today);
        record->Save();
    }
}

int AdsWindowMediator::GetRemaining() const {
    UpdateDate();
    // With 5 a day and 3 watched, 2 remain. The result is negative if the limit falls below the
    // count, and the buttons' test for more than zero covers that too.
    return config_.adsPerDay - GetAdsShowSaveDataProxy(facade)->adsShowData().lastAdsShowCount;
}

void AdsWindowMediator::Show() {
    // A window already open is left alone, so its opening is reported once.
    if (window->node.active())
        return;
    SendNotification(IconAnalyticsAdsWindowOpened);
    window->closableWindow.FadeIn();
    window->PutOnTop();
    UpdateUI();
}

void AdsWindowMediator::UpdateUI() const {
    const int remaining = GetRemaining();
    auto text = ToLocalized("#ads_window_notification", facade);
    text = ReplaceAll(text, "${addDiamonds}", std::to_string(rewardDiamonds()));
    SetText(window->notificationText, ReplaceAll(text, "${remaining}", std::to_string(remaining)));
    window->rewardText.SetText(fmt::format("+{}", rewardDiamonds()));
    window->watchVideoButton.SetInteractable(remaining > 0);
    // The button outside the window follows the same number, so it turns grey together with the
    // one in here.
    GetAdsButtonPanelMediator(facade)->SetButtonState(remaining > 0);
}

void AdsWindowMediator::OnWatchVideo() {
    // No diamonds are added here: the amount goes to RewardedAdsProxy along with the placement.
    GetRewardedAdsProxy(facade)->Show(rewardDiamonds(), RewardedAdsPlacements::DailyAds,
                                      Guard([this] { OnVideoWatched(); }));
}

void AdsWindowMediator::OnVideoWatched() const {
    GetAchievementsProxy(facade)->TryGlobalAchievementProgress(AchievementTypes::DailyAds,
                                                               Today().Format("MM/dd/yyyy"));
    const auto record = GetAdsShowSaveDataProxy(facade);
    // Counted and saved before the refresh and the test below, which both read the stored count.
    // With 5 a day, the fourth video leaves 1 and reports only itself; the fifth leaves 0 and also
    // reports that all were watched.
    ++record->adsShowData().lastAdsShowCount;
    record->Save();
    UpdateUI();
    SendNotification(DailyQuestsEventsProgress, "WatchDailyAd");
    if (GetRemaining() == 0)
        SendNotification(DailyQuestsEventsProgress, "WatchAllDailyAds");
}

}  // namespace moonvale
