#pragma once

#include <functional>

#include "frame/hub/Proxy.h"

namespace moonvale {

enum class RewardedAdResult;

struct RewardedAdsPlacements {
    static constexpr std::string_view DailyQuestReward = "dailyQuestReward";
    static constexpr std::string_view Achievement = "Achievement";
    static constexpr std::string_view DailyAds = "DailyAds";
    static constexpr std::string_view ChapterEnd = "ChapterEnd";
    static constexpr std::string_view DailyQuestRefresh = "dailyQuestRefresh";
};

/// The one way to a rewarded video. It plays one at a time, with the game paused and the music muted.
class RewardedAdsProxy final : public Proxy {
public:
    static constexpr std::string_view Name = "RewardedAdsProxy";

    explicit RewardedAdsProxy(Facade& facade) : Proxy(facade, Name) {}

    /// A video that is watched to its end grants `reward` diamonds and runs `successCallback`; the other callback
    /// follows the reward animation, which a reward of 0 does not have. Any other outcome runs neither.
    void Show(int reward, std::string_view placement, std::function<void()> successCallback = {},
              std::function<void()> successAnimationCompletedCallback = {});
    bool adInProgress() const { return adInProgress_; }
    /// The chapter is being left: a reward animation that is still fading in dies with it, and its video never starts.
    void AbandonIfTheVideoHasNotStarted();

    /// Written by the debug tools. Nothing reads it.
    bool emulateNoAdsForRegion = false;

private:
    void OnResult(RewardedAdResult result);
    void Grant();

    int reward_ = 0;
    std::string placement_;
    std::function<void()> successCallback_;
    std::function<void()> successAnimationCompletedCallback_;
    bool adInProgress_ = false;
    bool isFadingIn_ = false;
};
inline constexpr Accessor<RewardedAdsProxy> GetRewardedAdsProxy;

}  // namespace moonvale
