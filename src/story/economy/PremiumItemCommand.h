#pragma once

#include "frame/hub/Command.h"
#include "story/economy/DiscountsProxy.h"

namespace moonvale {

/// The one way that a choice, an outfit, a haircut or a card is paid for, with a ticket or with diamonds.
/// A subclass (`Command<Topic, PremiumItemCommand>`) notes the item in its own `Execute`, and then calls this one.
class PremiumItemCommand : public SimpleCommand {
public:
    using SimpleCommand::SimpleCommand;

    void Execute(const Notification&) override { Purchase(); }

protected:
    /// `Execute`, for a subclass that has to wait for its item first.
    void Purchase();

    virtual bool isPremium() const { return false; }
    virtual bool hasBought() const { return false; }
    virtual int premiumPrice() const { return 0; }
    /// A purchase makes the next cloud-save upload an important one.
    virtual bool syncImportant() const { return true; }
    virtual bool ignoreDiscounts() const { return false; }
    /// The source that the instant offer reports.
    virtual std::string_view premiumItemType() const = 0;
    virtual ContentType contentType() const = 0;

    /// The player could not pay and was offered diamonds, or tapped again too soon; the item can be tried again.
    virtual void PurchaseInitialized() = 0;
    /// The item is free, or the player's by now.
    virtual void FinishCommand() = 0;
    /// Records the item with the book's premium content, which also sends the purchase to the save service at once.
    virtual void AddPremiumItemToPlayer() = 0;
    virtual void SendAnalyticsSpentDiamonds(int free, int purchased) = 0;
    virtual void SendAnalyticsPurchaseDiamondsRequested() = 0;

private:
    enum class Outcome { Bought, CannotPay, TooSoon };

    /// Touches nothing unless the item is bought.
    Outcome TryBuy();
    void OfferDiamonds();
};

}  // namespace moonvale
