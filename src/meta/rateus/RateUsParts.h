#pragma once

#include "frame/windows/CommonClosableWindow.h"

namespace moonvale {

/// A row of stars, lit up to the one that was tapped. It starts afresh whenever it is shown.
class RateUsStarsContainer final : public Component {
public:
    static constexpr int StarCount = 5;
    static constexpr int defaultStarsSelected = 0;

    explicit RateUsStarsContainer(Node node);

    int starsSelected() const { return starsSelected_; }
    void Select(int count);

    Signal<int> onStartCountChanged;

private:
    void OnEnable() override { Select(defaultStarsSelected); }

    std::vector<Image> stars_;
    int starsSelected_ = 0;
};

/// The body of the rate-us panel. On a change of layout it springs to its new height, then reveals the new controls.
class RateUsResizablePanel final : public Component {
public:
    using Component::Component;

    void ShowInitial() { SetLayout(initial_, {}); }
    void ShowFeedback() { SetLayout(feedback_, {Find("feedbackButton"), Find("feedbackPanel")}); }
    void ShowReview() { SetLayout(review_, {Find("reviewButton")}); }

private:
    using Nodes = std::vector<Node>;

    void SetLayout(const Nodes& layout, const Nodes& revealed);
    void OnDisable() override;

    const Node body_ = Find("panel");
    const Node contents_ = Find("contents");
    const Nodes initial_{Find("initialTitle"), Find("initialLabel")};
    const Nodes feedback_{Find("feedbackTitle"), Find("feedbackPanel"), Find("feedbackButton")};
    const Nodes review_{Find("reviewTitle"), Find("reviewLabel"), Find("reviewButton")};
    const Nodes* layout_ = nullptr;
    Tween change_;
};

/// The envelope and the hearts that thank the player for an answer.
class RateUsThankYou final : public Component {
public:
    static constexpr float thankYouPopupDuration = 4;
    static constexpr float thankYouPopupFadeDuration = 0.2f;
    static constexpr float envelopeFadeDuration = 0.5f;
    static constexpr float labelFadeDuration = 0.2f;
    static constexpr float likeRotationAngle = 20;
    static constexpr int likeRotationLoops = 4;

    using Component::Component;

    void Play(Callback onClosed);

private:
    void SetInitialState() const;

    const Node envelope_ = Find("envelope");
    const Node envelopeLight_ = Find("envelopeLight");
    const Node thankYouLabel_ = Find("thankYouLabel");
    const std::vector<Node> likes_ = Find("likes").children();
};

}  // namespace moonvale
