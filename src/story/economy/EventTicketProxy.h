#pragma once

#include <span>
#include <vector>

#include "frame/persistence/StorageFileProxy.h"

namespace moonvale {

inline constexpr Topic<> EventTicketsAmountChanged{"EventTicketsAmountChanged"};

enum class EventTicketType { OutfitTicket, HairstyleTicket, ChoiceTicket };
inline constexpr std::array EventTicketTypes{EventTicketType::OutfitTicket, EventTicketType::HairstyleTicket,
                                             EventTicketType::ChoiceTicket};

struct EventTicketsVO {
    /// Indexed by `EventTicketType`; a missing entry counts as 0.
    std::vector<int> ticketsAmount;

    int GetTicketsAmount(EventTicketType type) const;
    void SetTicketsAmount(EventTicketType type, int amount);
};
MOONVALE_RECORD(EventTicketsVO, (ticketsAmount, JsonKey("_ticketsAmount"), SaveStatePropertyAttribute()))

/// The player's event tickets. Each makes one outfit, haircut or story choice free.
class EventTicketProxy final : public StorageFileProxy<EventTicketsVO> {
public:
    static constexpr std::string_view Name = "EventTicketProxy";

    explicit EventTicketProxy(Facade& facade);

    int GetTicketsAmount(EventTicketType type) const { return data.GetTicketsAmount(type); }
    /// The sum over the given kinds.
    int GetTicketsAmount(std::span<const EventTicketType> types) const;
    int GetTotalTickets() const;

    /// Returns the new count. `source` says where the tickets came from, for whoever grants them.
    int AddTickets(EventTicketType type, int amount, std::string_view source = {});
    bool TrySpendTicket(EventTicketType type);

private:
    std::filesystem::path GetFilePath() const override { return GetPath("etickets"); }
    void OnSaved() override { SendNotification(EventTicketsAmountChanged); }
};
inline constexpr Accessor<EventTicketProxy> GetEventTicketProxy;

}  // namespace moonvale
