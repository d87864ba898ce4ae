/*
 * Puts a set of choices before the player and carries out the one that is picked. The chapter is
 * saved twice around a question: as the choices appear, so that a resume comes back to them, and
 * after the answer, so that it does not ask again. A pick is checked first and then goes through
 * PremiumItemCommand, which works with the price and the hooks supplied here. The picked choice
 * stays in choiceData_ because those hooks read it, and FinishCommand hands it to ink and moves
 * the story on.
 */
#include "story/engine/ChoiceCommands.h"

#include "backend/content/LoadedContentProxies.h"
#include "frame/common/StringExtensions.h"
#include "frame/common/Tolva.h"
#include "meta/achievements/AchievementsProxy.h"
#include "meta/quests/QuestTopics.h"
#include "services/analytics/AnalyticsTopics.h"
#include "shop/piggybank/PiggyBankProxy.h"
#include "story/economy/PremiumContentSaveDataProxy.h"
#include "story/economy/SimpleExclusivesStorageProxy.h"
#include "story/engine/ChapterProxies.h"
#include "story/engine/CurrentChapterCustomStateProxy.h"
#include "story/engine/InkStoryProxy.h"
#include "story/engine/RunnerCommands.h"
#include "story/stage/Backgrounds.h"
#include "story/stage/ChoiceTimerMediator.h"
#include "story/stage/ChooseItemWindow.h"
#include "story/stage/FeedbackPopup.h"
#include "story/stage/UIStoryMediator.h"

