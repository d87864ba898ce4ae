/*
 * Puts one speaker at a time on stage, types the line, and lays the choices out beneath it.
 * SetDialogueLine picks one of three slots, fades the previous speaker out if it is another one,
 * then lets the slot type and call back. Choices that arrive meanwhile wait in pendingChoices_ for
 * that callback; otherwise they are shown at once. Layout and fades work on characterOnStage_,
 * while isCurrentlyInCharacterTransition_ decides whether choices wait.
 */
#include "story/stage/UIStoryFacade.h"

#include <fmt/format.h>

#include "frame/common/CollectionExtensions.h"
#include "frame/windows/popups/Tooltips.h"
#include "platform/tween/Tweens.h"
#include "story/economy/PriceConverter.h"
#include "story/stage/ChoiceTimerMediator.h"
#include "story/stage/StageTopics.h"

namespace moonvale {
namespace {

constexpr float FadeDuration = 0.3f;
/// Between the box and the choices: on their own, and with the countdown or a balance in between.
constexpr float ChoiceGap = 10;
constexpr float ChoiceGapWithExtras = 84;
constexpr float BottomMargin = 44;
/// Where the choices end when no line stands above them.
constexpr float LoneChoicesMargin = 220;

void FadeGroup(const Node& group, bool isShown) {
    Tween::KillAll(group);
    // A fade-in needs the node active from the start, whereas a fade-out keeps it active until the
    // tween completes.
    if (isShown)
        group.SetActive(true);
    tween::Fade(group, isShown ? 1 : 0, FadeDuration).OnComplete([=] { group.SetActive(isShown); });
}

}  // namespace

UIStoryFacade::UIStoryFacade(Node node)
    : UIWindow(std::move(node)), ticketsTooltip_(Add<TicketsTooltipPanel>(Find("ticketsTooltip"))) {
    Add<EmptyTapZone>(Find("tapZone"));
    Listen(Button(tickets_).clicked(), [this] { ShowTicketsTooltip(); });
}

bool UIStoryFacade::SetDialogueLine(const std::string& characterName, const std::string& expression,
                                    const std::string& message, const std::optional<std::string>& forceDisplayName) {
    Slot* slot = &playerCommon_;
    std::shared_ptr<NpcAsset> asset;
    if (characterName != PlayerId) {
        asset = GetCharacterAssetWithname(characterName);
        if (!asset) {
            Tolva::LogError("No character with scene name id of " + characterName);
            return false;
        }
        slot = asset->characterType == CharacterType::Npc ? &npcCommon_ : &narratorCommon_;
        slot->character = asset;
    }
    // Read before the hide below clears characterOnStage_. After a hide the stage is empty, so the
    // same name counts as a new speaker and an NPC is drawn afresh.
    const bool isSameSpeaker = characterOnStage_ && speakerOnStage_ == characterName;
    isCurrentlyInCharacterTransition_ = true;
    facade_.SendNotification(NewCharacterIsOnStage, asset ? asset->characterType : CharacterType::Player);

    const auto speak = [=, this] {
        // NPCs share one slot, so the new look is applied here, after the previous speaker has
        // faded out, and not while that one is still visible.
        if (slot == &npcCommon_ && !isSameSpeaker) {
            slot->RefreshBodyAndFace();
            npcSpecific_.SetHairAndSpecialOverlay(*asset);
        }
        slot->SetStageName(forceDisplayName.value_or(characterName));
        slot->SetLineAndExpression(message, expression, [this] { OnFadeInAndWritingFinished(); });
        characterOnStage_ = slot;
        speakerOnStage_ = characterName;
    };
    isSameSpeaker ? speak() : HideCurrentCharacterIfPresent(speak);
    return true;
}

void UIStoryFacade::OnFadeInAndWritingFinished() {
    isCurrentlyInCharacterTransition_ = false;
    // Taken out before use, so a waiting set is shown once; a line without choices just ends the
    // transition.
    if (const auto choices = std::exchange(pendingChoices_, std::nullopt)) {
        SetChoicesWithTimerCallback(*choices);
        facade_.SendNotification(DisplayingChoices);
    }
}

void UIStoryFacade::HideCurrentCharacterIfPresent(Callback onComplete) {
    // The stage counts as empty from here on, even while the slot is still fading.
    if (Slot* slot = std::exchange(characterOnStage_, nullptr))
        slot->FadeOut(std::move(onComplete));
    else
        Invoke(onComplete);
}

void UIStoryFacade::TemporarilyFadeOut(Callback onComplete) {
    if (!characterOnStage_)
        return Invoke(onComplete);
    // Unlike in HideCurrentCharacterIfPresent, characterOnStage_ stays set, so
    // FadeInAfterTemporaryFadeOut can bring the same speaker back.
    characterOnStage_->FadeOutPortrait().OnComplete(std::move(onComplete));
    characterOnStage_->FadeDialogueTemporarily(false);
}

void UIStoryFacade::FadeInAfterTemporaryFadeOut(Callback onComplete) {
    if (!characterOnStage_)
        return Invoke(onComplete);
    characterOnStage_->FadeIn().OnComplete(std::move(onComplete));
    characterOnStage_->FadeDialogueTemporarily(true);
}

void UIStoryFacade::ShowCurrentCharacterIfPresent(Callback onComplete) {
    if (characterOnStage_)
        characterOnStage_->FadeIn().OnComplete(std::move(onComplete));
    else
        Invoke(onComplete);
}

void UIStoryFacade::FadeWholeWindow(bool isActive, bool stayCliclable, Callback onComplete) {
    // An earlier fade is brought to its end first, rather than left competing for the same alpha.
    windowFade_.Complete();
    windowFade_ = tween::Fade(node, isActive ? 1 : 0, FadeDuration).OnComplete([=, this] {
        // Tap blocking changes when the fade completes, so the old setting holds while it runs.
        node.SetBlocksTaps(stayCliclable);
        Invoke(onComplete);
    });
}

void UIStoryFacade::SetPendingChoices(std::vector<InkChoiceVO> choices) {
    if (!isCurrentlyInCharacterTransition_)
        return SetChoicesWithTimerCallback(choices);
    // A second set that arrives during the same line replaces the first.
    pendingChoices_ = std::move(choices);
}

void UIStoryFacade::SetChoicesWithTimerCallback(const std::vector<InkChoiceVO>& choices) {
    const bool hasExclusive =
        std::ranges::any_of(choices, PriceConverter::PriceTierIsExclusive, &InkChoiceVO::priceTier);
    // One exclusive choice withholds the discount from the whole set.
    const auto discountType =
        hasExclusive ? std::nullopt : GetDiscountsProxy(facade_)->GetDiscountType(ContentType::StoryChoice);
    const auto timer = GetChoiceTimerMediator(facade_);
    // A countdown needs both a prepared timer and a choice for it to take; otherwise the panel
    // gets an empty callback.
    const bool isTimed = timer->IsTimerPrepared() && timer->ChoiceToTake(choices);
    storyChoicePanel.SetChoices(choices, discountType, isTimed ? [timer] { timer->StartTimer(); } : Callback());
    MakeRoomForChoices(isTimed || std::ranges::any_of(choices, &InkChoiceVO::isForSale));
    FadeGroup(balances_, true);
}

void UIStoryFacade::MakeRoomForChoices(bool withExtras) {
    // Y runs upwards from the centre: a window 1000 high has its bottom at -500. With nobody on
    // stage, choices 200 high then start at -500 + 220 + 200 = -80.
    const float bottom = -node.size().y / 2;
    const float height = storyChoicePanel.shownHeight();
    float top = bottom + LoneChoicesMargin + height;
    if (characterOnStage_) {
        // The choices hang under the box; where the screen is too short for that, the speaker moves up.
        const Node& box = characterOnStage_->dialoguePanel;
        const float wanted = box.position().y - box.size().y / 2 - (withExtras ? ChoiceGapWithExtras : ChoiceGap);
        // The choices keep at least 44 units below them. In a window 1000 high, a box ending at
        // -50 wants them at -60 without extras. Choices 200 high need -256 and fit; 500 high they
        // need 44, so the slots rise by 104.
        top = std::max(wanted, bottom + BottomMargin + height);
        LiftSlots(top - wanted);
    }
    choiceArea_.SetPosition({0, std::round(top)});
}

void UIStoryFacade::LiftSlots(float height) {
    Tween::KillAll(slots_);
    // Lifting starts at once, while the return to 0 first waits for one FadeDuration.
    tween::Offset(slots_, {0, std::round(height)}, FadeDuration).SetDelay(height > 0 ? 0 : FadeDuration);
}

void UIStoryFacade::HideChoicesPanel(int selectedChoiceIndex) {
    // A set still waiting for the end of the line is dropped, or it would appear after the choices
    // were dismissed.
    pendingChoices_.reset();
    storyChoicePanel.HideChoices(selectedChoiceIndex);
    LiftSlots(0);
}

void UIStoryFacade::SetCurrencyRemainderActive(bool isActive, bool tickets) {
    // At most one of the two is asked to show; with isActive false both fade out.
    FadeGroup(currencyRemainder_, isActive && !tickets);
    FadeGroup(tickets_, isActive && tickets);
}

void UIStoryFacade::SetBalances(int diamonds, int tickets) {
    Text(currencyRemainder_).SetText(std::to_string(diamonds));
    Text(tickets_).SetText(std::to_string(tickets));
    ticketsTooltip_.SetTicketCounts(facade_);
}

void UIStoryFacade::ShowTicketsTooltip() { ticketsTooltip_.ShowTooltip(tickets_, LayoutType::None); }

void UIStoryFacade::SetPlayerPhenotype(std::shared_ptr<const FullPlayerAsset> phenotype) {
    playerCommon_.character = std::move(phenotype);
    playerCommon_.RefreshBodyAndFace();
}

std::shared_ptr<NpcAsset> UIStoryFacade::GetCharacterAssetWithname(std::string_view characterName) const {
    // With duplicate ids, the first in the list wins.
    if (const auto* found =
            FirstOrDefault(characters, [&](const auto& each) { return each->storyNameId == characterName; }))
        return *found;
    Tolva::LogError(fmt::format("Can't find character with name {}", characterName));
    return nullptr;
}

std::pair<Sprite, Sprite> UIStoryFacade::GetAudioCallCharacterSpritesWithName(std::string_view characterName) const {
    if (const auto asset = GetCharacterAssetWithname(characterName))
        return {asset->audioCallSprite, asset->audioCallAlphaSprite};
    return {};
}

}  // namespace moonvale
