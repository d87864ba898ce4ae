/*
 * Ties the rating panel's parts together and reports how the player leaves it. A change in the
 * star row picks the body's layout, and the three buttons lead to the mediator's handlers. Sending
 * feedback and going to the store both notify analytics and play the thank-you animation before
 * CloseWindow, while closing goes there directly. CloseWindow ends the visit by running the
 * callback that Show stored.
 */
#include "meta/rateus/UIRateUsPanel.h"

#include "lobby/startup/UpdateWindows.h"

namespace moonvale {

UIRateUsPanel::UIRateUsPanel(Node node) : UIWindow(std::move(node)) {
    Listen(starsContainer.onStartCountChanged, [this](int starsCount) { OnStarsCountChanged(starsCount); });
}

// With the limit at 3, a count of 0 gives the initial layout, 1 to 3 the feedback form, and 4 or 5
// the store invitation.
void UIRateUsPanel::OnStarsCountChanged(int starsCount) const {
    if (starsCount == 0)
        resizablePanel_.ShowInitial();
    else if (starsCount <= MostStarsForFeedback)
        resizablePanel_.ShowFeedback();
    else
        resizablePanel_.ShowReview();
}

void UIRateUsPanel::FadeIn() const {
    PutOnTop();
    node.SetActive(true);
    closableWindow_.FadeIn();
}

void UIRateUsPanel::ShowThankYouPopup(Callback onClosed) const {
    FadeOut([this, onClosed = std::move(onClosed)] { thankYouWindow_.Play(onClosed); });
}

UIRateUsPanelMediator::UIRateUsPanelMediator(Facade& facade, std::shared_ptr<UIRateUsPanel> panel)
    : ViewMediator(facade, Name, std::move(panel)) {
    Listen(view->feedbackButton.clicked(), [this] { HandleSendFeedback(); });
    Listen(view->reviewButton.clicked(), [this] { HandleReview(); });
    Listen(view->closeButton.clicked(), [this] { HandleSkip(); });
}

// A callback still pending from an earlier Show is replaced without being run.
void UIRateUsPanelMediator::Show(Callback fullCompleteCallback) {
    fullCompleteCallback_ = std::move(fullCompleteCallback);
    view->FadeIn();
}

void UIRateUsPanelMediator::HandleSendFeedback() {
    SendNotification(AnalyticsUserSentCustomReviewEvent,
                     {view->starsContainer.starsSelected(), view->inputField.text()});
    view->ShowThankYouPopup(Guard([this] { CloseWindow(); }));
}

void UIRateUsPanelMediator::HandleReview() {
    SendNotification(AnalyticsUserWentToRatingEvent, view->starsContainer.starsSelected());
    OpenStorePage();
    view->ShowThankYouPopup(Guard([this] { CloseWindow(); }));
}

void UIRateUsPanelMediator::HandleSkip() {
    CloseWindow();
    // The count still stands after CloseWindow, because the star row resets itself when it is
    // enabled, not when it is hidden.
    const int stars = view->starsContainer.starsSelected();
    if (stars == 0)
        SendNotification(AnalyticsUserSkippedInitialEvent);
    else if (stars <= UIRateUsPanel::MostStarsForFeedback)
        SendNotification(AnalyticsUserSkippedCustomReviewEvent);
    else
        SendNotification(AnalyticsUserSkippedRatingEvent);
}

void UIRateUsPanelMediator::CloseWindow() {
    // The member is emptied before the callback runs, so a callback that calls Show again doesn't
    // have its new one wiped.
    view->FadeOut(Guard([this] {
        view->node.SetActive(false);
        Invoke(std::exchange(fullCompleteCallback_, {}));
    }));
}

}  // namespace moonvale
