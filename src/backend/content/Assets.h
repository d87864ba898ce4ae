#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/json/Record.h"
#include "platform/scene/Geometry.h"
#include "platform/scene/Sprite.h"

// The records with pictures inside the packages (docs/packages.md): `co_await bundle->LoadAssetAsync<NpcAsset>()`.
// Each has the `name` it has in its package; an `id` is set by whoever loads it.
namespace moonvale {

enum class CharacterType { None = -1, Npc = 0, Player = 1, Narrator = 2 };

/// What every speaker has. A character's package holds an `NpcAsset`, a phenotype's a `FullPlayerAsset`.
struct CommonCharacterAsset {
    virtual ~CommonCharacterAsset() = default;

    /// The first sprite whose name contains the expression; none after an error in the log.
    Sprite GetSpriteForFacialExpression(std::string_view expression) const;
    Sprite GetAlphaSpriteForFacialExpression(std::string_view expression) const;

    std::string name;
    CharacterType characterType = CharacterType::Npc;
    /// The speaker in the story's lines.
    std::string storyNameId;
    Sprite bodySprite, bodyAlphaSprite;
    std::vector<Sprite> facialExpressionSprites, facialExpressionAlphaSprites;
    Bounds bodyPosition, facePosition, facialExpressionPosition;
    Sprite audioCallSprite, audioCallAlphaSprite;
    Bounds specialOverlayPosition;
    Sprite specialOverlaySprite, specialOverlayAlphaSprite;
};
BOOST_DESCRIBE_STRUCT(CommonCharacterAsset, (),
                      (characterType, storyNameId, bodySprite, bodyAlphaSprite, facialExpressionSprites,
                       facialExpressionAlphaSprites, bodyPosition, facePosition, facialExpressionPosition,
                       audioCallSprite, audioCallAlphaSprite, specialOverlayPosition, specialOverlaySprite,
                       specialOverlayAlphaSprite))

struct NpcAsset : CommonCharacterAsset {
    static constexpr std::string_view AssetType = "NpcAsset";

    Bounds hairPosition;
    Sprite hairSprite, hairAlphaSprite;
};
BOOST_DESCRIBE_STRUCT(NpcAsset, (CommonCharacterAsset), (hairPosition, hairSprite, hairAlphaSprite))

/// A narrator's name on its own. The stage has no use for it: a narrating speaker is an `NpcAsset` of that type.
struct NarratorCharacterAsset {
    static constexpr CharacterType characterType = CharacterType::Narrator;

    std::string sceneName;
};

/// One phenotype of the player.
struct FullPlayerAsset : CommonCharacterAsset {
    static constexpr std::string_view AssetType = "FullPlayerAsset";

    std::string id;
    Sprite bodyClosetIconSprite, bodyClosetIconAlphaSprite;
    Bounds bodyClosetIconPosition;
    Sprite fullbodySprite, fullbodyAlphaSprite;
    Bounds fullbodyPosition, fullbodyFacePosition;
    Sprite neutralFaceClosetIconSprite, neutralFaceClosetIconAlphaSprite;
    Bounds neutralFaceClosetIconPosition;
    Sprite happyFaceClosetIconSprite, happyFaceClosetIconAlphaSprite;
    Bounds happyFaceClosetIconPosition;
};
BOOST_DESCRIBE_STRUCT(FullPlayerAsset, (CommonCharacterAsset),
                      (bodyClosetIconSprite, bodyClosetIconAlphaSprite, bodyClosetIconPosition, fullbodySprite,
                       fullbodyAlphaSprite, fullbodyPosition, fullbodyFacePosition, neutralFaceClosetIconSprite,
                       neutralFaceClosetIconAlphaSprite, neutralFaceClosetIconPosition, happyFaceClosetIconSprite,
                       happyFaceClosetIconAlphaSprite, happyFaceClosetIconPosition))

struct PlayerHaircutAsset {
    static constexpr std::string_view AssetType = "PlayerHaircutAsset";

    bool isPremium() const { return priceTier > 0; }

