/*
 * Carries out what the player confirms in the closet. A phenotype is free: it is reported, stored,
 * and the closet closes. Outfits and haircuts go through Choose, which remembers the item and
 * starts the purchase of the base class with the price, ownership test and analytics supplied
 * here. FinishCommand then reports the choice, sets script variables, dresses the player, saves
 * and plays the effect, in that order.
 */
#include "story/closet/ClosetChoiceCommands.h"

#include "backend/content/LoadedContentProxies.h"
#include "cloudsave/CloudSaveTopics.h"
#include "meta/achievements/AchievementsProxy.h"
#include "meta/quests/QuestTopics.h"
#include "shop/piggybank/PiggyBankProxy.h"
#include "story/closet/ClosetCommands.h"
#include "story/closet/ClosetManifestProxies.h"
#include "story/economy/PremiumContentSaveDataProxy.h"
#include "story/economy/PriceConverter.h"
#include "story/engine/InkStoryProxy.h"
#include "story/engine/StoryTopics.h"

namespace moonvale {
namespace {

/// A script declares it only if it cares.
constexpr std::string_view PremiumOutfitVariable = "isPremiumOutfitOn";

void CloseAndContinue(Facade& facade) {
    const auto closet = GetLookClosetWindowMediator(facade);
    // The story goes on from the closing callback, not at once. The lambda holds the facade by
    // reference, so the facade must outlive the closing.
    closet->window->SetActive(false, closet->Guard([&facade] { ContinueStoryAfterCloset(facade); }));
}

void CountForAchievement(const Facade& facade, const std::string& type, const std::string& itemId) {
    const std::string book = GetCurrentChapterManifestProxy(facade)->manifest().GetFullId();
    // The key names book and item, as in "b1_dress", so the same item counts separately in another
    // book.
    GetAchievementsProxy(facade)->TryGlobalAchievementProgress(type, book + "_" + itemId);
}

}  // namespace

void OnPhenotypeChosenCommand::Execute(const Notification& notification) {
    SendNotification(AnalyticsPhenotypeSelected, Body(notification));
    CloseAndContinue(facade);
    GetPlayerOverallDataProxy(facade)->SetPhenotype(Body(notification));
}

int ClosetChosenCommand::premiumPrice() const {
    // The tier becomes a price first, and the discount is then applied to that price.
    return GetDiscountsProxy(facade)->GetDiscountedPrice(contentType(),
                                                         PriceConverter::ConvertTierToActualPrice(priceTier_));
}

void ClosetChosenCommand::PurchaseInitialized() {
    // Choose also comes here when there is no item. No FinishCommand follows in that case, so the
    // buttons have to take taps again now.
    GetLookClosetWindowMediator(facade)->window->SetButtonsRaycastTarget(true);
}

void ClosetChosenCommand::SendAnalyticsSpentDiamonds(int free, int purchased) {
    SendNotification(analytics().analyticsSpentDiamondsOnItem,
                     {premiumPrice(), std::string(premiumItemType()), itemId_, free, purchased});
}

void ClosetChosenCommand::SendAnalyticsPurchaseDiamondsRequested() {
    SendNotification(analytics().analyticsRequestedForItem, {premiumPrice(), std::string(premiumItemType()), itemId_});
}

void ClosetChosenCommand::FinishCommand() {
    const auto closet = GetLookClosetWindowMediator(facade)->window;
    const ChapterManifest& chapter = GetCurrentChapterManifestProxy(facade)->manifest();
    const bool isStoryCloset = closet->shouldContinueAfterConfirm;
    // Set by Choose together with the item. An empty std::function throws when called, so this
    // method relies on Choose having run.
    sendChosen_(chapter, isStoryCloset);
    // A closet of the story is about to close, so its buttons stay dead during the effect.
    // Elsewhere the player may go on choosing.
    closet->SetButtonsRaycastTarget(!isStoryCloset);

    SetVariablesState();
    // Before the save: a chapter that resumes behind its closet must find the item on.
    SetToPlayer();
    // Comes after SetVariablesState, so that the state to be saved includes the variables just
    // set, and before the notification that asks for the save.
    GetInkStoryProxy(facade)->UpdateSavableState();
    SendNotification(SaveChapterProgress);
    if (!isStoryCloset)
        SendNotification(SynchronizeGameState, SynchronizationRequestConfig::Important(chapter.GetFullId()));

    closet->CheckPaidButtons();
    // A closet of the story closes when the effect is over. The other kind gets an empty callback
    // and stays open.
    closet->PlayConfirmEffect(isStoryCloset ? Guard([this] { CloseAndContinue(facade); }) : Callback());
}

void OnOutfitChosenCommand::Execute(const Notification& notification) {
    // Outfit ids are looked up in lower case, while haircut ids are used as they come.
    const std::string id = ToLower(Body(notification));
    // An empty id gives a null item, for which Choose only turns the buttons back on.
    Choose(id.empty() ? nullptr : GetLoadedPlayerOutfitsProxy(facade)->GetOutfitOrDefault(id, true), notification,
           AnalyticsProgramOutfitChosen, AnalyticsClosetOutfitChosen);
}

bool OnOutfitChosenCommand::hasBought() const {
    return GetPremiumContentSaveDataProxy(facade)->IsOutfitAlreadyBought(itemId());
}

ClosetChosenCommand::AnalyticsNames OnOutfitChosenCommand::analytics() const {
    return {"outfit", AnalyticsSpentDiamondsOnOutfit, AnalyticsDiamondsRequestedOnOutfit};
}

void OnOutfitChosenCommand::OnItemObtained() { CountForAchievement(facade, AchievementTypes::GetOutfit, itemId()); }

void OnOutfitChosenCommand::AddPremiumItemToPlayer() {
    GetPremiumContentSaveDataProxy(facade)->AddBoughtPremiumOutfits(itemId());
    GetPiggyBankProxy(facade)->AddRewardFor(PiggyBankProxy::RewardType::PaidOutfit);
    CountForAchievement(facade, AchievementTypes::UsePremiumOutfit, itemId());
    // Choose calls this itself only for items that are free or already owned. A newly paid one is
    // counted here instead, so each confirmation counts it once.
    OnItemObtained();
}

void OnOutfitChosenCommand::SetVariablesState() {
    const auto story = GetInkStoryProxy(facade);
    std::string& pending = GetCurrentChapterOutfitsManifestProxy(facade)->saveNextChosenOutfitToInkVariable;
    // `pending` refers to the manifest's own string, so the exchange clears the request there.
    // Only the first outfit confirmed after it goes into that variable.
    if (!pending.empty())
        story->SetVariable(std::exchange(pending, {}), ToLower(itemId()));
    // The value follows the price tier, not the payment: an outfit with a tier above 0 gives 1
    // even if it was bought long ago.
    if (story->story().GetVariable(PremiumOutfitVariable))
        story->story().SetVariable(PremiumOutfitVariable, isPremium() ? 1 : 0);
}

void OnOutfitChosenCommand::SetToPlayer() {
    const auto player = GetPlayerOverallDataProxy(facade);
    // Compared before SetOutfit makes the two equal. Confirming the outfit already worn brings no
    // quest progress.
    if (player->playerData().outfit != itemId())
        SendNotification(DailyQuestsEventsProgress, "ChangeOutfit");
    player->SetOutfit(itemId());
}

void OnHaircutChosenCommand::Execute(const Notification& notification) {
    const std::string& id = Body(notification);
    // As with outfits, an empty id becomes a null item and buys nothing.
    Choose(id.empty() ? nullptr : GetLoadedPlayerHaircutsProxy(facade)->GetHaircut(id), notification,
           AnalyticsProgramHaircutChosen, AnalyticsClosetHaircutChosen);
}

bool OnHaircutChosenCommand::hasBought() const {
    return GetPremiumContentSaveDataProxy(facade)->IsHaircutAlreadyBought(itemId());
}

ClosetChosenCommand::AnalyticsNames OnHaircutChosenCommand::analytics() const {
    return {"haircut", AnalyticsSpentDiamondsOnHaircut, AnalyticsDiamondsRequestedOnHaircut};
}

void OnHaircutChosenCommand::OnItemObtained() { CountForAchievement(facade, AchievementTypes::GetHaircut, itemId()); }

void OnHaircutChosenCommand::AddPremiumItemToPlayer() {
    GetPremiumContentSaveDataProxy(facade)->AddBoughtPremiumHaircut(itemId());
    GetPiggyBankProxy(facade)->AddRewardFor(PiggyBankProxy::RewardType::PaidHaircut);
    // Counts the haircut just paid for, which Choose passed over because it was not owned yet.
    OnItemObtained();
}

void OnHaircutChosenCommand::SetToPlayer() {
    const auto player = GetPlayerOverallDataProxy(facade);
    // Has to come before SetHaircut, or the old and the new haircut would never differ.
    if (player->playerData().haircut != itemId())
        SendNotification(DailyQuestsEventsProgress, "ChangeHair");
    player->SetHaircut(itemId());
}

}  // namespace moonvale
