/*
 * Carries out the script lines that open a closet or change the character's look, and the button
 * for the player's own closet. The story closets first give the window its options and then go
 * through OpenStoryCloset, which shows it once the speaker is gone. They leave the story waiting;
 * ContinueStoryAfterCloset releases it, at once when there is nothing to offer. The force-wear
 * lines for outfits and hair continue by themselves. The player's own closet takes another path
 * through Show, and its registered proxy keeps it from opening twice.
 */
#include "story/closet/ClosetCommands.h"

#include "frame/common/Tolva.h"
#include "frame/hub/StoryBlocking.h"
#include "frame/windows/WindowStack.h"
#include "lobby/menus/SettingsWindow.h"
#include "lobby/menus/TopMenuPanel.h"
#include "meta/quests/QuestTopics.h"
#include "story/closet/ClosetManifestProxies.h"
#include "story/closet/LookClosetWindow.h"
#include "story/engine/CurrentChapterCustomStateProxy.h"
#include "story/engine/StoryTopics.h"
#include "story/stage/ChooseItemWindow.h"
#include "story/stage/StoryMenus.h"
#include "story/stage/UIStoryMediator.h"

namespace moonvale {
namespace {

constexpr const char* OpenClosetQuest = "OpenCloset";

// The closet's mediator must be registered and hold its window before this is called, since both
// are dereferenced at once.
LookClosetWindow& Closet(const Facade& facade) { return *GetLookClosetWindowMediator(facade)->window; }

void Skip(Facade& facade, const std::string& closet) {
    Tolva::LogError("Nothing to offer in the closet of " + closet);
    ContinueStoryAfterCloset(facade);
}

/// Shows the options that the window has been given, once the speaker has left the stage. Only the hair and outfit
/// closets sell anything, so only they show the diamonds that would remain.
void OpenStoryCloset(Facade& facade, std::string_view captionKey, std::string selection, bool showsRemainder,
                     Callback onOpened = {}) {
    // The options must already be set, because SelectProgramTab and SelectWithId read them.
    // captionKey is only a view that the callback keeps until the speaker is gone, so its text
    // must outlive this call; the callers pass literals.
    GetUIStoryMediator(facade)->uiStory->HideCurrentCharacterIfPresent(Closet(facade).Guard([=, &facade] {
        LookClosetWindow& closet = Closet(facade);
        // Set before SelectWithId, which reads it to choose the control: in a story closet the
        // item she already wears can be confirmed, so that the player may keep it.
        closet.shouldContinueAfterConfirm = true;
        closet.SelectProgramTab(captionKey);
        closet.SetActive(true);
        closet.controls.currencyRemainder.SetActive(showsRemainder);
        // Has to follow SetActive, which clears the selection.
        closet.SelectWithId(selection);
        // The closet fills the screen and the back action does not close it, so the way home must stay in reach.
        GetSettingsButtonPanelMediator(facade)->PutOnTop();
        GetStoryTopMenuPanelMediator(facade)->PutOnTop();
        Invoke(onOpened);
    }));
}

void OpenOutfitCloset(Facade& facade, const std::vector<OutfitPtr>& outfits, std::string selection,
                      std::string variable) {
    const Look worn = GetWornLook(facade);
    Closet(facade).SetProgramLookPanelActive();
    Closet(facade).SetOutfitOptions(outfits, worn.phenotype, worn.haircut, false);
    GetPlayerOverallDataProxy(facade)->AddSeenOutfits(outfits);
    // Overwritten at each opening, so a name left by an earlier outfit closet does not apply to
    // this choice.
    GetCurrentChapterOutfitsManifestProxy(facade)->saveNextChosenOutfitToInkVariable = std::move(variable);
    OpenStoryCloset(facade, "#closet_outfit", std::move(selection), true, [&facade] {
        // The flag is raised before the save is requested, so that whoever handles that
        // notification already finds it set.
        GetCurrentChapterCustomStateProxy(facade)->SetForceContinue(true);
        facade.SendNotification(SaveChapterProgress);
        facade.SendNotification(DailyQuestsEventsProgress, OpenClosetQuest);
    });
}

}  // namespace

void ContinueStoryAfterCloset(Facade& facade) {
    // A forced phenotype belongs here although it opens no window, because its command does not
    // continue the story itself.
    for (const std::string_view line :
         {OpenFaceClosetCmdData::CmdName, OpenHairClosetCmdDataVO::CmdName, OpenClosetCmdDataVO::CmdName,
          OpenClosetAllAvailableCmdDataVO::CmdName, ForceWearPhenotypeCmdDataVO::CmdName})
        ContinueStoryAfter(facade, line);
}

void OpenFaceClosetCommand::Run(const OpenFaceClosetCmdData&) {
    const auto& phenotypes = GetLoadedPlayerPhenotypesProxy(facade)->phenotypes;
    if (phenotypes.empty())
        return Skip(facade, "faces");
    const PlayerOverallDataVO& player = GetPlayerOverallDataProxy(facade)->playerData();
    const OutfitPtr outfit = GetLoadedPlayerOutfitsProxy(facade)->GetOutfitOrDefault(player.outfit, true);
    const HaircutPtr haircut = GetLoadedPlayerHaircutsProxy(facade)->GetHaircut(player.haircut);
    Closet(facade).SetProgramLookPanelActive();
    Closet(facade).SetPhenotypeOptions(phenotypes, haircut, outfit);
    // No phenotype counts as worn in the window, so the id given here decides the preselection:
    // the first face in the list, whichever one she has now.
    OpenStoryCloset(facade, "#closet_look", phenotypes.front()->id, false);
}

void OpenHairClosetCommand::Run(const OpenHairClosetCmdDataVO& data) {
    const auto haircuts = GetCurrentChapterHaircutsManifestProxy(facade)->GetHaircutsForSet(data.setName);
    if (haircuts.empty())
        return Skip(facade, "haircut set " + data.setName);
    const Look worn = GetWornLook(facade);
    Closet(facade).SetProgramHairPanelActive();
    Closet(facade).SetHaircutOptions(haircuts, worn.phenotype, worn.outfit, false);
    // The named haircut is only a wish. If the one she wears is in the set, the window selects
    // that instead.
    OpenStoryCloset(facade, "#closet_hair", data.haircutName, true,
                    Guard([this] { SendNotification(DailyQuestsEventsProgress, OpenClosetQuest); }));
}

void OpenOutfitClosetCommand::Run(const OpenClosetCmdDataVO& data) {
    const auto outfits = GetCurrentChapterOutfitsManifestProxy(facade)->GetOutfitsForSet(data.setName);
    if (outfits.empty())
        return Skip(facade, "outfit set " + data.setName);
    OpenOutfitCloset(facade, outfits, data.defaultSelectedOutfitName, data.saveToVariableName);
}

void OpenOutfitClosetAllAvailableCommand::Run(const OpenClosetAllAvailableCmdDataVO&) {
    PlayerOverallDataVO& player = GetPlayerOverallDataProxy(facade)->playerData();
    // This edits the stored list through the reference, not a copy. An id without a row in this
    // chapter's manifest is kept, as nothing marks it as special.
    std::erase_if(player.seenOutfits, [this](const std::string& id) {
        const CommonSetMapping* row = GetCurrentChapterOutfitsManifestProxy(facade)->GetOutfitByIdOrNull(id);
        return row && row->isSpecial;
    });
    const auto outfits = GetLoadedPlayerOutfitsProxy(facade)->GetOutfitsFromOutfitIds(player.seenOutfits);
    if (outfits.empty())
        return Skip(facade, "seen outfits");
    OpenOutfitCloset(facade, outfits, player.outfit, "");
}

void ForceWearOutfitCommand::Run(const ForceWearOutfitCmdDataVO& data) {
    // The name is copied into the callback, which may run after the command's data is gone.
    GetUIStoryMediator(facade)->uiStory->HideCurrentCharacterIfPresent(Guard([this, outfit = data.outfitName] {
        const auto player = GetPlayerOverallDataProxy(facade);
        // The old outfit must be stored before the new one is put on. Wearing A and forced into B,
        // she ends with B on and A remembered, which ForceWearFormerOutfitCommand can put back.
        player->SetSomePreviousOutfit(player->playerData().outfit);
        player->SetOutfit(outfit);
        ContinueStory();
    }));
}

void ForceWearFormerOutfitCommand::Run(const ForceWearFormerOutfitCmdDataVO&) {
    GetUIStoryMediator(facade)->uiStory->HideCurrentCharacterIfPresent(Guard([this] {
        const auto player = GetPlayerOverallDataProxy(facade);
        player->SetOutfit(player->playerData().somePreviousOutfit);
        ContinueStory();
    }));
}

void ForceWearHaircutCommand::Run(const ForceWearHaircutCmdDataVO& data) {
    // Unlike the outfit lines, this changes her at once, without first hiding the speaker.
    GetPlayerOverallDataProxy(facade)->SetHaircut(data.haircutName);
    ContinueStory();
}

void ForceWearPhenotypeCommand::Run(const ForceWearPhenotypeCmdDataVO& data) {
    SendNotification(PhenotypeSelected, data.phenotypeName);
}

void OpenUserClosetCommand::Execute(const Notification&) {
    // The button is refused while the closet is locked, while it is already open, or while the
    // story is blocked by anything but a choice. With no blocking reason at all it works.
    const auto blockedBy = GetStoryBlockedReasonOrNull(facade);
    if (GetPlayerOverallDataProxy(facade)->playerData().isClosetLocked ||
        facade.HasProxy(UserClosetIsOpenedMetaProxy::Name) || (blockedBy && blockedBy != ChoicesCmdDataVO::CmdName))
        return;
    // Registered before the fade begins, so a second tap during the fade is refused.
    // LookClosetWindowMediator::Close removes it.
    facade.Register<UserClosetIsOpenedMetaProxy>();

    const auto show = Guard([this] { Show(); });
    // Whichever window is in front fades out. Close makes the same test to decide which one to
    // bring back, so the two must change together.
    if (const auto pictures = GetChooseItemWindowMediator(facade); pictures->isCurrentlyActive()) {
        pictures->TemporarilyFadeOut(show);
    } else {
        GetUIStoryMediator(facade)->uiStory->TemporarilyFadeOut(show);
        GetUIStoryMediator(facade)->uiStory->FadeWholeWindow(false, false);
    }
}

void OpenUserClosetCommand::Show() {
    LookClosetWindow& closet = Closet(facade);
    // Makes the item she wears show as blocked instead of confirmable, since here confirming it
    // would change nothing.
    closet.shouldContinueAfterConfirm = false;
    closet.SetActive(true);
    closet.SelectOutfitTab();
    closet.MetaSelectCurrentCharacter();
    // The top menu shows the diamonds.
    closet.controls.SetCurrencyRemainderActive(false, false, false);
    // Fading the counter out is not enough: SetPriceAndIcons fades it in again for a price in
    // diamonds, and only the inactive node keeps it hidden.
    closet.controls.currencyRemainder.SetActive(false);
    // Only the player's own closet goes on this stack; a story closet has to end with a choice.
    GetCurrentClosableWindowStackProxy(facade)->AddMediatorToStack(*GetLookClosetWindowMediator(facade));
    GetTopMenuPanelMediator(facade)->SetPanelActive(true, true);
    SendNotification(DailyQuestsEventsProgress, OpenClosetQuest);
}

}  // namespace moonvale
