#include "lobby/books/CoverArt.h"

#include <algorithm>

#include "platform/async/FrameLoop.h"

namespace moonvale {

void CoverArt::SetCoverSprite(const Sprite& sprite) {
    if (sprite == source_ && sprite)
        return;
    source_ = sprite;
    Refresh();
}

void CoverArt::SetWithinReach(bool isWithinReach) {
    if (std::exchange(isWithinReach_, isWithinReach) != isWithinReach)
        Refresh();
}

void CoverArt::Refresh() {
    const int request = ++request_;
    if (!source_ || !isWithinReach_) {
        Show({});
        return;
    }
    // A picture that is decoded already, or still shown elsewhere, arrives at once. The cover is given the encoded
    // picture, whose decoded pixels, at the size the cover shows them, it then takes and lets go of once they are a
    // texture.
    const auto decoding = cover_.DecodeAsDrawn(source_);
    decoding.WhenDone(Guard([this, decoding, request] {
        if (request == request_)
            Show(decoding.Result() ? source_ : Sprite());
    }));
}

void CoverArt::Show(const Sprite& picture) const {
    cover_.SetSprite(picture);
    node.Set("isEmpty", !picture);
}

void CoverArt::Update() {
    constexpr double DegreesPerSecond = -300;
    if (!cover_.sprite() && isWithinReach_)
        loadingIndicator_.SetRotation(static_cast<float>(std::fmod(FrameLoop::realTime() * DegreesPerSecond, 360)));
}

float ScrollElementAnimation::HeightInView() const {
    // The elements of a list stand in its content, which alone moves as it scrolls: where the content stands in the
    // view is worked out once a frame for all of them.
    struct Content {
        int64_t frame = -1;
        Node content;
        float y = 0;
    };
    static Content last;
    if (last.frame != FrameLoop::frameCount() || last.content != content_)
        last = {FrameLoop::frameCount(), content_, scrollView_.WorldToLocal(content_.worldPosition()).y};
    return last.y + node.position().y;
}

void ScrollElementAnimation::Update() {
    constexpr float FullSizeDistance = 800;
    constexpr float SettledGap = 0.001F;

    const float y = HeightInView();
    const float speed = std::abs(y - std::exchange(previousY_, y).value_or(y));
    const bool isNear = std::abs(y) < scrollView_.size().y / 2 + node.size().y;
    if (face_.active() != isNear)
        face_.SetActive(isNear);
    const bool isWithinReach = std::abs(y) < scrollView_.size().y * 1.5F + node.size().y;
    if (std::exchange(isWithinReach_, isWithinReach) != isWithinReach)
        reachChanged.Emit(isWithinReach);

    const float shrink = Lerp(1, scaleTo, std::min(speed / distanceForMaxScale, 1.0F));
    const float target = Lerp(shrink, 1, std::min(std::abs(y) / FullSizeDistance, 1.0F));
    const float scale = face_.scale().x;
    const float step = std::clamp(FrameLoop::deltaTime() * scaleChangeSpeed, 0.0F, 1.0F);
    // Settling exactly lets a resting lobby stop drawing.
    if (std::abs(target - scale) > SettledGap)
        face_.SetScale(Lerp(scale, target, step));
    else if (target > 1 - SettledGap && scale != 1)
        face_.SetScale(1);
}

}  // namespace moonvale
