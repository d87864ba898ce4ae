/*
 * Closes a chapter in two stages. StoryEnded first pays the diamond and starts the fade, then
 * writes the book's progress and the look for the next chapter, without waiting for the fade's
 * callback. UnloadStoryAndGoToLobby comes separately, for finished and abandoned chapters alike,
 * and swaps the story for the lobby. The stages share the current chapter's manifest and the saved
 * files, and each writes those files before it asks for a synchronization, so the request does not
 * run ahead of the data.
 */
#include "story/engine/ChapterEndCommands.h"

#include "backend/content/LoadedContentProxies.h"
#include "backend/content/LoadingProgressTrackerProxy.h"
#include "cloudsave/CloudSaveTopics.h"
#include "frame/common/StringExtensions.h"
#include "frame/hub/StoryBlocking.h"
#include "lobby/LobbyTopics.h"
#include "lobby/books/LobbyBookProxies.h"
#include "meta/achievements/AchievementsProxy.h"
#include "meta/quests/QuestTopics.h"
#include "meta/rateus/UIRateUsPanel.h"
#include "services/analytics/AnalyticsTimerMarkerMediator.h"
#include "services/analytics/AnalyticsTopics.h"
#include "shop/ads/InterstitialAdsProxy.h"
#include "shop/piggybank/PiggyBankProxy.h"
#include "story/audio/AudioMediators.h"
#include "story/closet/ClosetManifestProxies.h"
#include "story/closet/PlayerOverallDataProxy.h"
#include "story/economy/PlayerMonetaryDataProxy.h"
#include "story/economy/PlayerPlaythroughProgressProxy.h"
#include "story/engine/BookProgressUtility.h"
#include "story/engine/ChapterProxies.h"
#include "story/engine/StageCommands.h"
#include "story/stage/GiftBoxPanel.h"
#include "story/stage/StoryMenus.h"

