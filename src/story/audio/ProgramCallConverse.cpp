/*
 * Shows the speaker's line in one bubble while the other shrinks away. ShowMessage sets the text
 * and starts both animations, each of which first kills what still runs on its bubble.
 */
#include "story/audio/ProgramCallConverse.h"

#include "frame/windows/AnimationSettings.h"
#include "lobby/localization/RTLTextExtension.h"
#include "platform/tween/Tweens.h"

namespace moonvale {
namespace {

constexpr float Duration = animSettings.pccMessageFadeDuration;

void FadeIn(const Node& bubble) {
    // A fade-out left running would hide the bubble again when it completes.
    Tween::KillAll(bubble);
    bubble.SetAlpha(0);
    bubble.SetScale(0);
    bubble.SetActive(true);
    tween::Fade(bubble, 1, Duration);
    // Waits for as long as the other bubble takes to shrink, so the two don't overlap at full
    // size.
    tween::Scale(bubble, 1, Duration).SetEase(Ease::OutBack).SetDelay(Duration);
}

void FadeOut(const Node& bubble) {
    Tween::KillAll(bubble);
    tween::Scale(bubble, 0, Duration).SetEase(Ease::InBack);
    tween::Fade(bubble, 0, Duration).OnComplete([bubble] { bubble.SetActive(false); });
}

}  // namespace

void ProgramCallConverse::ShowMessage(CharacterType characterType, std::string_view message) const {
    const bool isHeroine = characterType == CharacterType::Player;
    if (!isHeroine && characterType != CharacterType::Npc)
        return;
    SetText(isHeroine ? heroineMessage_ : callerMessage_, message);
    FadeIn(isHeroine ? heroine_ : caller_);
    FadeOut(isHeroine ? caller_ : heroine_);
}

}  // namespace moonvale
