/*
 * Turns the event tickets a player holds into a price of 0 and hands the buyer a callback that
 * spends one ticket later, so asking for a price changes no count.
 */
#include "story/economy/DiscountsProxy.h"

#include "story/economy/EventTicketProxy.h"

namespace moonvale {

// Content, discount and ticket kinds share their numbers; audio calls have no ticket.
std::optional<DiscountsProxy::DiscountType> DiscountsProxy::GetDiscountType(ContentType contentType) const {
    // AudioCall is 3, past the last ticket kind, 2, so it is turned away before either cast.
    if (contentType == ContentType::AudioCall ||
        GetEventTicketProxy(facade)->GetTicketsAmount(static_cast<EventTicketType>(contentType)) <= 0)
        return std::nullopt;
    return static_cast<DiscountType>(contentType);
}

int DiscountsProxy::GetDiscountedPrice(std::optional<DiscountType> discountType, int price,
                                       UseDiscount& useDiscount) const {
    // Set before the early return, so the caller can invoke it without a discount too; it then
    // succeeds at no cost.
    useDiscount = [] { return true; };
    if (!discountType)
        return price;
    const auto ticket = static_cast<EventTicketType>(*discountType);
    const auto tickets = GetEventTicketProxy(facade);
    useDiscount = [ticket, tickets] { return tickets->TrySpendTicket(ticket); };
    return tickets->GetTicketsAmount(ticket) > 0 ? 0 : price;
}

}  // namespace moonvale