namespace moonvale {
namespace {

constexpr const char* AnalyticsType = "choice";

}  // namespace

void DisplayChoicesCommand::Run(const ChoicesCmdDataVO& data) {
    // The save below writes the savable state, so it has to be brought up to this question first.
    GetInkStoryProxy(facade)->UpdateSavableState();
    // Duration and default choice go into the stage, from which RestoreStage prepares the timer
    // again.
    if (const auto timer = GetChoiceTimerMediator(facade); timer->IsTimerPrepared())
        GetCurrentChapterCustomStateProxy(facade)->SetChoiceTimer(timer->GetTimerDuration(),
                                                                  timer->GetDefaultChoiceIndex());
    SendNotification(SaveChapterProgress);

    // TryShowAsPictures puts the answers of this copy in lower case. The buttons are given the
    // untouched originals.
    std::vector<InkChoiceVO> choices = data.choices;
    if (!TryShowAsPictures(choices))
        GetUIStoryMediator(facade)->SetPendingChoices(data.choices);
    SendNotification(AnalyticsStoryChoiceDisplay, choices);
}

// False means that the window is not open or did not take the choices, and the caller falls back
// to buttons.
bool DisplayChoicesCommand::TryShowAsPictures(std::vector<InkChoiceVO>& choices) {
    const auto window = GetChooseItemWindowMediator(facade);
    if (!window->isCurrentlyActive())
        return false;
    // The answers name the pictures.
    for (InkChoiceVO& choice : choices)
        choice.answer = ToLower(choice.answer);
    return window->ShowChoices(choices);
}

void SelectChoiceAndContinueCommand::Execute(const Notification& notification) {
    // With no open set a pick is dropped before it can change anything, so a late second click has
    // no effect.
    const ChoicesCmdDataVO* open = FindOpenChoices(facade);
    if (!open)
        return;
    choiceData_ = Body(notification);
    // The index later goes straight to ink. With three open choices, 0 to 2 pass; anything else is
    // logged and the buttons are freed for another try.
    if (choiceData_.choiceIndex < 0 || choiceData_.choiceIndex >= std::ssize(open->choices)) {
        Tolva::LogError("Something went wrong selecting a choice. State data: " + ICmdData{*open}.ToString());
        return GetUIStoryMediator(facade)->SetChoicesClickable(true);
    }

    // The feedback goes after the index check, so a rejected pick leaves it on screen.
    GetBackgroundsMediator(facade)->view->DisableAura();
    GetFeedbackPopupMediator(facade)->view->Hide();
    GetCurrentChapterCustomStateProxy(facade)->SetFeedbackPopupText("");
    const auto isUnbought = [](const InkChoiceVO& choice) { return choice.isPremium() && !choice.alreadyBought; };
    // Passing over something for sale earns the reward. With costs of 0 and 15, taking the free
    // one counts while the other is unbought; once that is bought, or if the whole set is free, it
    // does not.
    if (choiceData_.cost == 0 && std::ranges::any_of(open->choices, isUnbought))
        GetPiggyBankProxy(facade)->AddRewardFor(PiggyBankProxy::RewardType::FreeChoice);
    PremiumItemCommand::Execute(notification);
}

void SelectChoiceAndContinueCommand::PurchaseInitialized() { GetUIStoryMediator(facade)->SetChoicesClickable(true); }

void SelectChoiceAndContinueCommand::AddPremiumItemToPlayer() {
    // Free choices leave no purchase record, achievement or quest progress.
    if (!choiceData_.isPremium())
        return;
    GetPremiumContentSaveDataProxy(facade)->AddBoughtPremiumChoice(choiceData_.id);
    GetAchievementsProxy(facade)->TryGlobalAchievementProgress(AchievementTypes::SelectPremiumChoice, choiceData_.id);
    // An exclusive purchase is stored for the book and earns its own reward in place of the one
    // for a paid choice.
    if (PriceConverter::PriceTierIsExclusive(choiceData_.priceTier)) {
        const std::string book = GetCurrentChapterManifestProxy(facade)->manifest().GetFullId();
        GetSimpleExclusivesStorageProxy(facade)->SetSimpleExclusivePurchased(book);
        GetPiggyBankProxy(facade)->AddRewardFor(PiggyBankProxy::RewardType::ExclusiveBookPurchased);
    } else {
        GetPiggyBankProxy(facade)->AddRewardFor(PiggyBankProxy::RewardType::PaidChoice);
    }
    // One purchase moves all three quests on, each by its own notification.
    for (const char* quest : {"PremiumLine", "ThreePremiumLines", "FivePremiumLines"})
        SendNotification(DailyQuestsEventsProgress, quest);
}

void SelectChoiceAndContinueCommand::SendAnalyticsSpentDiamonds(int free, int purchased) {
    SendNotification(AnalyticsSpentDiamondsOnChoice,
                     {choiceData_.cost, AnalyticsType, choiceData_.id, free, purchased});
}

void SelectChoiceAndContinueCommand::SendAnalyticsPurchaseDiamondsRequested() {
    SendNotification(AnalyticsDiamondsRequestedOnChoice, {choiceData_.cost, AnalyticsType, choiceData_.id});
}

void SelectChoiceAndContinueCommand::FinishCommand() {
    const int index = choiceData_.choiceIndex;
    SendNotification(AnalyticsStoryChoiceChosen, {GetCurrentChapterManifestProxy(facade)->manifest(), choiceData_});
    GetInkStoryProxy(facade)->story().ChooseChoiceIndex(index);
    // Kept after the panel is gone, because a later reward starts from the button with this index.
    GetLastChoiceClickedIndexProxy(facade)->SetIndex(index);

    // Taken again now that ink has accepted the choice; a resume from the older state would put
    // the question again.
    GetInkStoryProxy(facade)->UpdateSavableState();
    GetChoiceTimerMediator(facade)->InterruptTimer();
    // Start passes this flag on after a resume, so the story moves past the answered question by
    // itself.
    GetCurrentChapterCustomStateProxy(facade)->SetForceContinue(true);
    // Cleared before the save, or RestoreStage would prepare the timer of a question already
    // answered.
    GetCurrentChapterCustomStateProxy(facade)->ResetChoiceTimer();
    SendNotification(SaveChapterProgress);

    auto continueStory = Guard([this] { ContinueStoryAfter(facade, ChoicesCmdDataVO::CmdName); });
    // The pictures continue the story from their callback when hidden, while the button panel is
    // told to hide and the story goes on at once.
    if (const auto pictures = GetChooseItemWindowMediator(facade); pictures->isCurrentlyActive()) {
        pictures->Hide(index, continueStory);
    } else {
        GetUIStoryMediator(facade)->HideChoicesPanel(index);
        continueStory();
    }
}

}  // namespace moonvale
