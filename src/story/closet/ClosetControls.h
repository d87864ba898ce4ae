#pragma once

#include "frame/windows/TemplatePool.h"
#include "story/closet/ClosetTemplates.h"
#include "story/stage/StoryChoicePanel.h"

namespace moonvale {

class TicketsTooltipPanel;

/// The one control under the closet's options that fits the selection, and the balance that goes with a price.
class ClosetControls final : public Component {
public:
    explicit ClosetControls(Node node);

    /// Shows confirm, buy, already paid or blocked, and says whether it is buy. The counters stay as they are.
    bool ShowFor(bool isPremium, bool isBought, bool isWorn) const;
    void ShowStylePrompt() const;
    void SetAllButtonsInactive(bool useAnimation) const;
    /// Also fades in the counter of what the price is paid with.
    void SetPriceAndIcons(ContentType contentType, int priceTier) const;
    void SetCurrencyRemainderActive(bool isActive, bool tickets, bool shouldTween) const;
    void RefreshBalances() const;
    void ShowTicketsTooltip() const;

    /// A tap on confirm, buy or already paid.
    Signal<> confirmed;
    const Button currencyRemainder = Find<Button>("diamonds");

private:
    Facade& facade_ = Facade::GetInstance();
    const Button confirmButton_ = Find<Button>("confirm");
    ButtonController& buyButton_ = Add<ButtonController>(Find("buy"));
    const Text buyCost_ = Find<Text>("buy/cost");
    ButtonController& alreadyPaidButton_ = Add<ButtonController>(Find("paid"));
    const Node blockedConfirmButton_ = Find("blocked");
    const Node choseYourStylePseudoButton_ = Find("prompt");
    const Button tickets_ = Find<Button>("tickets");
    TicketsTooltipPanel& ticketsTooltip_;
};

class StyleButton final : public Component {
public:
    using Component::Component;

    const Text caption = Find<Text>("caption");
    ToggleIconClosetTemplate& sample = Add<ToggleIconClosetTemplate>(node);
    std::string style;
};

/// One button for each style among the outfits that the player has seen.
class StyleButtonsPanel final : public Component {
public:
    explicit StyleButtonsPanel(Node node);

    /// Each style comes with the look that its button shows.
    void SetStyleOptions(const std::vector<std::pair<std::string, Look>>& styles);

    Signal<std::string> styleButtonPressed;

private:
    TemplatePool<StyleButton> buttons_{"StyleButton", Find("content")};
};

}  // namespace moonvale
