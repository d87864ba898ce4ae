#pragma once

#include "story/stage/ChoiceTimerPanel.h"
#include "story/stage/CommonSceneCharacterBehaviour.h"
#include "story/stage/StoryChoicePanel.h"

namespace moonvale {

class TicketsTooltipPanel;

/// The story screen, and the story commands' one way to it: one speaker at a time, the choices under the line, and the
/// balances beside choices that cost something.
class UIStoryFacade final : public UIWindow {
public:
    /// The speaker id of the player's own character.
    static constexpr std::string_view PlayerId = "Player";

    explicit UIStoryFacade(Node node);

    /// Brings the speaker on stage and types the line. False, after errors in the log, for an unknown speaker.
    bool SetDialogueLine(const std::string& characterName, const std::string& expression, const std::string& message,
                         const std::optional<std::string>& forceDisplayName = {});

    /// With nobody on stage, these four call back at once.
    void HideCurrentCharacterIfPresent(Callback onComplete = {});
    void TemporarilyFadeOut(Callback onComplete = {});
    void FadeInAfterTemporaryFadeOut(Callback onComplete = {});
    void ShowCurrentCharacterIfPresent(Callback onComplete = {});
    void FadeWholeWindow(bool isActive, bool stayCliclable, Callback onComplete = {});

    /// Shows the choices now, or as soon as the line is typed.
    void SetPendingChoices(std::vector<InkChoiceVO> choices);
    void HideChoicesPanel(int selectedChoiceIndex);
    void SetChoicesClickable(bool isClickable) { storyChoicePanel.SetClickable(isClickable); }

    /// Shows the diamonds or the tickets with the choices, or neither.
    void SetCurrencyRemainderActive(bool isActive, bool tickets);
    void SetBalances(int diamonds, int tickets);
    void ShowTicketsTooltip();

    void SetPlayerName(std::string_view name) { playerCommon_.SetStageName(name); }
    void SetPlayerPhenotype(std::shared_ptr<const FullPlayerAsset> phenotype);
    void SetPlayerOutfit(const PlayerOutfitAsset& outfit) { playerSpecific_.SetOutfit(outfit); }
    void SetPlayerHair(const PlayerHaircutAsset& haircut) { playerSpecific_.SetHair(haircut); }

    /// Null after an error in the log.
    std::shared_ptr<NpcAsset> GetCharacterAssetWithname(std::string_view characterName) const;
    /// The colour and the opacity of the caller's picture; both empty for an unknown name.
    std::pair<Sprite, Sprite> GetAudioCallCharacterSpritesWithName(std::string_view characterName) const;

    /// Filled by the chapter loader.
    std::vector<std::shared_ptr<NpcAsset>> characters;
    StoryChoicePanel& storyChoicePanel = Add<StoryChoicePanel>(Find("choices"));
    ChoiceTimerPanel& choiceTimerPanel = Add<ChoiceTimerPanel>(Find("timer"));

private:
    using Slot = CommonSceneCharacterBehaviour;

    void OnFadeInAndWritingFinished();
    void SetChoicesWithTimerCallback(const std::vector<InkChoiceVO>& choices);
    void MakeRoomForChoices(bool withExtras);
    void LiftSlots(float height);

    Facade& facade_ = Facade::GetInstance();
    const Node slots_ = Find("slots");
    const Node choiceArea_ = Find("choiceArea");
    const Node balances_ = Find("balances");
    const Node currencyRemainder_ = Find("diamonds");
    const Node tickets_ = Find("tickets");
    TicketsTooltipPanel& ticketsTooltip_;
    Slot& npcCommon_ = Add<Slot>(Find("npc"), CharacterType::Npc);
    Slot& playerCommon_ = Add<Slot>(Find("player"), CharacterType::Player);
    Slot& narratorCommon_ = Add<Slot>(Find("narrator"), CharacterType::Narrator);
    NpcCharacterBehaviour& npcSpecific_ = Add<NpcCharacterBehaviour>(npcCommon_.node);
    PlayerCharacterBehaviour& playerSpecific_ = Add<PlayerCharacterBehaviour>(playerCommon_.node);

    Slot* characterOnStage_ = nullptr;
    std::string speakerOnStage_;
    /// From the start of a line until it is fully typed.
    bool isCurrentlyInCharacterTransition_ = false;
    std::optional<std::vector<InkChoiceVO>> pendingChoices_;
    Tween windowFade_;
};

}  // namespace moonvale
