/*
 * Plays the gift at the end of a chapter and then leaves the story. The panel builds one sequence
 * that fades the box in, shakes it and flies its diamond into the counter; the end of it emits a
 * signal. The mediator then either ends the chapter at once or has the panel show the video offer,
 * whose buttons lead to the same end.
 */
#include "story/stage/GiftBoxPanel.h"

#include <fmt/format.h>

#include "frame/windows/AnimationSettings.h"
#include "shop/ads/InterstitialAdsProxy.h"
#include "shop/ads/RewardedAdsProxy.h"
#include "story/engine/StoryTopics.h"
#include "story/stage/StoryMenus.h"

namespace moonvale {

// Common starting point of the gift and the offer. Running tweens are killed first, as they would
// go on changing the values reset here. `scenery_` is left alone, so that it still stands behind
// the offer once the gift has played.
void GiftBoxPanel::DisableEverything() {
    Tween::KillAll(this);
    closableVideoPanel_.canvasGroup.SetAlpha(0);
    closableVideoPanel_.node.SetActive(false);
    diamondReward_.SetOffset({});
    diamondReward_.SetAlpha(0);
    diamondReward_.SetScale(0);
    counter_.SetAlpha(0);
    box_.SetAlpha(0);
}

void GiftBoxPanel::FadeInAndOpenGiftBox(int oldDiamonds, int newDiamonds) {
    DisableEverything();
    node.SetActive(true);
    scenery_.SetAlpha(0);
    diamondsQuantityText_.SetText(std::to_string(oldDiamonds));
    // The reward is the difference of the two totals: 10 and 13 show as +3.
    rewardAmountText_.SetText(fmt::format("+{}", newDiamonds - oldDiamonds));

    const Sequence sequence(this);
    sequence.Append(tween::Fade(counter_, 1, animSettings.gbRewardFadeDuration))
        .Join(tween::Fade(box_, 1, animSettings.gbRewardFadeDuration))
        .Join(tween::Fade(scenery_, 1, animSettings.gbRewardFadeDuration));
    // Both helpers append to this same sequence, so their order here is the order on screen, and
    // the signal waits for all of it.
    OpenGiftbox(sequence);
    AnimateFlyingDiamond(sequence, newDiamonds);
    sequence.OnComplete([this] { initialGiftboxAnimationCompleted.Emit(); });
}

void GiftBoxPanel::OpenGiftbox(const Sequence& sequence) const {
    // Three shakes one after the other, equally long, each with its own strength and vibrato.
    for (const auto& [strength, vibrato] : {std::pair{animSettings.gbVibrationDelta1, animSettings.gbVibrationPower1},
                                            {animSettings.gbVibrationDelta2, animSettings.gbVibrationPower2},
                                            {animSettings.gbVibrationDelta3, animSettings.gbVibrationPower3}})
        sequence.Append(tween::Shake(box_, animSettings.gbStepDuration, strength, vibrato, false));
}

void GiftBoxPanel::AnimateFlyingDiamond(const Sequence& sequence, int newDiamonds) const {
    const float fade = animSettings.gbRewardFadeDuration;
    constexpr Vec2 Punch{1.05f, 1.05f};
    // The diamond fades out in the last 0.2 s of its 0.5 s flight (0.3 + 0.2 = 0.5), and the
    // counter changes only once it has landed.
    sequence.AppendCallback([this] { Find<ParticleSystem>("burst").Emit(36); })
        .Append(tween::Fade(box_, 0, fade))
        .Join(tween::Fade(diamondReward_, 1, fade))
        .Join(tween::Scale(diamondReward_, 1, fade * 1.5f).SetEase(Ease::OutBack))
        .AppendInterval(0.5f)
        .Append(tween::MoveInWorld(diamondReward_, diamondsTopMenu_.worldPosition(), 0.5f))
        .Join(tween::Scale(diamondReward_, 0.4f, 0.5f))
        .Join(tween::Fade(diamondReward_, 0, 0.2f).SetDelay(0.3f))
        .AppendCallback([=, this] { diamondsQuantityText_.SetText(std::to_string(newDiamonds)); })
        .Append(tween::PunchScale(diamondsTopMenu_, Punch, 0.3f, 1, 1))
        .Join(tween::PunchScale(diamondsQuantityText_, Punch, 0.3f, 1, 1).SetDelay(0.1f))
        .AppendInterval(0.5f)
        .Append(tween::Fade(counter_, 0, 0.5f))
        .Join(tween::Fade(Find("title"), 0, 0.5f));
}

void GiftBoxPanel::ShowOptionalVideoRewardWindow() {
    DisableEverything();
    closableVideoPanel_.FadeIn();
}

GiftBoxPanelMediator::GiftBoxPanelMediator(Facade& facade, std::shared_ptr<GiftBoxPanel> panel)
    : ViewMediator(facade, Name, std::move(panel)) {
    view->videoRewardText.SetText(fmt::format("+{}", AddDiamondsReward));
    Listen(view->initialGiftboxAnimationCompleted, [this] { OnInitialGiftboxAnimationCompleted(); });
    Listen(view->watchButton.clicked(), [this] { OnWatchVideo(); });
    Listen(view->skipButton.clicked(), [this] { SendChapterEndedCommand(); });
    // A tap beside the offer counts as a refusal, but not while the offer is still fading in, so a
    // stray tap does not lose it.
    Listen(view->emptyZone.clicked(), [this] {
        if (view->isOfferFullyShown())
            SendChapterEndedCommand();
    });
}

void GiftBoxPanelMediator::OnInitialGiftboxAnimationCompleted() {
    if (GetInterstitialAdsProxy(facade)->IsActive())
        SendChapterEndedCommand();
    else
        view->ShowOptionalVideoRewardWindow();
}

// The chapter does not end on the tap but in the callback given to `Show`, which also closes the
// offer.
void GiftBoxPanelMediator::OnWatchVideo() {
    GetRewardedAdsProxy(facade)->Show(AddDiamondsReward, RewardedAdsPlacements::ChapterEnd, {}, Guard([this] {
                                          view->HideOptionalVideoRewardWindow();
                                          SendChapterEndedCommand();
                                      }));
}

void GiftBoxPanelMediator::ShowAndPresentGift(int oldDiamonds, int newDiamonds) {
    view->FadeInAndOpenGiftBox(oldDiamonds, newDiamonds);
    GetStoryTopMenuPanelMediator(facade)->PutOnTop();
}

void GiftBoxPanelMediator::SendChapterEndedCommand() { SendNotification(UnloadStoryAndGoToLobby, true); }

}  // namespace moonvale
