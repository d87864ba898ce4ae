/*
 * Fills the layers of a portrait from character, outfit and haircut assets, and cross-fades the
 * face and its backdrop. A colour sprite is joined with its alpha, and a missing one hides its
 * image. The face remembers its current expression, so that it can be redrawn when the asset
 * changes.
 */
#include "story/stage/Portrait.h"

#include <fmt/format.h>

#include "frame/common/Tolva.h"
#include "frame/windows/AnimationSettings.h"
#include "platform/tween/Tweens.h"

namespace moonvale {
namespace {

constexpr float LowerFadeHeight = 84;

void Place(const Node& node, const Bounds& place) {
    node.SetSize(place.size);
    node.SetPosition(place.center);
}

// The first match in list order wins, and case counts: `happy` also finds `face_happy_2`, but not
// `Happy`.
Sprite WithNameContaining(const std::vector<Sprite>& sprites, std::string_view name) {
    const auto found =
        std::ranges::find_if(sprites, [&](const Sprite& sprite) { return sprite.name().find(name) != name.npos; });
    return found == sprites.end() ? Sprite() : *found;
}

// An alpha without its colour sprite counts as nothing.
Sprite Joined(const Sprite& color, const Sprite& alpha) { return color ? color.WithAlpha(alpha) : Sprite(); }

Sprite NamedOrLogged(const std::vector<Sprite>& sprites, std::string_view expression) {
    Sprite background = WithNameContaining(sprites, expression);
    if (!background)
        Tolva::LogError(fmt::format("No background found for expression {}", expression));
    return background;
}

}  // namespace

Sprite ExpressionBackgroundSpritesAsset::GetBackgroundForExpression(std::string_view expression) const {
    return NamedOrLogged(backgrounds, expression);
}

Sprite ExpressionBackgroundSpritesAsset::GetAlphaBackgroundForExpression(std::string_view expression) const {
    return NamedOrLogged(backgroundAlphas, expression);
}

Sprite StagePortraitFace::BackgroundFor(std::string_view expression) const {
    return Joined(backgrounds_.GetBackgroundForExpression(expression),
                  backgrounds_.GetAlphaBackgroundForExpression(expression));
}

void PortraitLayer::Show(const Sprite& sprite, const Sprite& alpha, const Bounds& place) const {
    SetSprites(sprite, alpha);
    Place(*this, place);
    // `place` is measured from the parent's centre and the fade from its edge, hence the half
    // parent height: a centre at 100, a height of 600 and a parent 1000 high give 100 + 300 + 500
    // = 900, and the fade runs from 816 to 900.
    const float lowerEdge = place.center.y + place.size.y / 2 + parent().size().y / 2;
    Set("fadeFrom", lowerEdge - LowerFadeHeight);
    Set("fadeTo", lowerEdge);
}

void StagePortraitFace::CrossFade::Change(const Sprite& sprite, bool shouldTween) {
    // A fade still running is brought to its end first; otherwise its tweens, and its final hiding
    // of `previous`, would interfere with the new one.
    tweener.Complete();
    previous.SetSprite(current.sprite());
    previous.SetAlpha(1);
    previous.SetActive(shouldTween);
    current.SetSprite(sprite);
    current.SetAlpha(shouldTween ? 0 : 1);
    current.SetActive(static_cast<bool>(sprite));
    if (!shouldTween)
        return;
    // The pictures are mostly transparent, so the new one cannot simply wait beneath the old.
    tweener = Sequence(previous)
                  .Append(tween::Fade(previous, 0, animSettings.expressionFadeDuration))
                  .Join(tween::Fade(current, 1, animSettings.expressionFadeDuration))
                  .OnComplete([previous = previous] { previous.SetActive(false); });
}

void StagePortraitFace::RefreshExpressionFor(const CommonCharacterAsset& asset) {
    if (currentExpression_.empty())
        return SetInitialExpressionsAndPositionsFor(asset);
    PlaceFor(asset);
    // Forced, because the expression is the same and only the asset may differ, which the check
    // for equality would skip.
    SetExpression(asset, currentExpression_, false, true);
}

// Leaves `currentExpression_` as it is: while that is empty, a later request for neutral is still
// carried out.
void StagePortraitFace::SetInitialExpressionsAndPositionsFor(const CommonCharacterAsset& asset) {
    constexpr std::string_view Initial = FacialExpressionsMap::Neutral;
    PlaceFor(asset);
    face_.Change(Joined(asset.GetSpriteForFacialExpression(Initial), asset.GetAlphaSpriteForFacialExpression(Initial)),
                 false);
    background_.Change(BackgroundFor(Initial), false);
}

// Positions are not touched here. They come from `PlaceFor` through the two methods above, so one
// of those has to run when the asset changes.
void StagePortraitFace::SetExpression(const CommonCharacterAsset& asset, std::string expression, bool shouldTween,
                                      bool force) {
    if (expression == currentExpression_ && !force)
        return;
    face_.Change(Joined(WithNameContaining(asset.facialExpressionSprites, expression),
                        WithNameContaining(asset.facialExpressionAlphaSprites, expression)),
                 shouldTween);
    background_.Change(BackgroundFor(expression), shouldTween);
    // Moved last, as the lookups above still read it.
    currentExpression_ = std::move(expression);
}

void StagePortraitFace::SetAllActive(bool isActive) const {
    for (const Image& image : {face_.current, face_.previous, background_.current, background_.previous}) {
        image.SetAlpha(1);
        image.SetActive(isActive);
    }
}

// The face takes its centre from one rectangle and its size from another; the backdrop shares the
// centre and keeps its own size.
void StagePortraitFace::PlaceFor(const CommonCharacterAsset& asset) const {
    for (const Image& image : {face_.current, face_.previous})
        Place(image, {asset.facePosition.center, asset.facialExpressionPosition.size});
    for (const Image& image : {background_.current, background_.previous})
        image.SetPosition(asset.facePosition.center);
}

void NpcCharacterBehaviour::SetHairAndSpecialOverlay(const NpcAsset& character) const {
    hair_.Show(character.hairSprite, character.hairAlphaSprite, character.hairPosition);
    specialOverlay_.Show(character.specialOverlaySprite, character.specialOverlayAlphaSprite,
                         character.specialOverlayPosition);
}

void PlayerCharacterBehaviour::SetOutfit(const PlayerOutfitAsset& outfit) const {
    specialOverlay_.Show(outfit.specialOverlaySprite, outfit.specialOverlayAlphaSprite,
                         outfit.specialOverlayDialoguePosition);
    outfitImage_.Show(outfit.dialogueSprite, outfit.dialogueAlphaSprite, outfit.dialoguePosition);
}

// With front and back sprites, both are drawn. With a front alone, the plain back stands in,
// tinted in the haircut's back colour. Without a front, neither back is shown.
void PlayerCharacterBehaviour::SetHair(const PlayerHaircutAsset& haircut) const {
    hair_.Show(haircut.fullbodySprite, haircut.fullbodyAlphaSprite, haircut.dialoguePosition);
    // The back of the hair only shows together with its front.
    const bool hasHair = static_cast<bool>(haircut.fullbodySprite);
    hairBack_.Show(hasHair ? haircut.backSprite : Sprite(), haircut.backAlphaSprite, haircut.dialogueBackPosition);
    plainHairBack_.SetActive(hasHair && !haircut.backSprite);
    plainHairBack_.Set("color", haircut.backColor);
    Place(plainHairBack_, haircut.dialogueBackPosition);
}

}  // namespace moonvale
