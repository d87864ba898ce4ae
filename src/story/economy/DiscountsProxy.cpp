#include "story/economy/DiscountsProxy.h"

#include "story/economy/EventTicketProxy.h"

namespace moonvale {

// Content, discount and ticket kinds share their numbers; audio calls have no ticket.
std::optional<DiscountsProxy::DiscountType> DiscountsProxy::GetDiscountType(ContentType contentType) const {
    if (contentType == ContentType::AudioCall ||
        GetEventTicketProxy(facade)->GetTicketsAmount(static_cast<EventTicketType>(contentType)) <= 0)
        return std::nullopt;
    return static_cast<DiscountType>(contentType);
}

int DiscountsProxy::GetDiscountedPrice(ContentType contentType, int price, UseDiscount& useDiscount) const {
    const auto discount = GetDiscountType(contentType);
    useDiscount = [discount, tickets = GetEventTicketProxy(facade)] {
        return !discount || tickets->TrySpendTicket(static_cast<EventTicketType>(*discount));
    };
    return discount ? 0 : price;
}

}  // namespace moonvale
