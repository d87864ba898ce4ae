/*
 * Fills up to three buttons with choices, fades them in one after another, and sends out the
 * choice that is tapped. A tap does not hide the panel: it only asks for taps to be switched off,
 * and `HideChoices` has to be called from outside. Both fades share `animation_`, so starting one
 * stops the other, and switching taps on or off goes through a single delayed call.
 */
#include "story/stage/StoryChoicePanel.h"

#include "frame/windows/AnimationSettings.h"
#include "lobby/localization/RTLTextExtension.h"
#include "platform/tween/Tweens.h"
#include "story/engine/StoryTopics.h"

namespace moonvale {
namespace {

constexpr float ClickableDelay = 0.1f;

}  // namespace

void ButtonController::SetChoice(const InkChoiceVO& choice, int index, Discount discountType) {
    linkedChoice_ = choice;
    choiceIndex_ = index;
    node.SetActive(true);
    // A free choice sets neither flag. One with a cost sets exactly one of the two, depending on
    // whether it was bought before.
    node.Set("isPaid", choice.cost != 0 && !choice.alreadyBought);
    node.Set("isAlreadyPaid", choice.cost != 0 && choice.alreadyBought);
    costText_.SetText(std::to_string(choice.cost));
    SetText(answerText_, choice.answer);
    SwitchPaymentLayout(discountType);
}

void ButtonController::SwitchPaymentLayout(Discount discountType) const {
    // Indexed by `DiscountsProxy::DiscountType`: the player sees which of the three tickets is spent.
    static constexpr std::array<const char*, 3> TicketIcons{"ticket-outfit", "ticket-hairstyle", "ticket"};
    // No discount becomes 3, one past the last index, and so takes the same branch as a type that
    // the table does not cover.
    const auto type = discountType ? static_cast<std::size_t>(*discountType) : TicketIcons.size();
    node.Set("ticketIcon", std::string(type < TicketIcons.size() ? TicketIcons.at(type) : ""));
}

StoryChoicePanel::StoryChoicePanel(Node node) : Component(node) {
    for (const ButtonController* each : buttons)
        Listen(each->button.clicked(), [this, each] { OnChoiceClicked(*each); });
    node.SetActive(false);
}

void StoryChoicePanel::SetChoices(std::span<const InkChoiceVO> choices, ButtonController::Discount discountType,
                                  Callback callback) {
    // The second half of a double tap must not answer a set that the player has not even seen.
    node.SetBlocksTaps(false);
    SetClickable(true);
    node.SetActive(true);
    animation_.Kill();
    // `SetChoice` switches on only the buttons it fills, so with two choices the third stays off.
    for (const ButtonController* each : buttons)
        each->node.SetActive(false);

    const Sequence fadeIn(node);
    for (int i = 0; i < std::min(std::ssize(choices), std::ssize(buttons)); ++i) {
        const Node& button = buttons[i]->node;
        buttons[i]->SetChoice(choices[i], i, discountType);
        // Undoes what `HideChoices` left behind: a changed scale and blocked taps.
        button.SetScale(1);
        button.SetAlpha(0);
        button.SetBlocksTaps(true);
        // Three buttons start at 0, 1 and 2 times the delay, so the callback runs after two delays
        // and one fade.
        fadeIn.Insert(animSettings.buttonFadeInDelay * static_cast<float>(i),
                      tween::Fade(button, 1, animSettings.buttonFadeDuration));
        // Overwritten on each pass, so the last button filled decides: at y 200 with a height of
        // 80, it gives 280.
        shownHeight_ = button.GetNumber("y") + button.size().y;
    }
    animation_ = fadeIn.OnComplete(std::move(callback));
}

void StoryChoicePanel::HideChoices(int selectedChoiceIndex) {
    animation_.Kill();
    const Sequence fadeOut(node);
    for (const ButtonController* each : buttons) {
        // The chosen button lingers while the others start to fade at once.
        const float delay = each->choiceIndex() == selectedChoiceIndex ? animSettings.buttonFadeOutDelay : 0;
        each->node.SetBlocksTaps(false);
        fadeOut.Insert(delay, tween::Fade(each->node, 0, animSettings.buttonFadeDuration));
        fadeOut.Insert(delay,
                       tween::Scale(each->node, animSettings.buttonFadeOutScale, animSettings.buttonFadeDuration));
    }
    animation_ = fadeOut.OnComplete([this] { node.SetActive(false); });
}

void StoryChoicePanel::SetClickable(bool clickable) {
    clickableChange_.Kill();
    clickableChange_ =
        tween::DelayedCall(node, ClickableDelay, [this, clickable] { node.SetBlocksTaps(clickable); }).Unscaled();
}

void StoryChoicePanel::RefreshPaymentOptions(ButtonController::Discount discountType) const {
    for (const ButtonController* each : buttons)
        each->SwitchPaymentLayout(discountType);
}

void StoryChoicePanel::OnChoiceClicked(const ButtonController& pressedButton) {
    // Must precede the notification. A listener that sets new choices at once then replaces this
    // pending block with its own call; in the opposite order the block would fall on the new set.
    SetClickable(false);
    // Sends a copy, because a listener that refills the buttons overwrites the pressed button's
    // `linkedChoice_`.
    Facade::GetInstance().SendNotification(ChoiceSelected, InkChoiceVO(pressedButton.linkedChoice()));
}

}  // namespace moonvale
