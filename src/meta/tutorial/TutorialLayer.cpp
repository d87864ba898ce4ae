/*
 * Gives the tutorial's layers their common reset and finish, and plays the steps that scroll a
 * list or time the sparkle. The tweens are tied to the layer, so that Reset can stop them
 * together. A scroll or sparkle step reports its end from the last callback of its sequence,
 * whereas ReturnToStart reports nothing.
 */
#include "meta/tutorial/TutorialLayer.h"

#include "frame/hub/Facade.h"
#include "meta/tutorial/TutorialStepTopics.h"
#include "platform/tween/Tweens.h"

namespace moonvale {

void TutorialLayer::Reset() {
    Tween::KillAll(this);
    node.SetActive(false);
}

void TutorialLayer::FinishCurrentStep(const TutorialStepVO* step) {
    Facade::GetInstance().SendNotification(OnTutorialStepFinished, step);
}

void TutorialLayerAnimation::ShowScrollAnimation(const ScrollView& scroll, const TutorialStepVO* step) const {
    const auto& animation = std::get<TutorialAnimationVO>(*step);
    const bool isBookList = animation.animationType == TutorialAnimationType::LobbyBookSelection;
    // A row runs on from its first pack in the reading direction.
    const bool isMirrored = !isBookList && scroll.startsAtRight();
    // The book list moves vertically, a row horizontally. In a mirrored row position 0 becomes x =
    // 1 and position 1 becomes x = 0. The view is checked on each call because it may go away
    // while the tween runs.
    const auto scrollTo = [scroll, isBookList, isMirrored](float position) {
        if (scroll)
            scroll.SetNormalizedPosition(isBookList ? Vec2{0, position}
                                                    : Vec2{isMirrored ? 1 - position : position, 1});
    };

    const Sequence sequence(this);
    const auto append = [&](float from, float to) {
        sequence.AppendInterval(scrollDelay)
            .Append(tween::Value(this, from, to, scrollTime, scrollTo).SetEase(Ease::InOutQuad));
    };
    // Two parameters are required, as at() throws on fewer. The book list's {1, 0.8} goes from 1
    // to 0.8 and back, taking 0.5 + 1 + 0.5 + 1 + 0.5 = 3.5 seconds. A row goes one way and takes
    // 2.
    append(animation.animationParams.at(0), animation.animationParams.at(1));
    if (isBookList)
        append(animation.animationParams.at(1), animation.animationParams.at(0));
    sequence.AppendInterval(scrollDelay).OnComplete([step] { FinishCurrentStep(step); });
}

void TutorialLayerAnimation::ReturnToStart(const ScrollView& row) const {
    if (!row)
        return;
    const float start = row.startsAtRight() ? 1 : 0;
    // Starts from wherever the row is now, so it also works when the demonstration was cut short.
    tween::Value(this, row.normalizedPosition().x, start, scrollTime, [row](float position) {
        if (row)
            row.SetNormalizedPosition({position, 1});
    }).SetEase(Ease::InOutQuad);
}

// The balances come after 0.25 seconds and the step ends 1 second later.
void TutorialLayerAnimation::ShowSparkle(const TutorialStepVO* step, std::function<void()> showBalances) const {
    Sequence(this)
        .AppendInterval(0.25f)
        .AppendCallback(std::move(showBalances))
        .AppendInterval(1)
        .Unscaled()
        .OnComplete([step] { FinishCurrentStep(step); });
}

}  // namespace moonvale
