#pragma once

#include <array>
#include <span>

#include "frame/windows/UIWindow.h"
#include "platform/tween/Tween.h"
#include "story/economy/DiscountsProxy.h"
#include "story/engine/InkChoiceVO.h"

namespace moonvale {

/// One `ChoiceButton`: free, for sale, or bought before.
class ButtonController final : public Component {
public:
    using Discount = std::optional<DiscountsProxy::DiscountType>;
    using Component::Component;

    void SetChoice(const InkChoiceVO& choice, int index, Discount discountType);
    /// Shows the ticket of that type beside the price when one applies, else a diamond.
    void SwitchPaymentLayout(Discount discountType) const;

    const InkChoiceVO& linkedChoice() const { return linkedChoice_; }
    /// The button's place in the list that is shown.
    int choiceIndex() const { return choiceIndex_; }

    const Button button = Find<Button>("button");
    const Node randomRewardBurstOrigin = Find("randomRewardBurstOrigin");

private:
    const Text answerText_ = Find<Text>("answer");
    const Text costText_ = Find<Text>("cost");
    InkChoiceVO linkedChoice_;
    int choiceIndex_ = -1;
};

/// The buttons of a text choice. A tap sends `ChoiceSelected`; whoever answers it hides the panel.
class StoryChoicePanel final : public Component {
public:
    static constexpr std::size_t MaxNumberOfChoices = 3;

    explicit StoryChoicePanel(Node node);

    /// Shows the first three choices; `callback` runs when the last of them has faded in.
    void SetChoices(std::span<const InkChoiceVO> choices, ButtonController::Discount discountType, Callback callback);
    void HideChoices(int selectedChoiceIndex);
    /// Takes effect after a tenth of a second; the last call wins.
    void SetClickable(bool clickable);
    void RefreshPaymentOptions(ButtonController::Discount discountType) const;

    /// The height of the buttons that are shown.
    float shownHeight() const { return shownHeight_; }

    const std::array<ButtonController*, MaxNumberOfChoices> buttons{&Add<ButtonController>(Find("choice1")),
                                                                    &Add<ButtonController>(Find("choice2")),
                                                                    &Add<ButtonController>(Find("choice3"))};

private:
    void OnChoiceClicked(const ButtonController& pressedButton);

    Tween animation_;
    Tween clickableChange_;
    float shownHeight_ = 0;
};

}  // namespace moonvale
