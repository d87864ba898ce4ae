/*
 * Carries out the purchase of a card named by OpenCardNotification. Open fetches the asset and
 * stores it in cardData_, then hands over to the inherited Purchase, for which the overrides here
 * supply price, ownership, reward and analytics. These overrides dereference cardData_ without a
 * check, so Purchase must not start before it is set.
 */
#include "meta/cards/OpenCardCommand.h"

#include "backend/content/LoadedContentProxies.h"
#include "frame/common/StringExtensions.h"
#include "frame/common/Tolva.h"
#include "lobby/books/PlayBookPreviewWindow.h"
#include "meta/achievements/AchievementsProxy.h"
#include "meta/quests/QuestTopics.h"
#include "services/analytics/AnalyticsTopics.h"
#include "shop/piggybank/PiggyBankProxy.h"
#include "story/economy/PremiumContentSaveDataProxy.h"
#include "story/economy/PriceConverter.h"

namespace moonvale {

// An empty id is ignored; any other is lowercased before the lookup.
void OpenCardCommand::Execute(const Notification& notification) {
    if (!Body(notification).empty())
        Open(ToLower(Body(notification)));
}

Task<> OpenCardCommand::Open(std::string cardId) {
    const auto cards = GetLoadedCardsProxy(facade);
    // Noted before the wait, to be compared afterwards. If neither a chapter nor a preview is
    // registered, both results are empty and equal, and the purchase goes on.
    const auto book = FindBookPrefix();
    co_await cards->EnsureCardsLoaded({cardId});
    cardData_ = cards->LoadCard(cardId);
    // During a slow fetch the player may have moved on to another book, whose record would get the card.
    if (cardData_ && FindBookPrefix() == book)
        Purchase();
}

bool OpenCardCommand::hasBought() const {
    return GetPremiumContentSaveDataProxy(facade)->IsCardAlreadyBought(cardData_->id);
}

int OpenCardCommand::premiumPrice() const { return PriceConverter::ConvertTierToActualPrice(cardData_->priceTier); }

// The card is recorded before anything else. Without a book only the achievement and quest
// progress are left out; the card and the piggy bank reward are still given.
void OpenCardCommand::AddPremiumItemToPlayer() {
    GetPremiumContentSaveDataProxy(facade)->AddBoughtCard(cardData_->id);
    if (const auto book = FindBookPrefix()) {
        GetAchievementsProxy(facade)->TryGlobalAchievementProgress(AchievementTypes::UnlockCard,
                                                                   *book + "_" + cardData_->id);
        SendNotification(DailyQuestsEventsProgress, "BuyCard");
    } else {
        Tolva::LogError(
            "Couldn't find CurrentChapterManifestProxy and PlayBookPreviewWindowMediator. Can't add book prefix for "
            "card " +
                cardData_->id,
            "Achievements");
    }
    GetPiggyBankProxy(facade)->AddRewardFor(PiggyBankProxy::RewardType::NewCollectibleCard);
}

// A chapter being played takes precedence over an open preview.
std::optional<std::string> OpenCardCommand::FindBookPrefix() const {
    if (const auto chapter = GetCurrentChapterManifestProxy.IfRegistered(facade))
        return chapter->manifest().GetFullId();
    if (const auto preview = GetPlayBookPreviewWindowMediator.IfRegistered(facade))
        return preview->GetCurrentlyPreviewingBookId();
    return std::nullopt;
}

void OpenCardCommand::SendAnalyticsSpentDiamonds(int free, int purchased) {
    SendNotification(AnalyticsSpentDiamondsOnCard, {premiumPrice(), "card", cardData_->id, free, purchased});
}

void OpenCardCommand::SendAnalyticsPurchaseDiamondsRequested() {
    SendNotification(AnalyticsDiamondsRequestedOnCard, {premiumPrice(), "card", cardData_->id});
}

}  // namespace moonvale
