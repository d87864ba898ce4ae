/*
 * Offers the next unclaimed level of an achievement and pays it, either at once or for a watched
 * video. Both ways check CanClaim, fix the reward at the tap and end in OnPaid, which marks the
 * level, asks for a synchronization and shows the next level or closes. The member
 * achievementType_ says what is on display, while a running payment carries its own copy of the
 * type.
 */
#include "meta/achievements/AchievementRewardWindow.h"

#include <fmt/format.h>

#include "cloudsave/CloudSaveTopics.h"
#include "frame/common/StringExtensions.h"
#include "frame/persistence/FileTransaction.h"
#include "lobby/localization/LocalizationExtensions.h"
#include "lobby/localization/RTLTextExtension.h"
#include "meta/achievements/AchievementSprites.h"
#include "meta/achievements/AchievementsProxy.h"
#include "shop/ads/RewardedAdsProxy.h"
#include "story/economy/PlayerMonetaryDataProxy.h"
#include "story/stage/RewardAnimation.h"

namespace moonvale {

void AchievementRewardWindow::SetAchievementType(const std::string& achievementType) const {
    const Facade& facade = Facade::GetInstance();
    const auto achievements = GetAchievementsProxy(facade);
    for (const auto& [button, withAds] : {std::pair{claimAds, true}, {claimNoAds, false}})
        SetText(Text(button), fmt::format("{} {}", ToLocalized("#achievements_claim", facade),
                                          achievements->GetNextRewardForGlobalAchievement(achievementType, withAds)));
    const AchievementConfigVO* config = AchievementTypes::Find(achievementType);
    // For an unknown type only the button labels have changed by now; name, level, description and
    // picture stay as they were.
    if (!config)
        return;

    // With claimedRewardLevel at 2 the window shows level 3, even if the player has already
    // reached level 5.
    const int level = achievements->GetGlobalAchievement(achievementType).claimedRewardLevel + 1;
    nameText_.SetKey(config->nameId);
    SetText(levelText_, ReplaceAll(ToLocalized("#achievements_level", facade), "${level}", std::to_string(level)));
    descriptionText_.SetKey(config->popUpId);
    AchievementSprites::Show(achievementImage_, *config, level);
}

AchievementRewardWindowMediator::AchievementRewardWindowMediator(Facade& facade,
                                                                 std::shared_ptr<AchievementRewardWindow> view)
    : DialogMediator(facade, Name, std::move(view)) {
    Listen(window->claimAds.clicked(), [this] { ClaimAds(); });
    Listen(window->claimNoAds.clicked(), [this] { ClaimNoAds(); });
}

void AchievementRewardWindowMediator::Show(const std::string& achievementType) {
    achievementType_ = achievementType;
    window->SetAchievementType(achievementType);
    // An open window is only refilled, so it does not enter the window stack a second time.
    if (!isOpen())
        ShowDialog();
}

bool AchievementRewardWindowMediator::CanClaim() const {
    // The reward animation is up from the tap until after the payment, with a video as without.
    return !GetRewardAnimationMediator(facade)->isShowing() &&
           GetAchievementsProxy(facade)->GetGlobalAchievement(achievementType_).hasReward();
}

void AchievementRewardWindowMediator::ClaimNoAds() {
    if (!CanClaim())
        return;
    const int reward = GetAchievementsProxy(facade)->GetNextRewardForGlobalAchievement(achievementType_, false);
    // The type is copied because Show can replace achievementType_ while the animation fades in.
    // The claim then still goes to the achievement whose reward was computed.
    GetRewardAnimationMediator(facade)->FadeIn(Guard([this, reward, type = achievementType_] {
        const auto wallet = GetPlayerMonetaryDataProxy(facade);
        const int before = wallet->totalDiamonds();
        // Lives until the end of the callback, so the added diamonds and the claim mark set in
        // OnPaid both fall within its scope. Closing it earlier would part the payment from its
        // mark.
        const FileTransaction claim;
        wallet->AddDiamonds(reward);
        // Takes the balance before and after: with 120 diamonds and a reward of 30 it gets 120 and
        // 150.
        GetRewardAnimationMediator(facade)->ShowReward(before, wallet->totalDiamonds());
        OnPaid(type, false);
    }));
}

void AchievementRewardWindowMediator::ClaimAds() {
    if (!CanClaim())
        return;
    const int reward = GetAchievementsProxy(facade)->GetNextRewardForGlobalAchievement(achievementType_, true);
    // Adds no diamonds here: the amount goes to the ads proxy, and the callback only marks the
    // level and refreshes the window.
    const Callback onWatched = Guard([this, type = achievementType_] { OnPaid(type, true); });
    GetRewardedAdsProxy(facade)->Show(reward, RewardedAdsPlacements::Achievement, onWatched);
}

void AchievementRewardWindowMediator::OnPaid(const std::string& achievementType, bool withAds) {
    // Has to come first, because CloseOrUpdate asks for what is still unclaimed and would
    // otherwise offer the same level again.
    GetAchievementsProxy(facade)->SetAchievementClaimed(achievementType, withAds);
    SendNotification(SynchronizeGameState, SynchronizationRequestConfig::Important());
    CloseOrUpdate();
}

void AchievementRewardWindowMediator::CloseOrUpdate() {
    // Looks at the achievement on display, which may no longer be the one just paid. With levels 3
    // and 4 open, paying 3 brings up 4, and paying 4 closes the window, unless it has been closed
    // meanwhile.
    if (GetAchievementsProxy(facade)->GetGlobalAchievement(achievementType_).hasReward())
        window->SetAchievementType(achievementType_);
    else if (isOpen())
        Close();
}

}  // namespace moonvale