namespace moonvale {

void FadeToBlackAtTheEndOfTheStoryCommand::Execute(const Notification&) {
    GetCallAndClosetButtonsPanelMedator(facade)->SetClosetButtonInteractable(false);
    GetStoryMenuHidingMediator(facade)->KeepOnlyTheHomeButton();
    ReportProgress(GetCurrentChapterManifestProxy(facade)->manifest());

    const auto money = GetPlayerMonetaryDataProxy(facade);
    const int oldDiamonds = money->totalDiamonds();
    money->AddDiamonds(1, false);
    // Both totals are captured by value around the grant, so the gift box shows this diamond
    // alone, for example 20 and 21, whatever changes the balance during the fade. The grant itself
    // does not depend on the fade finishing.
    FadeStageTo(facade, EndBackground, Guard([this, oldDiamonds, newDiamonds = money->totalDiamonds()] {
                    OnFadedOut(oldDiamonds, newDiamonds);
                }));

    GetInterstitialAdsProxy(facade)->LoadInterstitialIfNeeded();
    GetMusicPlayerMediator(facade)->player->StopAndClear(true);
    GetAudioCallsPlayerMediator(facade)->player->StopAndClear(false);
}

void FadeToBlackAtTheEndOfTheStoryCommand::ReportProgress(const ChapterManifest& chapter) {
    const auto achievements = GetAchievementsProxy(facade);
    achievements->TryGlobalAchievementProgress(AchievementTypes::EndChapter,
                                               chapter.GetFullId() + "_" + std::to_string(chapter.chapterNumber));
    SendNotification(DailyQuestsEventsProgress, "FinishChapter");
    const LocalizedBookManifest* book = GetBooksListProxy(facade)->GetManifestForBook(chapter.GetFullId());
    // Only the last chapter of a fully released book ends the book. With 5 chapters available and
    // more to come, finishing chapter 5 counts as a chapter and nothing else.
    if (book && book->isFullyReleased && book->availableChapters == chapter.chapterNumber) {
        achievements->TryGlobalAchievementProgress(AchievementTypes::EndBook, chapter.GetFullId());
        SendNotification(DailyQuestsEventsProgress, "FinishBook");
    }
}

void FadeToBlackAtTheEndOfTheStoryCommand::OnFadedOut(int oldDiamonds, int newDiamonds) {
    UnblockStoryProxy(facade);
    // The gift box opens on either path: directly, or as the callback handed to the rating window.
    const Callback openGiftBox =
        Guard([=, this] { GetGiftBoxPanelMediator(facade)->ShowAndPresentGift(oldDiamonds, newDiamonds); });
    const auto player = GetPlayerPlaythroughProgressProxy(facade);
    if (Device::platform() != RuntimePlatform::Android ||
        !player->ShouldShowRateUsWindowAfterChapter(GetCurrentChapterManifestProxy(facade)->manifest()))
        return openGiftBox();
    player->SetSeenRateUsWindow();
    LoadAndRegisterWindowIfNotPresent<UIRateUsPanelMediator>(facade)->Show(openGiftBox);
}

void WriteCompletedChapterProgressCommand::Execute(const Notification&) {
    const ChapterManifest chapter = GetCurrentChapterManifestProxy(facade)->manifest();
    const std::string id = chapter.GetFullId();
    GetPlayerOverallDataProxy(facade)->Save(chapter);

    // A chapter that was not started from the lobby has no place in a book to move on from.
    const LobbyBook book = GetLoadedLobbyBooksProxy(facade)->GetDataForBookIdOrNull(id);
    // Decided before the number moves. With 10 chapters available, finishing 9 makes the number 10
    // and the book is not complete; finishing 10 sets hasCompleted and leaves the number at 10.
    // Tested after the increment, finishing 9 would already pass.
    const bool isBookCompleted = book && book->chapterProgress.chapterNumber >= book->bookManifest.availableChapters;
    if (book) {
        // A reference, so the lobby's own entry for the book changes along with the file written
        // below.
        BookProgressCurrentChapterVO& progress = book->chapterProgress;
        if (isBookCompleted)
            progress.hasCompleted = true;
        else
            ++progress.chapterNumber;
        progress.hasAlreadyStarted = false;
        // The state goes first: should the game die in between, the next chapter must not find this one's.
        BookProgressUtility::SetStoryStateFor(id, std::nullopt, std::nullopt);
        BookProgressUtility::SetChapterProgressFor(id, progress);
    }
    // Has to come before the synchronization request, which could otherwise go out with the old
    // look.
    CarryLookOver(chapter);

    const auto playthrough = GetPlayerPlaythroughProgressProxy(facade);
    playthrough->IncreaseTotalChapterPlayed();
    SendNotification(SynchronizeGameState, SynchronizationRequestConfig::Important(id));
    SendNotification(ChaptersPlayedChanged, playthrough->playerData().totalChaptersPlayed);
    SendNotification(AnalyticsPlayedThroughChapter, chapter);
    // The book passed on already has hasCompleted set by the code above.
    if (isBookCompleted)
        SendNotification(CheckBookCompletionProgress, *book);
}

void WriteCompletedChapterProgressCommand::CarryLookOver(const ChapterManifest& chapter) {
    const auto player = GetPlayerOverallDataProxy(facade);
    const auto outfits = GetCurrentChapterOutfitsManifestProxy(facade);
    const CommonSetMapping* outfit = outfits->GetOutfitByIdOrNull(player->playerData().outfit);
    // A special outfit, or one that the chapter's manifest does not know, is not carried over; the
    // default takes its place, and an empty id is stored if there is no default. The haircut is
    // carried over unchecked.
    if (!outfit || outfit->isSpecial)
        outfit = outfits->defaultOutfit;
    player->SetLastChapterOutfit(outfit ? ToLower(outfit->id) : "");
    player->SetLastChapterHaircut(player->playerData().haircut);
    player->SaveClosetStatusOnNextTime();
    // Leaving does this too, but a game that is closed at the gift box never leaves.
    player->playerData().SaveChapterResetVariables();
    // Comes last so that the outfit, the haircut, the closet status and the reset variables all
    // reach the file in one save.
    player->Save(chapter);
}

void CheckBookCompletionProgressCommand::Execute(const Notification& notification) {
    const LobbyBookDataVO& book = Body(notification);
    if (!book.isFullyRead())
        return;
    // A fully read book must carry a chapter manifest, because value() throws on an empty
    // optional.
    SendNotification(AnalyticsPlayedToCurrentEndOfBook, book.chapterManifest.value());
    GetPiggyBankProxy(facade)->AddRewardFor(PiggyBankProxy::RewardType::BookFinished);
}

void EndChapterCommand::Execute(const Notification& notification) {
    GetAnalyticsTimerMarkerMediator(facade)->RegisterMarker(AnalyticsTimerMarkerEvents::LobbyLoadAfterExitFromChapter);
    // The proxy marks an exit in progress. A second request that arrives before it is removed
    // below, such as one raised while the story unloads, stops here.
    if (facade.HasProxy(StoryEndedProxy::Name))
        return;
    facade.Register<StoryEndedProxy>();

    const ChapterManifest chapter = GetCurrentChapterManifestProxy(facade)->manifest();
    const std::string id = chapter.GetFullId();
    const bool isFinished = Body(notification);
    if (isFinished) {
        const auto player = GetPlayerOverallDataProxy(facade);
        player->playerData().SaveChapterResetVariables();
        player->Save(chapter);
        // Deletes the state even for a chapter without a lobby book, which the progress command
        // leaves alone. An unfinished chapter skips this branch, so its saved state stays on disk.
        BookProgressUtility::SetStoryStateFor(id, std::nullopt, std::nullopt);
    } else {
        SendNotification(AnalyticsChapterQuit, chapter);
    }

    SendNotification(ShowSplashEvent);
    SendNotification(SynchronizeGameState, SynchronizationRequestConfig::Important(id));
    SendNotification(UnloadStory);
    // Registered before the lobby is told to load, so that the lobby can find which book to show.
    // The id is a copy and outlives the unloaded story.
    facade.Register<PendingBookPreviewProxy>(id);
    facade.RemoveProxy(StoryEndedProxy::Name);
    GetLoadingProgressTrackerProxy(facade)->Reset();
    SendNotification(InitializeAndLoadLobby);
    // Separate from the reward for a finished book, so the last chapter of a book can earn both.
    if (isFinished)
        GetPiggyBankProxy(facade)->AddRewardFor(PiggyBankProxy::RewardType::ChapterFinished);
}

}  // namespace moonvale
