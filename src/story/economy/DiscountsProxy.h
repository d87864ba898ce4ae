#pragma once

#include <functional>
#include <optional>

#include "frame/hub/Proxy.h"

namespace moonvale {

/// The kinds of premium content.
enum class ContentType { Outfit, Hairstyle, StoryChoice, AudioCall };

/// Says what the player pays for premium content, given the event tickets they hold.
class DiscountsProxy final : public Proxy {
public:
    static constexpr std::string_view Name = "DiscountsProxy";

    enum class DiscountType { OutfitTicket, HaircutTicket, ChoiceTicket };
    /// Spends the ticket, if one applies; false when it is no longer there.
    using UseDiscount = std::function<bool()>;

    explicit DiscountsProxy(Facade& facade) : Proxy(facade, Name) {}

    /// None unless the player holds a ticket for this kind of content.
    std::optional<DiscountType> GetDiscountType(ContentType contentType) const;

    int GetDiscountedPrice(ContentType contentType, int price) const {
        return GetDiscountType(contentType) ? 0 : price;
    }
    /// Spends nothing: the buyer calls `useDiscount` when it takes the item.
    int GetDiscountedPrice(ContentType contentType, int price, UseDiscount& useDiscount) const {
        return GetDiscountedPrice(GetDiscountType(contentType), price, useDiscount);
    }
    /// Free while the player holds a ticket of the discount's kind; without a discount, the price.
    int GetDiscountedPrice(std::optional<DiscountType> discountType, int price, UseDiscount& useDiscount) const;
};
inline constexpr Accessor<DiscountsProxy> GetDiscountsProxy;

}  // namespace moonvale
