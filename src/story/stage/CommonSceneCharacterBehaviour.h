#pragma once

#include "story/stage/Portrait.h"
#include "story/stage/TextWriter.h"

namespace moonvale {

/// One of the stage's three slots: a portrait that slides in, and a box with the speaker's name and the typed line.
class CommonSceneCharacterBehaviour final : public Component {
public:
    CommonSceneCharacterBehaviour(Node node, CharacterType type);

    /// Steps on stage if need be, and types `line`; `onComplete` runs when it is all there.
    void SetLineAndExpression(const std::string& line, const std::string& expression, Callback onComplete);
    /// The name is shown in upper case, and never read as markup. An empty name hides its plate.
    void SetStageName(std::string_view stageName) const;

    /// Slides the portrait in, with the box still closed.
    Sequence FadeIn();
    /// Folds the box and slides the portrait out. `onComplete` runs exactly once.
    void FadeOut(Callback onComplete);
    Sequence FadeOutPortrait();
    void FadeDialogueTemporarily(bool isActive) const;
    void SetToFadeOutPosition() const;
    void SetToFadeInPosition() const;

    void RefreshBody() const;
    void RefreshFace();
    void ResetFace();
    void RefreshBodyAndFace();
    void SetBodyAndFaceSpritesToNull() const;
    void SetExpressionIfNotNarrator(std::string_view expression, bool shouldTween);
    void StartTextWriter(Callback onComplete);

    const CharacterType type;
    /// Null for a player who has no face yet, and who then speaks without a portrait.
    std::shared_ptr<const CommonCharacterAsset> character;
    const Node dialoguePanel = Find("dialoguePanel");

private:
    bool hasPortrait() const { return character && type != CharacterType::Narrator; }
    void OpenDialoguePanel(float startAlpha, Callback onComplete);

    const Node mainMovingPart_ = Find("portrait");
    const Node layers_ = Find("layers");
    const Node fadeIn_ = Find("fadeIn");
    const Node fadeOut_ = Find("fadeOut");
    const PortraitLayer body_ = Find<PortraitLayer>("body");
    StagePortraitFace& face_ = Add<StagePortraitFace>(layers_);
    const Node outline_ = Find("namePlate");
    const Text characterName_ = Find<Text>("name");
    const Text characterMessage_ = Find<Text>("message");
    TextWriter& characterMessageWriter_ = Add<TextWriter>(characterMessage_);

    bool isOnStage_ = false;
    Tween opening_;
    Tween leaving_;
};

}  // namespace moonvale
