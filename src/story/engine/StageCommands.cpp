/*
 * Carries out script records on the stage while the story is blocked. `Run` gets a record that
 * lives only for the call, so callbacks that wait for the speaker to leave copy what they need.
 * Each command must also lead to the block being lifted: at once for quick effects, through
 * `Continuation()` after a fade or pan, or by a later event for typed lines, items, cards and
 * picture choices. Calls to `UpdateSavableState` set where a chapter that is left will resume.
 */
#include "story/engine/StageCommands.h"

#include "backend/content/LoadedContentProxies.h"
#include "cloudsave/ServerProfileHelperProxy.h"
#include "frame/persistence/FileTransaction.h"
#include "lobby/menus/SettingsWindow.h"
#include "meta/achievements/AchievementsProxy.h"
#include "meta/cards/CardTopics.h"
#include "platform/text/Markup.h"
#include "services/analytics/AnalyticsTopics.h"
#include "shop/ads/AdsButtonPanel.h"
#include "story/audio/AudioMediators.h"
#include "story/economy/PlayerMonetaryDataProxy.h"
#include "story/economy/PremiumContentSaveDataProxy.h"
#include "story/engine/ChapterProxies.h"
#include "story/engine/CurrentChapterCustomStateProxy.h"
#include "story/engine/DisplayNamesMappingProxy.h"
#include "story/engine/InkStoryProxy.h"
#include "story/stage/Backgrounds.h"
#include "story/stage/ChoiceTimerMediator.h"
#include "story/stage/ChooseItemWindow.h"
#include "story/stage/FeedbackPopup.h"
#include "story/stage/RandomRewardAnimationWindow.h"
#include "story/stage/ShowItemPanel.h"
#include "story/stage/StatsPopup.h"
#include "story/stage/StoryMenus.h"
#include "story/stage/TapToContinuePanel.h"
#include "story/stage/UIStoryMediator.h"

