/*
 * Draws a Look as a stack of layers, large for the preview and small for the option icons. SetLook
 * hands each part to the subclass, which picks the pictures and positions for its size. A null
 * haircut or outfit, or a null phenotype on an icon, is replaced by a blank asset, so the drawing
 * code needs no tests of its own. Icons also report their taps to the receiver that the window
 * sets.
 */
#include "story/closet/ClosetTemplates.h"

#include "story/stage/Portrait.h"

namespace moonvale {
namespace {

/// A missing part is drawn from an asset without pictures, which hides its layers.
template <class Asset>
const Asset& OrBlank(const std::shared_ptr<Asset>& asset) {
    // One shared blank for each asset type. It is static because a reference to it is returned.
    static const Asset Blank;
    return asset ? *asset : Blank;
}

}  // namespace

void LookLayer::Show(const Sprite& sprite, const Sprite& alpha, const Bounds& place) const {
    SetSprites(sprite, alpha);
    Set("placeX", place.center.x);
    Set("placeY", place.center.y);
    Set("placeWidth", place.size.x);
    Set("placeHeight", place.size.y);
}

void LookLayer::ShowOrFill(const Sprite& sprite, const Sprite& alpha, const Bounds& place, Color color) const {
    Show(sprite, alpha, place);
    // With a sprite the plain colour is fully transparent, so only the picture shows; without one,
    // the colour fills the layer.
    Set("plainColor", sprite ? Color{.a = 0} : color);
    if (!sprite)
        ClearMaterial();
    // Comes last, since a layer without a picture is hidden and the plain area would not be seen.
    SetActive(true);
}

void ClosetTemplate::SetLook(const Look& look) {
    // The full-body version resets her to the neutral face here, so a caller who wants the smile
    // must set it after SetLook.
    SetPhenotypeTo(look.phenotype);
    SetHaircutTo(look.haircut);
    SetOutfitTo(look.outfit);
}

void FullbodyClosetTemplate::SetPremiumFacialExpression(const PhenotypePtr& phenotype, bool isPremium) const {
    // Hiding both layers first is what leaves nothing of the former face and body when the
    // phenotype is null.
    body_.SetActive(false);
    face_.SetActive(false);
    if (!phenotype)
        return;
    // Only the face depends on the expression; the body is the same for both.
    const std::string_view expression = isPremium ? FacialExpressionsMap::Happy : FacialExpressionsMap::Neutral;
    body_.Show(phenotype->fullbodySprite, phenotype->fullbodyAlphaSprite, phenotype->fullbodyPosition);
    face_.Show(phenotype->GetSpriteForFacialExpression(expression),
               phenotype->GetAlphaSpriteForFacialExpression(expression), phenotype->fullbodyFacePosition);
}

void FullbodyClosetTemplate::SetHaircutTo(const HaircutPtr& haircut) {
    // Kept even when null, so the field tells what the preview shows now.
    currenHaircutAsset = haircut;
    const PlayerHaircutAsset& art = OrBlank(haircut);
    hair_.Show(art.fullbodySprite, art.fullbodyAlphaSprite, art.fullbodyPosition);
    hairBack_.ShowOrFill(art.backSprite, art.backAlphaSprite, art.fullbodyBackPosition, art.backColor);
}

void FullbodyClosetTemplate::SetOutfitTo(const OutfitPtr& outfit) {
    currentOutfitAsset = outfit;
    const PlayerOutfitAsset& art = OrBlank(outfit);
    outfit_.Show(art.fullbodySprite, art.fullbodyAlphaSprite, art.fullbodyPosition);
}

ToggleIconClosetTemplate::ToggleIconClosetTemplate(Node node) : ClosetTemplate(std::move(node)) {
    Listen(toggle.clicked(), [this] {
        // Both the receiver and the id are read at the time of the tap, because the window sets
        // them after construction and changes the id whenever the icon is reused.
        if (callbackReceiver)
            callbackReceiver->OnToggleSelected(toggleId);
    });
}

void ToggleIconClosetTemplate::SetPhenotypeTo(const PhenotypePtr& phenotype) {
    const FullPlayerAsset& art = OrBlank(phenotype);
    body_.Show(art.bodyClosetIconSprite, art.bodyClosetIconAlphaSprite, art.bodyClosetIconPosition);
    // Icons keep the neutral face even for premium items; only the preview smiles.
    face_.Show(art.neutralFaceClosetIconSprite, art.neutralFaceClosetIconAlphaSprite,
               art.neutralFaceClosetIconPosition);
}

void ToggleIconClosetTemplate::SetHaircutTo(const HaircutPtr& haircut) {
    const PlayerHaircutAsset& art = OrBlank(haircut);
    hair_.Show(art.closetIconSprite, art.closetIconAlphaSprite, art.closetIconPosition);
    hairBack_.ShowOrFill(art.closetIconBackSprite, art.closetIconBackAlphaSprite, art.closetBackPosition,
                         art.backColor);
}

void ToggleIconClosetTemplate::SetOutfitTo(const OutfitPtr& outfit) {
    const PlayerOutfitAsset& art = OrBlank(outfit);
    outfit_.Show(art.closetIconSprite, art.closetIconAlphaSprite, art.closetIconPosition);
}

void Haircuts::SetHair(std::string_view hairName) const {
    // The match is a case-sensitive search within the name, so several pictures can show at once:
    // "bob" turns on both "bob" and "bob_long". An empty name matches every picture.
    for (const Node& image : hairTypes)
        image.SetActive(image.name().find(hairName) != std::string::npos);
}

}  // namespace moonvale
