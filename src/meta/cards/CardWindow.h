/*
 * Declares the card window and the mediator that drives it. The window only switches nodes on and
 * off and holds no card, while the mediator remembers which card is shown and decides when its
 * state changes. A caller uses Show first, then SetAssetPending, and SetAsset with SetBought once
 * the card has arrived.
 */
#pragma once

#include "frame/windows/DialogWindow.h"
#include "frame/windows/popups/Tooltips.h"
#include "meta/cards/CardProxies.h"
#include "meta/cards/CardTopics.h"
#include "meta/cards/UnboxCard.h"

namespace moonvale {

/// One card, large: blurred and for sale, being unboxed, or owned.
class CardWindow final : public DialogWindow {
public:
    explicit CardWindow(Node window);

    void Show(CardWindowMode mode);
    void Close() const { closableWindow.FadeOut(); }
    void SetAssetPending(bool bought) const;
    void SetAsset(const CardAssetPtr& card, bool hasTickets) const;
    // With animated set, a bought card is unboxed rather than simply displayed. The flag has no
    // effect when bought is false.
    void SetBought(bool bought, bool animated, bool hasTickets) const;

    const Button currencyButton = Find<Button>("collect");
    const Button skipButton = Find<Button>("skip");
    const Button saveButton = Find<Button>("save");
    const Button closeButton = Find<Button>("close");
    const Button diamonds = Find<Button>("diamonds");
    const Button tickets = Find<Button>("tickets");
    // Built from the two buttons above, so these must stay declared before the texts: members are
    // initialised in the order of declaration.
    const Text diamondsValue = Text(diamonds);
    const Text ticketsText = Text(tickets);
    TicketsTooltipPanel& ticketsTooltip = Add<TicketsTooltipPanel>(Find("ticketsTooltip"));

private:
    const Node price_ = Find("price");
    const Text priceText_ = Find<Text>("priceText");
    const Image currencyIcon_ = Find<Image>("currencyIcon");
    const Image cardImage_ = Find<Image>("cardImage");
    const Image blurredCard_ = Find<Image>("blurredCard");
    const Node coverMask_ = Find("coverMask");
    const Node loadingSpinner_ = Find("loadingSpinner");
    const Node newCardState_ = Find("newCardState");
    const Node boughtState_ = Find("boughtState");
    const Node reviewState_ = Find("reviewState");
    const Node blueBorder_ = Find("blueBorder");
    const Node collectionHeader_ = Find("collectionHeader");
    const Node collectionHeaderCaption_ = Find("collectionHeaderCaption");
    UnboxCard& cardAnimation_ = Add<UnboxCard>(Find("card"));
    // Written by Show and read by SetBought.
    CardWindowMode mode_ = CardWindowMode::Story;
};

// Connects the window to notifications, purchases and the story.
class CardWindowMediator final : public WindowMediator<CardWindow> {
public:
    static constexpr std::string_view Name = "CardWindowMediator";
    static constexpr std::string_view Resource = "UICardWindow";

    CardWindowMediator(Facade& facade, std::shared_ptr<CardWindow> view);

    /// A card that the story revealed lets the story go on.
    void Close(Callback onComplete = {}) override;
    // Follows the last card shown, so the answer changes with each ShowCard.
    bool NeedTopMenu() const override { return lastShownCardData_.mode == CardWindowMode::Preview; }
    bool CanCloseNow() const override { return canCloseNow_; }

private:
    // Returns to its caller while the card is still loading.
    Task<> ShowCard(CardWindowVO data);
    void OnCardOpened(const std::string& cardId) const;
    void Leave();
    void RefreshDiamondsAndTickets() const;
    bool IsBought() const;

    CardWindowVO lastShownCardData_;
    // False from the moment a story card is shown until the player leaves it through a button.
    bool canCloseNow_ = true;
};
inline constexpr Accessor<CardWindowMediator> GetCardWindowMediator;

}  // namespace moonvale
