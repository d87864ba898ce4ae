#pragma once

#include "meta/cards/CardProxies.h"
#include "meta/cards/CardTopics.h"
#include "story/economy/PremiumItemCommand.h"

namespace moonvale {

/// Sells a card at its list price. A card whose asset cannot be had is not sold.
class OpenCardCommand final : public Command<OpenCardNotification, PremiumItemCommand> {
public:
    using Command::Command;

    void Execute(const Notification& notification) override;

private:
    Task<> Open(std::string cardId);

    bool isPremium() const override { return cardData_->isPremium(); }
    bool hasBought() const override;
    int premiumPrice() const override;
    bool ignoreDiscounts() const override { return true; }
    std::string_view premiumItemType() const override { return "card"; }
    ContentType contentType() const override { return ContentType::StoryChoice; }

    void PurchaseInitialized() override {}
    void FinishCommand() override { SendNotification(CardOpenedNotification, cardData_->id); }
    void AddPremiumItemToPlayer() override;
    void SendAnalyticsSpentDiamonds(int free, int purchased) override;
    void SendAnalyticsPurchaseDiamondsRequested() override;

    /// The book being played or previewed.
    std::optional<std::string> FindBookPrefix() const;

    CardAssetPtr cardData_;
};

}  // namespace moonvale
