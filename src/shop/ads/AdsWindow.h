#pragma once

#include "frame/common/Amounts.h"
#include "frame/windows/DialogWindow.h"
#include "platform/device/DateTime.h"
#include "platform/json/Record.h"
#include "platform/scene/Widgets.h"

namespace moonvale {

/// The value of the remote key "daily_ads_config".
struct DailyAdsConfig {
    int rewardDiamonds = 4;
    int adsPerDay = 5;
};
MOONVALE_RECORD(DailyAdsConfig, (rewardDiamonds, AmountUpTo(Amounts::MostDiamonds)),
                (adsPerDay, AmountUpTo(Amounts::MostCount)))

class AdsWindow final : public DialogWindow {
public:
    using DialogWindow::DialogWindow;

    const Text notificationText = Find<Text>("notificationText");
    const Text rewardText = Find<Text>("rewardText");
    const Button watchVideoButton = Find<Button>("watchVideoButton");
    const Button closeButton = Find<Button>("closeButton");
};

/// Offers a few rewarded videos for each local calendar day. It is not on the closable stack.
class AdsWindowMediator final : public WindowMediator<AdsWindow> {
public:
    static constexpr std::string_view Name = "AdsWindowMediator";
    static constexpr std::string_view Resource = "UIAds";
    static constexpr DailyAdsConfig DefaultAdsConfig;

    AdsWindowMediator(Facade& facade, std::shared_ptr<AdsWindow> view);

    /// The videos left today; negative when the limit has been lowered.
    int GetRemaining() const;
    int rewardDiamonds() const { return config_.rewardDiamonds; }
    void Show();
    void Close(Callback onComplete = {}) override { window->closableWindow.FadeOut(false, std::move(onComplete)); }
    void CloseInstantly() const { window->closableWindow.FadeOut(true); }
    void OnWatchVideo();

private:
    DateTime Today() const;
    void UpdateDate() const;
    void UpdateUI() const;
    void OnVideoWatched() const;

    DailyAdsConfig config_;
};
inline constexpr Accessor<AdsWindowMediator> GetAdsWindowMediator;

}  // namespace moonvale