    std::string name;
    std::string id;
    int priceTier = 1;
    /// Fills the back layer when there is no `backSprite`.
    Color backColor;
    Sprite backSprite, backAlphaSprite;
    Sprite fullbodySprite, fullbodyAlphaSprite;
    Bounds fullbodyPosition, fullbodyBackPosition, dialoguePosition, dialogueBackPosition;
    Sprite closetIconSprite, closetIconAlphaSprite, closetIconBackSprite, closetIconBackAlphaSprite;
    Bounds closetIconPosition, closetBackPosition;
};
BOOST_DESCRIBE_STRUCT(PlayerHaircutAsset, (),
                      (priceTier, backColor, backSprite, backAlphaSprite, fullbodySprite, fullbodyAlphaSprite,
                       fullbodyPosition, fullbodyBackPosition, dialoguePosition, dialogueBackPosition, closetIconSprite,
                       closetIconAlphaSprite, closetIconBackSprite, closetIconBackAlphaSprite, closetIconPosition,
                       closetBackPosition))

struct PlayerOutfitAsset {
    static constexpr std::string_view AssetType = "PlayerOutfitAsset";

    bool isPremium() const { return priceTier > 0; }

    std::string name;
    std::string id;
    int priceTier = 3;
    Sprite closetIconSprite, closetIconAlphaSprite;
    Bounds closetIconPosition;
    Sprite dialogueSprite, dialogueAlphaSprite;
    Bounds dialoguePosition;
    Sprite fullbodySprite, fullbodyAlphaSprite;
    Bounds fullbodyPosition;
    Sprite specialOverlaySprite, specialOverlayAlphaSprite;
    Bounds specialOverlayDialoguePosition;
};
BOOST_DESCRIBE_STRUCT(PlayerOutfitAsset, (),
                      (priceTier, closetIconSprite, closetIconAlphaSprite, closetIconPosition, dialogueSprite,
                       dialogueAlphaSprite, dialoguePosition, fullbodySprite, fullbodyAlphaSprite, fullbodyPosition,
                       specialOverlaySprite, specialOverlayAlphaSprite, specialOverlayDialoguePosition))

/// A picture that the story shows, or offers as a choice. Its sprite is named like the item.
struct ShowItemAsset {
    static constexpr std::string_view AssetType = "ShowItemAsset";

    std::string name;
    Sprite sprite, spriteAlpha;
    bool fullscreen = false;
    Vec2 fullscreenPosition;
};
BOOST_DESCRIBE_STRUCT(ShowItemAsset, (), (sprite, spriteAlpha, fullscreen, fullscreenPosition))

struct CardAsset {
    static constexpr std::string_view AssetType = "CardAsset";

    bool isPremium() const { return priceTier > 0; }

    std::string name;
    std::string id;
    int priceTier = 1;
    Sprite backSprite;
    /// Shown until the card is owned.
    Sprite blurredSprite;
};
BOOST_DESCRIBE_STRUCT(CardAsset, (), (priceTier, backSprite, blurredSprite))

/// One picture of a background, in world units. Equal ones in a set are one and the same picture.
struct BackgroundSprite {
    bool operator==(const BackgroundSprite&) const = default;

    Sprite sprite;
    /// The centre, within the set.
    Vec2 position;
    float height = 10;
};
BOOST_DESCRIBE_STRUCT(BackgroundSprite, (), (sprite, position, height))

/// A place that the camera fades or pans to.
struct BackgroundView {
    std::string name;
    /// Half the height that the camera sees.
    float size = 5;
    Vec2 position;
    /// In degrees.
    float rotation = 0;
    std::optional<BackgroundSprite> spriteRenderer;
    std::vector<BackgroundSprite> additionalSpriteRenderers;
};
BOOST_DESCRIBE_STRUCT(BackgroundView, (), (name, size, position, rotation, spriteRenderer, additionalSpriteRenderers))

struct BackgroundParticles {
    Sprite sprite;
    int count = 20;
    Bounds area{.size = {6, 10}};
    Vec2 velocity;
    /// The greatest speed in a random direction that is added to `velocity`.
    float drift = 0;
    float lifetime = 5;
    float minSize = 0.1F;
    float maxSize = 0.2F;
};
BOOST_DESCRIBE_STRUCT(BackgroundParticles, (), (sprite, count, area, velocity, drift, lifetime, minSize, maxSize))

struct BackgroundSet {
    static constexpr std::string_view AssetType = "BackgroundSet";

    std::string name;
    std::vector<BackgroundView> views;
    std::optional<BackgroundParticles> particlesObject;
};
BOOST_DESCRIBE_STRUCT(BackgroundSet, (), (views, particlesObject))

}  // namespace moonvale
