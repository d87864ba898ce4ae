/*
 * Plays one speaker's part on stage: the portrait, the name, the dialogue panel and the written
 * line. A first line brings the portrait in and then opens the panel, a later one goes straight to
 * the panel, and the text writer starts when the panel has unfolded. FadeOut folds it all away
 * again. The running entrance or panel is kept in opening_ and the departure in leaving_, so that
 * a new call can cut short or finish what is still moving.
 */
#include "story/stage/CommonSceneCharacterBehaviour.h"

#include "frame/windows/AnimationSettings.h"
#include "lobby/localization/RTLTextExtension.h"
#include "platform/tween/Tweens.h"

namespace moonvale {

CommonSceneCharacterBehaviour::CommonSceneCharacterBehaviour(Node node, CharacterType type)
    : Component(node), type(type) {
    node.SetActive(false);
}

void CommonSceneCharacterBehaviour::SetLineAndExpression(const std::string& line, const std::string& expression,
                                                         Callback onComplete) {
    // Without this, the previous line's sequence could still start the writer on the new text.
    opening_.Kill();
    characterMessageWriter_.DisableWriter();
    // The whole line is set now, because the panel's height is measured from it, but it stays
    // invisible until StartTextWriter.
    characterMessageWriter_.ForceMakeTransparent(true);
    SetText(characterMessage_, line);
    characterMessageWriter_.rtl = characterMessage_.GetFlag("rightToLeft");

    // A speaker who is not yet on stage enters with a neutral face, set without a tween, and
    // changes to the asked expression after the entrance.
    SetExpressionIfNotNarrator(isOnStage_ ? std::string_view(expression) : FacialExpressionsMap::Neutral, isOnStage_);
    if (isOnStage_)
        return OpenDialoguePanel(1, std::move(onComplete));
    // The speaker counts as on stage only when the entrance ends, so a line that arrives in the
    // middle of it starts the entrance again.
    opening_ = FadeIn().OnComplete([this, expression, onComplete] {
        OpenDialoguePanel(0, onComplete);
        SetExpressionIfNotNarrator(expression, true);
        isOnStage_ = true;
    });
}

void CommonSceneCharacterBehaviour::OpenDialoguePanel(float startAlpha, Callback onComplete) {
    // By what the speaker is: another kind of asset may speak from the narrator's place.
    const bool isNarrator =
        character ? character->characterType == CharacterType::Narrator : type == CharacterType::Narrator;
    const float padding = isNarrator ? animSettings.dialogPaddingNarrator : animSettings.dialogPadding;
    // The panel fits the text plus its padding but never drops below the minimum: a padding of 40
    // and a text of 90 give 130 if the minimum is lower.
    const float height = std::max(padding + characterMessage_.preferredSize().y, animSettings.minDialogHeight);
    const float duration = animSettings.unfoldingDialogDuration;

    dialoguePanel.SetAlpha(startAlpha);
    // Replaces the finished entrance in opening_, so that a kill reaches whichever step is
    // running.
    opening_ = Sequence(node)
                   .Append(tween::Fade(dialoguePanel, 1, duration))
                   .Join(tween::Fade(outline_, 1, animSettings.outlineDialogDuration))
                   .Append(tween::Property(dialoguePanel, "height", height, duration).SetEase(Ease::OutBack))
                   .OnComplete([this, onComplete = std::move(onComplete)] { StartTextWriter(onComplete); });
}

void CommonSceneCharacterBehaviour::StartTextWriter(Callback onComplete) {
    characterMessageWriter_.ForceMakeTransparent(false);
    characterMessageWriter_.EnableWriter(std::move(onComplete));
}

void CommonSceneCharacterBehaviour::SetStageName(std::string_view stageName) const {
    // Capitals come before escaping, so that the escapes themselves are not altered.
    SetText(characterName_, EscapeMarkup(ToUpper(stageName)));
    outline_.SetActive(!stageName.empty());
}

Sequence CommonSceneCharacterBehaviour::FadeIn() {
    // A departure ends by hiding the node, so it has to be over before the node is shown below.
    leaving_.Complete();
    SetToFadeOutPosition();
    mainMovingPart_.SetAlpha(0);
    layers_.SetActive(hasPortrait());
    dialoguePanel.SetAlpha(0);
    characterMessage_.SetAlpha(1);
    node.SetActive(true);

    const float duration = animSettings.portraitAnimationDuration;
    return Sequence(node)
        .Append(tween::Move(mainMovingPart_, fadeIn_.position(), duration).SetEase(Ease::OutSine))
        .Join(tween::Fade(mainMovingPart_, 1, duration))
        .Join(tween::Scale(mainMovingPart_, 1, duration));
}

Sequence CommonSceneCharacterBehaviour::FadeOutPortrait() {
    const float duration = animSettings.portraitAnimationDuration;
    return Sequence(node)
        .Append(tween::Move(mainMovingPart_, fadeOut_.position(), duration))
        .Join(tween::Fade(mainMovingPart_, 0, duration))
        .Append(tween::Scale(mainMovingPart_, animSettings.portraitStartScale, duration));
}

void CommonSceneCharacterBehaviour::FadeOut(Callback onComplete) {
    // True when the panel has not opened yet, for instance while the portrait is still coming in.
    // It is read before leaving_ is completed, since that takes the panel's alpha to zero.
    const bool isUnseen = dialoguePanel.alpha() < 1e-5f;
    opening_.Kill();
    leaving_.Complete();
    characterMessageWriter_.DisableWriter();
    // A killed entrance may have left the portrait halfway, and the departure starts from its full
    // place and size.
    SetToFadeInPosition();
    isOnStage_ = false;
    face_.ResetCurrentExpression();

    const float duration = animSettings.unfoldingDialogDuration;
    // The panel first stretches past its present height and then folds to the start height, from
    // which the next opening grows.
    const float sprungHeight = dialoguePanel.size().y + animSettings.springDialogHeight;
    leaving_ = Sequence(node)
                   .Append(tween::Property(dialoguePanel, "height", sprungHeight, duration))
                   .Join(tween::Fade(characterMessage_, 0, duration))
                   .Append(tween::Property(dialoguePanel, "height", animSettings.dialogStartHeight,
                                           animSettings.springDialogDuration))
                   .Append(tween::Fade(dialoguePanel, 0, duration))
                   .Join(tween::Fade(outline_, 0, animSettings.outlineDialogDuration))
                   .Append(FadeOutPortrait())
                   .OnComplete([this, onComplete = isUnseen ? Callback() : onComplete] {
                       node.SetActive(false);
                       Invoke(onComplete);
                   });
    // With no panel to fold on screen the caller need not wait. The call comes after leaving_ is
    // stored, so a callback that brings the speaker back can complete this departure.
    if (isUnseen)
        Invoke(onComplete);
}

void CommonSceneCharacterBehaviour::FadeDialogueTemporarily(bool isActive) const {
    // Only the panel's alpha changes: the speaker stays on stage, and the writer is not stopped.
    tween::Fade(dialoguePanel, isActive ? 1 : 0, animSettings.springDialogDuration);
}

void CommonSceneCharacterBehaviour::SetToFadeOutPosition() const {
    mainMovingPart_.SetPosition(fadeOut_.position());
    mainMovingPart_.SetScale(animSettings.portraitStartScale);
}

void CommonSceneCharacterBehaviour::SetToFadeInPosition() const {
    mainMovingPart_.SetPosition(fadeIn_.position());
    mainMovingPart_.SetScale(1);
}

void CommonSceneCharacterBehaviour::RefreshBody() const {
    // The character may be unset, so it is only read once hasPortrait() has agreed. The face
    // methods below keep the same rule.
    if (hasPortrait())
        body_.Show(character->bodySprite, character->bodyAlphaSprite, character->bodyPosition);
}

void CommonSceneCharacterBehaviour::RefreshFace() {
    if (hasPortrait())
        face_.RefreshExpressionFor(*character);
}

void CommonSceneCharacterBehaviour::ResetFace() {
    if (hasPortrait())
        face_.SetInitialExpressionsAndPositionsFor(*character);
}

void CommonSceneCharacterBehaviour::RefreshBodyAndFace() {
    RefreshBody();
    RefreshFace();
}

void CommonSceneCharacterBehaviour::SetBodyAndFaceSpritesToNull() const {
    // Only the pictures are cleared. The character is kept, so RefreshBody can show the body
    // again.
    body_.SetSprites({}, {});
    face_.SetAllActive(false);
}

void CommonSceneCharacterBehaviour::SetExpressionIfNotNarrator(std::string_view expression, bool shouldTween) {
    if (hasPortrait())
        face_.SetExpression(*character, std::string(expression), shouldTween, false);
}

}  // namespace moonvale
