/*
 * Fills the view of one offer item from a table that gives each type its name, icon and tooltip
 * key. `SetVo` stores the item and updates amount and icon. The click handler is registered once
 * and looks up the stored type at the tap, so a view can be filled again.
 */
#include "shop/catalogue/PurchaseItem.h"

#include <fmt/format.h>
#include <array>

#include "frame/common/Tolva.h"

namespace moonvale {
namespace {

struct TypeInfo {
    std::string_view name;
    std::string_view icon;
    std::string_view tooltipKey;
};

/// Indexed by `PurchaseItemVO::Type`.
constexpr auto Types = std::to_array<TypeInfo>({
    {"Diamonds", "diamondIcon", "#item_diamonds_tooltip"},
    {"Keys", "keyIcon", "#item_keys_tooltip"},
    {"OutfitTickets", "outfitTicketIcon", "#tickets_outfit"},
    {"HaircutTickets", "haircutTicketIcon", "#tickets_hairstyle"},
    {"ChoiceTickets", "choiceTicketIcon", "#tickets_choice"},
    {"DayPass", "", "#item_day_pass"},
    {"HourPass", "hourlyPassIcon", "#item_hour_pass"},
});

// A new type needs a row at its own position: `HourPass` has the value 6 and reads the seventh
// row. A value past the table makes `at` throw.
const TypeInfo& InfoOf(PurchaseItemVO::Type type) { return Types.at(static_cast<size_t>(type)); }

}  // namespace

void PurchaseItemIcon::Refresh(PurchaseItemVO::Type type) const {
    const auto& info = InfoOf(type);
    for (const auto& icon : node.children())
        icon.SetActive(icon.name() == info.icon);
    // Only an icon that the table names but the node lacks is an error; a type may have no icon
    // name.
    if (!info.icon.empty() && !node.TryFind(info.icon))
        Tolva::LogError(fmt::format("Icon for type {0} is null", info.name));
}

PurchaseItem::PurchaseItem(Node item) : Component(std::move(item)) {
    Listen(Button(node).clicked(),
           [this] { Invoke(onItemClick_, {{std::string(InfoOf(vo_.type).tooltipKey)}, node}); });
}

void PurchaseItem::SetVo(const PurchaseItemVO& itemVo, OnItemClick onItemClick) {
    vo_ = itemVo;
    amount_.SetText(std::to_string(vo_.amount));
    icon_.Refresh(vo_.type);
    onItemClick_ = std::move(onItemClick);
}

}  // namespace moonvale