namespace moonvale {
namespace {

// Both helpers dereference the mediator without a test, so call them only while the chapter's
// stage is registered.
UIStoryFacade& Stage(const Facade& facade) { return *GetUIStoryMediator(facade)->uiStory; }
Backgrounds& Scenery(const Facade& facade) { return *GetBackgroundsMediator(facade)->view; }

/// A chapter that is left from here on resumes with the current line.
void MarkLineAsSavable(const Facade& facade) {
    GetInkStoryProxy(facade)->UpdateSavableState();
    // Fades, pans and cards call only `UpdateSavableState` and leave this flag as it was.
    GetCurrentChapterCustomStateProxy(facade)->SetForceContinue(false);
}

std::string DisplayName(const Facade& facade, const DialogueLineCmdData& line) {
    if (line.characterName == UIStoryFacade::PlayerId) {
        return ToUpper(GetInkStoryProxy(facade)
                           ->GetVariableText(InkStoryProxy::PlayerNameVariable)
                           .value_or(std::string(DisplayNamesMappingProxy::UnknownName)));
    }
    const std::string name = GetDisplayNamesMappingProxy(facade)->GetDisplayNameFor(line.characterName);
    return line.isNameHidden ? "???" : name;
}

/// The reward bursts out of the choice that earned it.
void ShowReward(const Facade& facade, const RandomRewardCmdDataVO& reward) {
    const auto& buttons = Stage(facade).storyChoicePanel.buttons;
    const auto index = GetLastChoiceClickedIndexProxy(facade)->choiceIndex();
    // With three buttons, index 3 is out of range, and there may be no clicked choice at all. Only
    // the animation is skipped then; `RandomRewardCommand` still grants the reward.
    if (!index || *index >= std::ssize(buttons))
        return;
    const auto animation = GetRandomRewardAnimationWindowMediator(facade);
    const Vec2 origin = buttons[*index]->randomRewardBurstOrigin.worldPosition();
    animation->PutOnTopAndSetActive();
    if (reward.rewardType == RandomRewardType::Diamonds)
        animation->view->ShowDiamondsReceived(origin, reward.quantity);
    else
        animation->view->ShowKeysReceived(origin, reward.quantity);
}

}  // namespace

void DisplayDialogueLineCommand::Run(const DialogueLineCmdData& data) {
    const std::string name = DisplayName(facade, data);
    MarkLineAsSavable(facade);
    // On true the block stays until `TypingOrMotionEnded` is answered. On false the command has to
    // lift it here, or the story would stand still.
    if (!Stage(facade).SetDialogueLine(data.characterName, data.facialExpression, data.dialogueLine, name))
        ContinueStory();
}

void FadeStageTo(Facade& facade, const std::string& backgroundName, std::function<void()> onComplete) {
    const bool isShown = Scenery(facade).GetCurrentBackgroundName() == backgroundName;
    // The lambda copies the name and `onComplete` because it can run after this function has
    // returned. If the background was already shown, `onComplete` follows the speaker's exit
    // directly, with no notification and no fade.
    Stage(facade).HideCurrentCharacterIfPresent([=, &facade] {
        if (isShown)
            return onComplete();
        facade.SendNotification(StoryBackgroundChanged, backgroundName);
        Scenery(facade).FadeTo(backgroundName, onComplete);
    });
}

void FadeToBgCommand::Run(const FadeToBgCmdDataVO& data) {
    // Only the ink state: a chapter left during the fade that follows a choice must not run that choice's line again.
    GetInkStoryProxy(facade)->UpdateSavableState();
    FadeStageTo(facade, data.backgroundName, Continuation());
}

void PanToBgCommand::Run(const PanToBgCmdDataVO& data) {
    GetInkStoryProxy(facade)->UpdateSavableState();
    SendNotification(StoryBackgroundChanged, data.backgroundName);
    // The outer guard covers the speaker's exit and `Continuation()` covers the pan, so leaving
    // the chapter during either one ends the chain. Unlike a fade, a pan to the current background
    // is still carried out.
    Stage(facade).HideCurrentCharacterIfPresent(
        Guard([this, data] { Scenery(facade).PanTo(data.backgroundName, Continuation()); }));
}

void SmallPanBgCommand::Execute(const Notification& notification) {
    GetViewFaderMediator(facade)->fader->SmallPanWith(Body(notification));
}

void PlayMusicCommand::Run(const PlayMusicCmdDataVO& data) {
    GetMusicPlayerMediator(facade)->player->ChangeClip(data.trackName, {}, {}, true);
    SendNotification(StoryMusicTrackChanged, data.trackName);
    ContinueStory();
}

void DisplayShowItemPanelCommand::Run(const ShowItemCmdDataVO& data) {
    Stage(facade).HideCurrentCharacterIfPresent(Guard([this, data] {
        const auto panel = GetShowItemPanelMediator(facade)->panel;
        // The order of the `PutOnTop` calls sets the stacking: the item lies lowest, the menus and
        // the ads button above it, and the tap panel last, over all of them.
        panel->PutOnTop();
        panel->ShowItem(data.itemName);
        GetStoryTopMenuPanelMediator(facade)->PutOnTop();
        GetSettingsButtonPanelMediator(facade)->PutOnTop();
        GetAdsButtonPanelMediator(facade)->CheckButtonState();
        GetAdsButtonPanelMediator(facade)->PutOnTop();
        GetTapToContinuePanelMediator(facade)->PutOnTop();
    }));
}

// This command answers `ShowItemCompleted`, not a script record, so it has to name the command
// whose block it lifts. If something else holds the story by then, nothing happens.
void ContinueStoryAfterItemIsShownCommand::Execute(const Notification&) {
    ContinueStoryAfter(facade, ShowItemCmdDataVO::CmdName);
}

void ShowCardCommand::Run(const ShowCardCmdDataVO& data) {
    GetInkStoryProxy(facade)->UpdateSavableState();
    // Recorded before the speaker leaves and the window opens, so the card counts as seen even if
    // the chapter is left in between.
    GetPremiumContentSaveDataProxy(facade)->AddSeenCard(data.cardId);
    Stage(facade).HideCurrentCharacterIfPresent(Guard([this, data] {
        const ChapterManifest chapter = GetCurrentChapterManifestProxy(facade)->manifest();
        SendNotification(OpenCardWindow,
                         {data.cardId, CardWindowMode::Story, "story", chapter.GetFullId(), chapter.chapterNumber});
    }));
}

void RandomRewardCommand::Run(const RandomRewardCmdDataVO& data) {
    const auto premiumContent = GetPremiumContentSaveDataProxy(facade);
    if (!premiumContent->IsRandomRewardAlreadyReceived(data.id)) {
        ShowReward(facade, data);
        // Lives to the end of this block and so spans both the grant and the record of its id.
        // Keep the two together inside it: the id is what stops a second grant on a replay.
        const FileTransaction reward;
        if (data.rewardType == RandomRewardType::Keys)
            GetPlayerMonetaryDataProxy(facade)->AddKeys(data.quantity);
        else if (data.rewardType == RandomRewardType::Diamonds)
            GetPlayerMonetaryDataProxy(facade)->AddDiamonds(data.quantity, false);
        premiumContent->AddRandomRewardReceived(data.id);
        GetServerProfileHelperProxy(facade)->isSyncRequestImportant = true;
    }
    // Outside the test on purpose: a reward received earlier must still release the story.
    ContinueStory();
}

// There is no `ContinueStory` here, so the window stays up with the story held while the player
// picks.
void StartChooseItemCommand::Run(const StartChooseItemCmdDataVO& data) {
    Stage(facade).HideCurrentCharacterIfPresent();
    const auto window = GetChooseItemWindowMediator(facade);
    window->SetActive(true);
    window->SetPanelCaption(data.caption);
}

void PrepareTimerCommand::Run(const TimerStartCmdDataVO& data) {
    const auto duration = static_cast<float>(data.duration);
    GetChoiceTimerMediator(facade)->PrepareTimer(duration, data.defaultChoiceIndex);
    // The chapter may be left at a line between this one and its choices.
    GetCurrentChapterCustomStateProxy(facade)->SetChoiceTimer(duration, data.defaultChoiceIndex);
    ContinueStory();
}

void BreadcrumbCommand::Run(const BreadcrumbCmdDataVO& data) {
    SendNotification(AnalyticsBreadcrumb, data);
    ContinueStory();
}

void AchievementCommand::Run(const AchievementCmdDataVO& data) {
    // The comparison is exact and respects case; a record of another type makes no progress but
    // still lets the story go on.
    if (data.achievementType == "Relationship")
        GetAchievementsProxy(facade)->TryGlobalAchievementProgress(AchievementTypes::CharacterRelationship, data.id);
    ContinueStory();
}

void FeedbackCommand::Run(const FeedbackCmdDataVO& data) {
    GetFeedbackPopupMediator(facade)->view->Show(data.text, true);
    ContinueStory();
}

void FeedbackImportantChoiceCommand::Run(const FeedbackImportantChoiceCmdDataVO& data) {
    // The aura belongs to the background shown at this moment, so it is enabled before the story
    // can move to another one. The text also goes into the chapter's state, beside the popup.
    Scenery(facade).EnableAura();
    GetFeedbackPopupMediator(facade)->view->Show(data.text, false);
    GetCurrentChapterCustomStateProxy(facade)->SetFeedbackPopupText(data.text);
    ContinueStory();
}

void StatCommand::Run(const StatCmdDataVO& data) {
    GetStatsPopupMediator(facade)->Show(data.imageType, data.text);
    ContinueStory();
}

}  // namespace moonvale
