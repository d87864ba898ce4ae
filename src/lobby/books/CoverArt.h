#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Widgets.h"

namespace moonvale {

/// A book's cover with its title; a plain plate and a turning indicator until the picture has loaded.
class CoverArt final : public Component {
public:
    using Component::Component;

    /// A picture that is kept encoded is decoded off the main thread, and shows once it has been.
    void SetCoverSprite(const Sprite& sprite);
    /// Out of reach, a cover shows the placeholder and lets go of its pixels. A cover is within reach until told.
    void SetWithinReach(bool isWithinReach);

    const Text title = Find<Text>("title");

private:
    void Update() override;
    void Refresh();
    void Show(const Sprite& picture) const;

    const Image cover_ = Find<Image>("cover");
    const Node loadingIndicator_ = Find("loadingIndicator");
    Sprite source_;
    bool isWithinReach_ = true;
    /// Tells a decoding that has been overtaken from the latest.
    int request_ = 0;
};

/// Shrinks an element of a scroll view slightly while it moves fast, and draws it only while it is near the view.
/// Tells when the element comes within a screen's height of the view, and when it leaves that reach.
class ScrollElementAnimation final : public Component {
public:
    static constexpr float scaleTo = 0.92F;
    static constexpr float distanceForMaxScale = 30;
    static constexpr float scaleChangeSpeed = 12;

    /// `face` is all that shows of the element.
    ScrollElementAnimation(Node element, Node face) : Component(std::move(element)), face_(std::move(face)) {}

    Signal<bool> reachChanged;

private:
    void OnEnable() override { previousY_.reset(); }
    void Update() override;
    /// Where the element's middle stands above or below the view's, as the list is scrolled now.
    float HeightInView() const;

    const Node face_;
    const Node content_ = node.parent();
    const ScrollView scrollView_ = ScrollView::Around(node);
    std::optional<float> previousY_;
    std::optional<bool> isWithinReach_;
};

}  // namespace moonvale
