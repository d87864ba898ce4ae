#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Widgets.h"

namespace moonvale {

/// A book's cover with its title; a plain plate and a turning indicator until the picture has loaded.
class CoverArt final : public Component {
public:
    using Component::Component;

    void SetCoverSprite(const Sprite& sprite) const;

    const Text title = Find<Text>("title");

private:
    void Update() override;

    const Image cover_ = Find<Image>("cover");
    const Node loadingIndicator_ = Find("loadingIndicator");
};

/// Shrinks an element of a scroll view slightly while it moves fast, and draws it only while it is near the view.
class ScrollElementAnimation final : public Component {
public:
    static constexpr float scaleTo = 0.92F;
    static constexpr float distanceForMaxScale = 30;
    static constexpr float scaleChangeSpeed = 12;

    /// `face` is all that shows of the element.
    ScrollElementAnimation(Node element, Node face) : Component(std::move(element)), face_(std::move(face)) {}

private:
    void OnEnable() override { previousY_.reset(); }
    void Update() override;

    const Node face_;
    const ScrollView scrollView_ = ScrollView::Around(node);
    std::optional<float> previousY_;
};

}  // namespace moonvale
