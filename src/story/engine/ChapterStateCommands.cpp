/*
 * Resumes a loaded chapter from its saved state and writes that state back when asked. Control
 * runs from the manifests to the ink story, then to the player's record, its variables and the
 * stage, and ends with the two notifications that set the story going. Each step reads what an
 * earlier one prepared, so the order in Execute matters. Story and stage are stored in one call,
 * and a refused story save clears both. In between, two small commands note the background and the
 * music in the same custom state that a save writes out.
 */
#include "story/engine/ChapterStateCommands.h"

#include "backend/content/LoadedContentProxies.h"
#include "frame/common/StringExtensions.h"
#include "frame/common/Tolva.h"
#include "services/analytics/AnalyticsTimerMarkerMediator.h"
#include "shop/piggybank/PiggyBankProxy.h"
#include "story/audio/AudioMediators.h"
#include "story/closet/ClosetManifestProxies.h"
#include "story/closet/PlayerOverallDataProxy.h"
#include "story/engine/BookProgressUtility.h"
#include "story/engine/CurrentChapterCustomStateProxy.h"
#include "story/engine/InkStoryProxy.h"
#include "story/engine/InkStoryStateProxy.h"
#include "story/stage/Backgrounds.h"
#include "story/stage/ChoiceTimerMediator.h"
#include "story/stage/FeedbackPopup.h"

