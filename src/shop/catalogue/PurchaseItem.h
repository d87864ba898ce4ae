#pragma once

#include "frame/windows/popups/Tooltips.h"
#include "platform/json/Record.h"

namespace moonvale {

/// One line of an offer's contents.
struct PurchaseItemVO {
    enum class Type { Diamonds, Keys, OutfitTickets, HaircutTickets, ChoiceTickets, DayPass, HourPass };

    Type type = Type::Diamonds;
    int amount = 0;

    bool operator==(const PurchaseItemVO&) const = default;
};
MOONVALE_RECORD(PurchaseItemVO, (type, JsonKey("t")), (amount, JsonKey("a")))

/// Shows the one of its drawings that stands for an item's type.
class PurchaseItemIcon final : public Component {
public:
    using Component::Component;

    void Refresh(PurchaseItemVO::Type type) const;
};

/// The view of a `PurchaseItemVO`. A tap asks for the tooltip of the item's type.
class PurchaseItem final : public Component {
public:
    using OnItemClick = std::function<void(const TextTooltipVO&)>;

    explicit PurchaseItem(Node item);

    void SetVo(const PurchaseItemVO& itemVo, OnItemClick onItemClick = {});

private:
    const Text amount_ = Find<Text>("amount");
    PurchaseItemIcon& icon_ = Add<PurchaseItemIcon>(Find("icon"));
    PurchaseItemVO vo_;
    OnItemClick onItemClick_;
};

}  // namespace moonvale
