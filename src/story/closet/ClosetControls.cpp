/*
 * Switches the buttons under the closet's options and the two balance counters. ShowFor picks the
 * button for the selected item, and SetPriceAndIcons completes it with a price when the item is
 * for sale. Taps on the three confirming buttons leave as one signal, and the window decides what
 * they mean. StyleButtonsPanel does the same for styles, reusing pooled buttons and reporting the
 * style that was tapped.
 */
#include "story/closet/ClosetControls.h"

#include "frame/windows/popups/Tooltips.h"
#include "lobby/localization/RTLTextExtension.h"
#include "platform/tween/Tweens.h"
#include "story/economy/EventTicketProxy.h"
#include "story/economy/PlayerMonetaryDataProxy.h"
#include "story/economy/PriceConverter.h"

namespace moonvale {
namespace {

constexpr float CounterFadeDuration = 0.3f;

void ShowCounter(const Node& counter, bool isShown, bool shouldTween) {
    // A fade still under way would go on changing the opacity and undo the new state. Taps switch
    // at once, so a counter that is fading out no longer takes them.
    Tween::KillAll(counter);
    counter.SetBlocksTaps(isShown);
    if (shouldTween)
        tween::Fade(counter, isShown ? 1 : 0, CounterFadeDuration);
    else
        counter.SetAlpha(isShown ? 1 : 0);
}

}  // namespace

ClosetControls::ClosetControls(Node node)
    : Component(std::move(node)), ticketsTooltip_(Add<TicketsTooltipPanel>(Find("ticketsTooltip"))) {
    Find<Text>("buy/answer").SetKey("#closet_buy");
    Find<Text>("paid/answer").SetKey("#closet_already_paid");
    // The three buttons differ only in looks. The listener learns from its own selection what is
    // being confirmed.
    for (const Button& button : {confirmButton_, buyButton_.button, alreadyPaidButton_.button})
        Listen(button.clicked(), [this] { confirmed.Emit(); });
    Listen(tickets_.clicked(), [this] { ShowTicketsTooltip(); });
    SetAllButtonsInactive(false);
}

bool ClosetControls::ShowFor(bool isPremium, bool isBought, bool isWorn) const {
    // For example, a premium item not bought gives buy, a premium one bought but not worn gives
    // already paid, and a free one not worn gives confirm. Anything worn that is not for sale
    // gives blocked.
    const bool isForSale = isPremium && !isBought;
    choseYourStylePseudoButton_.SetActive(false);
    confirmButton_.SetActive(!isWorn && !isPremium);
    buyButton_.node.SetActive(isForSale);
    alreadyPaidButton_.node.SetActive(!isWorn && isPremium && isBought);
    // An item worn but not yet paid for is offered for sale; the worn mark would stand over the price.
    blockedConfirmButton_.SetActive(isWorn && !isForSale);
    return isForSale;
}

void ClosetControls::ShowStylePrompt() const {
    SetAllButtonsInactive(true);
    choseYourStylePseudoButton_.SetActive(true);
}

void ClosetControls::SetAllButtonsInactive(bool useAnimation) const {
    SetCurrencyRemainderActive(false, false, useAnimation);
    for (const Node& control : {choseYourStylePseudoButton_, Node(confirmButton_), buyButton_.node,
                                alreadyPaidButton_.node, blockedConfirmButton_})
        control.SetActive(false);
}

void ClosetControls::SetPriceAndIcons(ContentType contentType, int priceTier) const {
    const auto discounts = GetDiscountsProxy(facade_);
    const auto ticket = discounts->GetDiscountType(contentType);
    // The tier becomes a price first and the discount is taken from that. A ticket type, if there
    // is one, changes both the button's layout and the counter shown.
    const int price = discounts->GetDiscountedPrice(contentType, PriceConverter::ConvertTierToActualPrice(priceTier));
    buyCost_.SetText(std::to_string(price));
    buyButton_.SwitchPaymentLayout(ticket);
    SetCurrencyRemainderActive(true, ticket.has_value(), true);
}

void ClosetControls::SetCurrencyRemainderActive(bool isActive, bool tickets, bool shouldTween) const {
    // At most one counter is visible: (true, true) shows tickets and hides diamonds, and with
    // isActive false both go, whatever tickets says.
    ShowCounter(currencyRemainder, isActive && !tickets, shouldTween);
    ShowCounter(tickets_, isActive && tickets, shouldTween);
}

void ClosetControls::RefreshBalances() const {
    // Both numbers are written even while hidden, so a counter is right as soon as it fades in.
    Text(currencyRemainder).SetText(std::to_string(GetPlayerMonetaryDataProxy(facade_)->totalDiamonds()));
    Text(tickets_).SetText(std::to_string(GetEventTicketProxy(facade_)->GetTotalTickets()));
    ticketsTooltip_.SetTicketCounts(facade_);
}

void ClosetControls::ShowTicketsTooltip() const { ticketsTooltip_.ShowTooltip(tickets_, LayoutType::Down); }

StyleButtonsPanel::StyleButtonsPanel(Node node) : Component(std::move(node)) {
    buttons_.ForEachCopy([this](const StyleButton& button) {
        // The style is read at the time of the tap, because SetStyleOptions hands the same button
        // to other styles later.
        Listen(Button(button.node).clicked(), [this, &button] { styleButtonPressed.Emit(button.style); });
    });
}

void StyleButtonsPanel::SetStyleOptions(const std::vector<std::pair<std::string, Look>>& styles) {
    buttons_.ReleaseAll();
    for (const auto& [style, look] : styles) {
        StyleButton& button = buttons_.GetFirstAvailable();
        button.node.SetActive(true);
        button.style = style;
        button.node.SetName(style);
        button.sample.SetLook(look);
        SetText(button.caption, style);
    }
}

}  // namespace moonvale