namespace moonvale {
namespace {

std::string ScriptLanguage(const Facade& facade, const ChapterManifest& chapter) {
    const auto info = GetLoadedLocalizedChaptersInfoProxy(facade)->GetForBookAndChapterNumber(chapter.GetFullId(),
                                                                                              chapter.chapterNumber);
    return info ? info->language : "";
}

/// A new patch number stands for corrections that leave the story's structure alone.
bool Fits(const StoryStateJsonDataVO& saved, const ChapterManifest& chapter, std::string_view language) {
    // A save from 1.4.2 fits a chapter at 1.4.9 but not one at 1.5.0. A save that carries no
    // language code fits a script in any language, and one without story JSON fits nothing.
    return saved.lastSavedVersion.major == chapter.version.major &&
           saved.lastSavedVersion.minor == chapter.version.minor &&
           (saved.lastOpenedLanguageCode.empty() || saved.lastOpenedLanguageCode == language) &&
           !saved.stateJson.empty();
}

// Fills in an id that is still empty and leaves a chosen one alone. With a null fallback the id
// stays empty.
void DefaultTo(std::string& id, const CommonSetMapping* fallback) {
    if (id.empty() && fallback)
        id = ToLower(fallback->id);
}

}  // namespace

void InitializeLoadedChapterCommand::Execute(const Notification&) {
    const ChapterManifest chapter = GetCurrentChapterManifestProxy(facade)->manifest();
    // Both manifests are set up first because RestorePlayer reads their default outfit and
    // haircut.
    GetCurrentChapterOutfitsManifestProxy(facade)->Initialize();
    GetCurrentChapterHaircutsManifestProxy(facade)->InitializeDefaultHaircut();

    // The story comes before the player, since the look to put back on is part of the saved story
    // state.
    const auto resumed = RestoreStory(chapter);
    RestorePlayer(chapter, resumed ? resumed->look : WornLookVO{});
    if (resumed)
        RewindCustomVariables();
    // This follows the rewind, which reads the variables out of the resumed story and writes them
    // into the player's record.
    GetInkStoryProxy(facade)->ApplyCustomVariables();

    // RestoreStory has by now cleared the stage of a save it refused. Without a stage the story
    // starts with a forced continue; with one, the saved flag decides.
    if (const auto stage = BookProgressUtility::GetCustomStateFor(chapter.GetFullId()))
        RestoreStage(*stage);
    else
        Start(true);
    // When a background has to fade in, Start waits for that fade, so this marker can be completed
    // before the story moves.
    GetAnalyticsTimerMarkerMediator(facade)->CompleteMarker(AnalyticsTimerMarkerEvents::BookLoadingEvent);
}

std::optional<StoryStateJsonDataVO> InitializeLoadedChapterCommand::RestoreStory(const ChapterManifest& chapter) {
    const auto saved = BookProgressUtility::GetStoryStateFor(chapter.GetFullId());
    if (saved && Fits(*saved, chapter, ScriptLanguage(facade, chapter))) {
        try {
            // A throw here skips both the next line and the return, so control reaches the
            // clean-up below and the chapter starts afresh.
            GetInkStoryProxy(facade)->ReplaceStoryStateWith(saved->stateJson);
            // SaveChapterProgressCommand writes the savable state, so the resumed state and look
            // are put there for a save that comes before the next update.
            GetInkStoryProxy(facade)->SetSavableState(saved->stateJson, saved->look);
            return saved;
        } catch (const ink::Error& failure) {
            Tolva::LogError(failure.what());
        }
    }
    // A save that was found but could not be used is erased together with its stage. The reward is
    // for a book without any save, so a refused save does not count as a newly opened book.
    if (saved)
        BookProgressUtility::SetStoryStateFor(chapter.GetFullId(), std::nullopt, std::nullopt);
    else
        GetPiggyBankProxy(facade)->AddRewardFor(PiggyBankProxy::RewardType::NewBookOpened, chapter.GetFullId());
    return std::nullopt;
}

void InitializeLoadedChapterCommand::RestorePlayer(const ChapterManifest& chapter, const WornLookVO& resumedLook) {
    const auto player = GetPlayerOverallDataProxy(facade);
    const auto outfits = GetCurrentChapterOutfitsManifestProxy(facade);
    const auto haircuts = GetCurrentChapterHaircutsManifestProxy(facade);
    player->InitializeForChapter(chapter);
    // A forced change of outfit played again over the later look would remember the disguise as the former outfit.
    if (resumedLook.IsKnown())
        player->playerData().Wear(resumedLook);
    // This runs before the two defaults are filled in, so an outfit or haircut that nobody chose
    // is still empty here.
    player->SaveClosetStatus();
    DefaultTo(player->playerData().outfit, outfits->defaultOutfit);
    DefaultTo(player->playerData().haircut, haircuts->defaultHaircut);
    player->AddSeenOutfitIds(outfits->GetStarterPackOutfits());
    player->ReplaceOutfitsId(outfits->manifest.replaceIdMappings);
    player->ReplaceHaircutsId(haircuts->manifest.replaceIdMappings);
    // Sent last, so that listeners meet the player after the defaults and the id replacements.
    player->NotifyPlayerDataChanged();
}

/// The record is written on every change of a variable and the story only now and then, so the record may be ahead.
/// The lines in between are about to be played again, and a "trust + 1" among them must not count twice.
void InitializeLoadedChapterCommand::RewindCustomVariables() {
    for (auto& [name, text] : GetPlayerOverallDataProxy(facade)->playerData().customVariablesMapping) {
        // With a recorded trust of 3 and a resumed story that holds 2, the record goes back to 2,
        // and the replayed "trust + 1" brings it to 3 instead of 4. A variable the story has no
        // text for keeps its recorded value.
        if (PlayerOverallDataVO::ShouldIncludeVariableToCustomState(name))
            text = GetInkStoryProxy(facade)->GetVariableText(name).value_or(text);
    }
}

void InitializeLoadedChapterCommand::RestoreStage(const CurrentChapterCustomStateVO& stage) {
    // The whole saved stage becomes the current one, so the next save does not lose the parts that
    // nothing has changed since.
    GetCurrentChapterCustomStateProxy(facade)->data = stage;
    const auto backgrounds = GetBackgroundsMediator(facade)->view;
    // The flag is copied into the callback because the stage is a reference into Execute, and the
    // fade may finish after that has returned.
    const auto start = Guard([this, forceContinue = stage.shouldForceContinue] { Start(forceContinue); });

    // The timer has to be ready before the story starts, because DisplayChoicesCommand asks for a
    // prepared timer when the choices come up.
    if (stage.isChoiceTimerActive)
        GetChoiceTimerMediator(facade)->PrepareTimer(stage.choiceTimerDuration, stage.choiceTimerDefaultIndex);
    if (!stage.currentMusicTrack.empty())
        GetMusicPlayerMediator(facade)->player->ChangeClip(stage.currentMusicTrack, {}, {}, true);
    if (!stage.currentBackground.empty())
        backgrounds->FadeTo(stage.currentBackground, start);
    // Popup and aura go together; SelectChoiceAndContinueCommand takes both away once a pick is
    // accepted.
    if (!stage.feedbackPopupText.empty()) {
        GetFeedbackPopupMediator(facade)->view->Show(stage.feedbackPopupText, false);
        backgrounds->EnableAura();
    }
    // With no background there is no fade to call back, so the story is started here. One of the
    // two paths runs, not both.
    if (stage.currentBackground.empty())
        Start(stage.shouldForceContinue);
}

void InitializeLoadedChapterCommand::Start(bool forceContinue) {
    // Listeners hear that the chapter is ready before the story is asked for its next line.
    SendNotification(ChapterInitialized);
    SendNotification(TryToContinueStory, forceContinue);
}

void SaveChapterProgressCommand::Execute(const Notification&) {
    const ChapterManifest chapter = GetCurrentChapterManifestProxy(facade)->manifest();
    // Saved ahead of the check below, so the player's record is written at the end of the story
    // too.
    GetPlayerOverallDataProxy(facade)->Save(chapter);
    // The book has moved on by now, and its next chapter must not find this one's state.
    if (GetInkStoryStateProxy(facade)->state().currentState == InkStoryStateVO::State::StoryEnd)
        return;
    // This is the state of the last savable moment, not of the line now on screen. Resuming
    // therefore plays some lines again, which is why RewindCustomVariables exists.
    const StoryStateJsonDataVO story{.stateJson = GetInkStoryProxy(facade)->savableStateJson(),
                                     .lastSavedVersion = chapter.version,
                                     .lastOpenedLanguageCode = ScriptLanguage(facade, chapter),
                                     .look = GetInkStoryProxy(facade)->savableLook()};
    BookProgressUtility::SetStoryStateFor(chapter.GetFullId(), story,
                                          GetCurrentChapterCustomStateProxy(facade)->customData());
}

// The name kept here is what RestoreStage later fades to.
void SaveCurrentBackgroundToCustomStateCommand::Execute(const Notification& notification) {
    GetCurrentChapterCustomStateProxy(facade)->SetBackground(Body(notification));
}

// The track kept here is what RestoreStage later hands to the music player.
void SaveCurrentMusicTrackToCustomStateCommand::Execute(const Notification& notification) {
    GetCurrentChapterCustomStateProxy(facade)->SetMusicTrack(Body(notification));
}

}  // namespace moonvale
