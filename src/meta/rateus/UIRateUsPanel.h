/*
 * Declares the rating panel and the mediator that drives it. The panel owns the widgets and reacts
 * to the stars by itself, while the mediator listens to the buttons, reads the stars and the typed
 * text, and sends the analytics topics. Show starts a visit and CloseWindow ends it.
 */
#pragma once

#include "meta/rateus/RateUsParts.h"

namespace moonvale {

// The mediator fills this by position, so the order of the fields matters.
struct CustomUserCommentDataVO {
    int stars = 0;
    std::string message;
};

/// Asks for a rating. Few stars turn it into a feedback form, many into an invitation to the store page.
class UIRateUsPanel final : public UIWindow {
public:
    // Picks both the layout and the topic sent on skipping, so the two change together: 3 stars
    // still mean feedback, 4 mean the store.
    static constexpr int MostStarsForFeedback = 3;

    explicit UIRateUsPanel(Node node);

    void FadeIn() const;
    // Leaves the panel's node active. ShowThankYouPopup goes on to play its animation after the
    // fade, and CloseWindow does the deactivating in its own callback.
    void FadeOut(Callback onComplete) const { closableWindow_.FadeOut(false, std::move(onComplete)); }
    void ShowThankYouPopup(Callback onClosed) const;

    RateUsStarsContainer& starsContainer = Add<RateUsStarsContainer>(Find("stars"));
    const InputField inputField = Find<InputField>("feedbackPanel");
    const Button feedbackButton = Find<Button>("feedbackButton");
    const Button reviewButton = Find<Button>("reviewButton");
    const Button closeButton = Find<Button>("closeButton");

private:
    void OnStarsCountChanged(int starsCount) const;

    RateUsResizablePanel& resizablePanel_ = Add<RateUsResizablePanel>(Find("resizablePanel"));
    // Must stay below resizablePanel_, whose node it uses: members are initialised in the order of
    // their declaration.
    CommonClosableWindow& closableWindow_ = Add<CommonClosableWindow>(resizablePanel_.node);
    RateUsThankYou& thankYouWindow_ = Add<RateUsThankYou>(Find("thankYouWindow"));
};

class UIRateUsPanelMediator final : public ViewMediator<UIRateUsPanel> {
public:
    static constexpr std::string_view Name = "UIRateUsPanelMediator";
    static constexpr std::string_view Resource = "UIRateUsPanel";

    static constexpr Topic<CustomUserCommentDataVO> AnalyticsUserSentCustomReviewEvent{
        "AnalyticsUserSentCustomReviewEvent"};
    /// The stars.
    static constexpr Topic<int> AnalyticsUserWentToRatingEvent{"AnalyticsUserWentToRatingEvent"};
    // Closed with no star chosen.
    static constexpr Topic<> AnalyticsUserSkippedInitialEvent{"AnalyticsUserSkippedInitialEvent"};
    // Closed with 1 to 3 stars, so with the feedback form open.
    static constexpr Topic<> AnalyticsUserSkippedCustomReviewEvent{"AnalyticsUserSkippedCustomReviewEvent"};
    // Closed with 4 or 5 stars, at the invitation to the store.
    static constexpr Topic<> AnalyticsUserSkippedRatingEvent{"AnalyticsUserSkippedRatingEvent"};

    UIRateUsPanelMediator(Facade& facade, std::shared_ptr<UIRateUsPanel> panel);

    /// The callback runs when the player has dealt with the panel, in whichever way.
    void Show(Callback fullCompleteCallback);

private:
    void HandleSendFeedback();
    void HandleReview();
    void HandleSkip();
    void CloseWindow();

    // Held from Show until the fade-out in CloseWindow has ended.
    Callback fullCompleteCallback_;
};
inline constexpr Accessor<UIRateUsPanelMediator> GetUIRateUsPanelMediator;

}  // namespace moonvale
