/*
 * Implements three animated pieces of the rating dialog: the row of stars, a panel that changes
 * height with its contents, and the thank-you popup. Each works alone and leaves the flow between
 * them to its owner. The panel and the popup stop their earlier animation before starting another,
 * so that two never drive the same nodes.
 */
#include "meta/rateus/RateUsParts.h"

#include <fmt/format.h>

#include "platform/device/Random.h"

namespace moonvale {
namespace {

constexpr SettingsWindowSettings Settings = CommonClosableWindow::settings;

// Starts fast and settles slowly: halfway through the time it has already covered about 0.97 of
// the way.
float OutQuint(float t) { return 1 - std::pow(1 - t, 5.0f); }

}  // namespace

RateUsStarsContainer::RateUsStarsContainer(Node node) : Component(std::move(node)) {
    // Counts from 1 because the number is both part of the node's name and the rating that the
    // star stands for.
    for (int count = 1; count <= StarCount; ++count) {
        const auto star = Find<Button>(fmt::format("star{}", count));
        stars_.push_back(star.Find<Image>("icon"));
        Listen(star.clicked(), [this, count] { Select(count); });
    }
}

void RateUsStarsContainer::Select(int count) {
    starsSelected_ = count;
    onStartCountChanged.Emit(count);
    // For a count of 3 the stars at index 0, 1 and 2 are filled and the rest emptied.
    for (int star = 0; star < StarCount; ++star)
        stars_[star].SetSource(star < count ? "star" : "star-empty");
}

// Layouts are told apart by address, so the argument must be one of this panel's own groups. A
// copy would match none of them, and every part would be hidden.
void RateUsResizablePanel::SetLayout(const Nodes& layout, const Nodes& revealed) {
    if (layout_ == &layout)
        return;
    // Fixed before the contents change, which the body would follow at once.
    body_.SetHeight(layout_ ? body_.size().y : 0);
    layout_ = &layout;
    for (const Nodes* group : {&initial_, &feedback_, &review_})
        for (const Node& part : *group)
            part.SetActive(group == layout_);
    // Forces the layout now, because the height read next must be that of the new contents.
    contents_.LayOutNow();
    const float height = contents_.size().y + node.GetNumber("frameHeight");

    change_.Kill();
    const Sequence change(this);
    change.Append(tween::Value(this, body_.size().y, height, Settings.fadeDuration, [this](float value) {
                      body_.SetHeight(value);
                  }).SetEase(Ease::OutBack));
    // Each part is appended, so they unfold one after another once the body has its height, and
    // each fades in as it stretches.
    for (const Node& part : revealed) {
        part.SetScale({1, Settings.startScaleY});
        part.SetAlpha(0);
        change.Append(tween::ScaleY(part, 1, Settings.fadeDuration).SetEase(Ease::OutBack))
            .Join(tween::Fade(part, 1, Settings.fadeDuration));
    }
    change_ = change.Unscaled();
}

void RateUsResizablePanel::OnDisable() {
    change_.Kill();
    // Forgetting the layout lets the same one be set again after reopening, when the body grows
    // from 0.
    layout_ = nullptr;
}

void RateUsThankYou::SetInitialState() const {
    node.SetActive(true);
    node.SetAlpha(0);
    envelope_.SetAlpha(0);
    envelope_.SetOffset({0, -200});
    envelopeLight_.SetAlpha(0);
    thankYouLabel_.SetAlpha(0);
    thankYouLabel_.SetScale(0.7f);
    for (const Node& like : likes_) {
        // The distance depends on the icon's own width: one 40 wide starts at -200.
        like.SetOffset({0, -5 * like.size().x});
        like.SetScale(0.8f);
    }
}

void RateUsThankYou::Play(Callback onClosed) {
    constexpr float Fade = thankYouPopupFadeDuration;
    constexpr float Rise = envelopeFadeDuration;
    constexpr float Arrived = Fade + Rise;
    // Covers the wait and the closing fade, so the shaking and swinging last until the popup has
    // vanished.
    constexpr float Stay = thankYouPopupDuration + Fade;

    // Has to precede the reset, or a running animation could move the parts away from their start
    // again.
    Tween::KillAll(this);
    SetInitialState();
    const Sequence thanks(this);
    thanks.Insert(0, tween::Fade(node, 1, Fade))
        .Insert(Fade, tween::Fade(envelope_, 1, Rise))
        .Insert(Fade, tween::Offset(envelope_, {}, Rise).SetEase(OutQuint))
        .Insert(Fade, tween::Fade(envelopeLight_, 1, Rise))
        .Insert(Fade, tween::Scale(thankYouLabel_, 1, labelFadeDuration))
        .Insert(Arrived - labelFadeDuration, tween::Fade(thankYouLabel_, 1, labelFadeDuration))
        .Insert(Arrived, tween::Shake(envelopeLight_, Stay, 10))
        .Insert(Arrived + thankYouPopupDuration, tween::Fade(node, 0, Fade));
    for (const Node& like : likes_) {
        // The upper bound is exclusive, so the draw is 0 or 1, and each icon tilts to either side
        // with equal chance.
        const float angle = Random::Range(0, 2) == 0 ? likeRotationAngle : -likeRotationAngle;
        thanks.Insert(Fade, tween::Offset(like, {}, Rise).SetEase(OutQuint))
            .Insert(Fade, tween::Scale(like, 1, Rise))
            .Insert(Arrived, tween::Rotate(like, angle, Stay / likeRotationLoops)
                                 .SetEase(Ease::InOutSine)
                                 .SetLoops(likeRotationLoops, LoopType::Yoyo));
    }
    thanks.OnComplete([this, onClosed = std::move(onClosed)] {
        node.SetActive(false);
        Invoke(onClosed);
    });
}

}  // namespace moonvale
