/*
 * Keeps a saved count of tickets per kind, which grows through AddTickets and shrinks by one
 * through TrySpendTicket. Both read the count, write it back and save; OnSaved then sends
 * EventTicketsAmountChanged.
 */
#include "story/economy/EventTicketProxy.h"

namespace moonvale {

int EventTicketsVO::GetTicketsAmount(EventTicketType type) const {
    const auto index = static_cast<std::size_t>(type);
    return index < ticketsAmount.size() ? ticketsAmount[index] : 0;
}

void EventTicketsVO::SetTicketsAmount(EventTicketType type, int amount) {
    // Pads a short list with zeros to cover all three kinds, so at() is in range for them; a
    // longer list keeps its extra entries.
    ticketsAmount.resize(std::max(ticketsAmount.size(), EventTicketTypes.size()));
    ticketsAmount.at(static_cast<std::size_t>(type)) = amount;
}

EventTicketProxy::EventTicketProxy(Facade& facade) : StorageFileProxy(facade, Name) { LoadOrCreate(); }

int EventTicketProxy::GetTotalTickets() const { return GetTicketsAmount(EventTicketTypes); }

int EventTicketProxy::GetTicketsAmount(std::span<const EventTicketType> types) const {
    int sum = 0;
    for (const EventTicketType type : types)
        sum += GetTicketsAmount(type);
    return sum;
}

int EventTicketProxy::AddTickets(EventTicketType type, int amount, std::string_view) {
    // An amount of 0 or less is ignored without a save, so this cannot take tickets away.
    if (amount > 0) {
        data.SetTicketsAmount(type, GetTicketsAmount(type) + amount);
        Save();
    }
    return GetTicketsAmount(type);
}

bool EventTicketProxy::TrySpendTicket(EventTicketType type) {
    if (GetTicketsAmount(type) <= 0)
        return false;
    data.SetTicketsAmount(type, GetTicketsAmount(type) - 1);
    Save();
    return true;
}

}  // namespace moonvale
