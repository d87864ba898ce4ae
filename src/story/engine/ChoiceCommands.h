#pragma once

#include "story/economy/PremiumItemCommand.h"
#include "story/economy/PriceConverter.h"
#include "story/engine/StoryCommand.h"
#include "story/engine/StoryTopics.h"

namespace moonvale {

/// Saves the chapter and shows the choices: as pictures when that window is open, else as buttons.
class DisplayChoicesCommand final : public StoryCommand<ChoicesCmdDataVO> {
public:
    using StoryCommand::StoryCommand;

private:
    void Run(const ChoicesCmdDataVO& data) override;
    bool TryShowAsPictures(std::vector<InkChoiceVO>& choices);
};

/// Charges for a choice if it is for sale, takes it in the story, saves and goes on. A set is answered only once.
class SelectChoiceAndContinueCommand final : public Command<ChoiceSelected, PremiumItemCommand> {
public:
    using Command::Command;

    void Execute(const Notification& notification) override;

private:
    bool isPremium() const override { return choiceData_.cost > 0; }
    bool hasBought() const override { return choiceData_.alreadyBought; }
    int premiumPrice() const override { return choiceData_.cost; }
    bool ignoreDiscounts() const override { return PriceConverter::PriceTierIsExclusive(choiceData_.priceTier); }
    std::string_view premiumItemType() const override { return "choise"; }
    ContentType contentType() const override { return ContentType::StoryChoice; }

    void PurchaseInitialized() override;
    void FinishCommand() override;
    void AddPremiumItemToPlayer() override;
    void SendAnalyticsSpentDiamonds(int free, int purchased) override;
    void SendAnalyticsPurchaseDiamondsRequested() override;

    InkChoiceVO choiceData_;
};

}  // namespace moonvale
