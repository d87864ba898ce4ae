/*
 * Shows a diamond reward in two stages: `FadeIn` resets and opens the window, and `ShowReward`
 * plays one timed sequence in which the diamond appears, flies along an arc into the counter and
 * makes it count up. `ShowReward` builds on the state that `FadeIn` leaves, such as the diamond's
 * starting place. At the end of the sequence the window closes itself.
 */
#include "story/stage/RewardAnimation.h"

#include <fmt/format.h>

#include <numbers>

#include "frame/common/StringExtensions.h"
#include "lobby/localization/LocalizationExtensions.h"
#include "lobby/localization/RTLTextExtension.h"
#include "platform/tween/Tweens.h"

namespace moonvale {
namespace {

/// The two texts rise out of slots that cut them off; these heights are out of sight.
constexpr float HiddenTitleY = -60;
constexpr float HiddenAmountY = -160;
// The highlight sweeps from this far on one side to as far on the other.
constexpr float HighlightReach = 120;

}  // namespace

void RewardAnimation::SetInitialState() {
    canvasGroup_.SetAlpha(0);
    diamondGlow_.SetAlpha(0);
    diamond_.SetScale(0);
    diamond_.SetOffset({});
    diamond_.SetAlpha(1);
    // Blanks would tear joined letters apart.
    const std::string title = ToUpper(ToLocalized("#ads_reward", Facade::GetInstance()));
    SetText(rewardText_, IsRtl(title) ? title : AddSpaces(title, 3));
    rewardText_.SetPosition({0, HiddenTitleY});
    rewardAmountText_.SetPosition({0, HiddenAmountY});
    diamondsCounterHighlight_.SetPosition({-HighlightReach, 0});
    diamondsCounter_.SetAlpha(0);
}

void RewardAnimation::FadeIn(Callback onDone) {
    // Whoever waits for an earlier reward still hears of its end: first its fade-in is finished, then the reward.
    Tween::CompleteAll(this);
    reward_.Complete();
    // Has to follow the completions above, since the end of an earlier reward closes the window.
    SetInitialState();
    node.SetActive(true);
    PutOnTop();
    tween::Fade(canvasGroup_, 1, FadeDuration).SetId(this).OnComplete(std::move(onDone));
}

// Start and target lie on a circle whose centre is beside the middle of the line between them.
// With a radius of 500 and points 600 apart, it is sqrt(250000 - 90000) = 400 away from that
// middle. The points may be at most two radii apart.
Tween RewardAnimation::FlyAlongArc() const {
    const Vec2 start = diamond_.position();
    const Vec2 target = node.WorldToLocal(diamondPositionTarget_.worldPosition());
    const float distance = (target - start).length();
    const Vec2 along = distance > 0.00001f ? (target - start) / distance : Vec2{};
    const float height = std::sqrt(DiamondArcRadius * DiamondArcRadius - distance * distance / 4);
    const Vec2 origin = (start + target) / 2 + Vec2{-along.y, along.x} * height;
    const auto angleOf = [&](Vec2 point) { return std::atan2(point.y - origin.y, point.x - origin.x); };
    const float from = angleOf(start);
    // Brought into the range from -pi to pi, so the diamond takes the shorter way round: from 3 to
    // -3, the difference of -6 becomes about 0.28.
    const float turn = std::remainder(angleOf(target) - from, 2 * std::numbers::pi_v<float>);
    return tween::Value(diamond_, from, from + turn, 0.33f, [=, diamond = diamond_](float angle) {
        diamond.SetPosition(origin + Vec2{std::cos(angle), std::sin(angle)} * DiamondArcRadius);
    });
}

void RewardAnimation::ShowReward(int oldDiamonds, int newDiamonds, Callback onDone) {
    diamondsCounter_.SetAlpha(1);
    SetDiamonds(oldDiamonds);
    rewardAmountText_.SetText(fmt::format("+{}", newDiamonds - oldDiamonds));
    // Counted from the old total each time, so no rounding error adds up: from 10 to 13, a share
    // of 0.5 gives 12 and a share of 1 exactly 13.
    const auto count = [=, this](float share) {
        SetDiamonds(oldDiamonds +
                    static_cast<int>(std::lround(static_cast<double>(newDiamonds - oldDiamonds) * share)));
    };

    // Both texts arrive at 1 s; the flight ends at 2.33 s, where the count begins, and the window
    // starts to fade when that ends at 2.66 s. The arc is worked out now, while the diamond still
    // rests at its start.
    reward_ = Sequence(this)
                  .Insert(0, tween::Scale(diamond_, 1, 1).SetEase(Ease::OutElastic))
                  .Insert(0, tween::Fade(diamondGlow_, 1, 0.33f))
                  .Insert(0, tween::Rotate(diamondGlow_, diamondGlow_.rotation() - 157.5f, 3.5f).SetEase(Ease::Linear))
                  .Insert(0.33f, tween::MoveY(rewardAmountText_, 0, 0.67f))
                  .Insert(0.6f, tween::MoveY(rewardText_, 0, 0.4f))
                  .Insert(2, tween::MoveY(rewardText_, HiddenTitleY, 0.4f))
                  .Insert(2, tween::MoveY(rewardAmountText_, HiddenAmountY, 0.66f))
                  .Insert(2, FlyAlongArc())
                  .Insert(2, tween::Scale(diamond_, 0.36f, 0.33f))
                  .Insert(2, tween::Fade(diamondGlow_, 0, 0.33f))
                  .Insert(2.33f, tween::Value(this, 0, 1, 0.33f, count))
                  .Insert(2.66f, tween::MoveX(diamondsCounterHighlight_, HighlightReach, 0.66f).SetEase(Ease::OutCirc))
                  .Insert(2.66f, tween::Fade(canvasGroup_, 0, FadeDuration))
                  .Insert(3.33f, tween::Fade(diamondsCounter_, 0, 0.16f))
                  .Insert(3.33f, tween::Fade(diamond_, 0, 0.16f))
                  .OnComplete([this, onDone = std::move(onDone)] {
                      // Closed first, so that `onDone` can start the next reward.
                      Close();
                      Invoke(onDone);
                  });
}

void RewardAnimation::FadeOutAndClose() {
    // Shares its id with the fade-in, so a new `FadeIn` completes this first and closes the window
    // before opening it again.
    tween::Fade(canvasGroup_, 0, FadeDuration).SetId(this).OnComplete([this] { Close(); });
}

}  // namespace moonvale
