#pragma once

#include <functional>

#include "services/analytics/AnalyticsTopics.h"
#include "story/closet/LookClosetWindow.h"
#include "story/economy/PremiumItemCommand.h"

// What happens when the player confirms an option in the closet.
namespace moonvale {

/// A face is always free.
class OnPhenotypeChosenCommand final : public Command<PhenotypeSelected> {
public:
    using Command::Command;

    void Execute(const Notification& notification) override;
};

/// Charges for a haircut or an outfit when it must, puts it on and saves. A closet of the story then closes.
class ClosetChosenCommand : public PremiumItemCommand {
public:
    using PremiumItemCommand::PremiumItemCommand;

protected:
    /// What sets haircuts and outfits apart in the analytics.
    struct AnalyticsNames {
        std::string_view analyticsType;
        Topic<AnalyticsDiamondsSpentVO> analyticsSpentDiamondsOnItem;
        Topic<AnalyticsDiamondsRequestedVO> analyticsRequestedForItem;
    };

    /// Notes the item and runs the purchase. Without an item the closet simply stays as it is. The item is announced
    /// by `analyticsProgramChosen` in a closet of the story, else by `analyticsClosetChosen`.
    template <class Asset>
    void Choose(const std::shared_ptr<Asset>& item, const Notification& notification,
                Topic<AnalyticsChosen<std::remove_const_t<Asset>>> analyticsProgramChosen,
                Topic<AnalyticsChosen<std::remove_const_t<Asset>>> analyticsClosetChosen) {
        if (!item)
            return PurchaseInitialized();
        itemId_ = item->id;
        priceTier_ = item->priceTier;
        sendChosen_ = [=, this](const ChapterManifest& chapter, bool isStoryCloset) {
            SendNotification(isStoryCloset ? analyticsProgramChosen : analyticsClosetChosen, {chapter, *item});
        };
        if (!isPremium() || hasBought())
            OnItemObtained();
        PremiumItemCommand::Execute(notification);
    }

    const std::string& itemId() const { return itemId_; }
    bool isPremium() const final { return priceTier_ > 0; }

    virtual AnalyticsNames analytics() const = 0;
    virtual void OnItemObtained() = 0;
    virtual void SetVariablesState() {}
    virtual void SetToPlayer() = 0;

private:
    int premiumPrice() const final;
    std::string_view premiumItemType() const final { return analytics().analyticsType; }
    void PurchaseInitialized() final;
    void FinishCommand() final;
    void SendAnalyticsSpentDiamonds(int free, int purchased) final;
    void SendAnalyticsPurchaseDiamondsRequested() final;

    std::string itemId_;
    int priceTier_ = 0;
    std::function<void(const ChapterManifest& chapter, bool isStoryCloset)> sendChosen_;
};

class OnOutfitChosenCommand final : public Command<OutfitSelected, ClosetChosenCommand> {
public:
    using Command::Command;

    void Execute(const Notification& notification) override;

private:
    bool hasBought() const override;
    ContentType contentType() const override { return ContentType::Outfit; }
    AnalyticsNames analytics() const override;
    void OnItemObtained() override;
    void AddPremiumItemToPlayer() override;
    void SetVariablesState() override;
    void SetToPlayer() override;
};

class OnHaircutChosenCommand final : public Command<HairSelected, ClosetChosenCommand> {
public:
    using Command::Command;

    void Execute(const Notification& notification) override;

private:
    bool hasBought() const override;
    ContentType contentType() const override { return ContentType::Hairstyle; }
    AnalyticsNames analytics() const override;
    void OnItemObtained() override;
    void AddPremiumItemToPlayer() override;
    void SetToPlayer() override;
};

}  // namespace moonvale
