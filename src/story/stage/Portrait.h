#pragma once

#include "backend/content/Assets.h"
#include "frame/windows/widgets/ImageAlphaSplit.h"
#include "platform/scene/Component.h"
#include "platform/tween/Tween.h"

namespace moonvale {

struct FacialExpressionsMap {
    static constexpr std::string_view Happy = "happy";
    static constexpr std::string_view Neutral = "neutral";
    static constexpr std::string_view Angry = "angry";
};

/// The coloured backdrops behind a face, one per expression, each found by a name that contains the expression's.
struct ExpressionBackgroundSpritesAsset {
    std::vector<Sprite> backgrounds;
    std::vector<Sprite> backgroundAlphas;

    /// None, with an error logged, when no backdrop is named for `expression`.
    Sprite GetBackgroundForExpression(std::string_view expression) const;
    Sprite GetAlphaBackgroundForExpression(std::string_view expression) const;
};

/// One picture of a portrait. All layers fade away along the portrait's lower edge, where the art is cut off.
class PortraitLayer : public ImageAlphaSplit {
public:
    using ImageAlphaSplit::ImageAlphaSplit;

    /// Without a sprite the layer is hidden.
    void Show(const Sprite& sprite, const Sprite& alpha, const Bounds& place) const;
};

/// The face of a portrait and the coloured glow behind it, which cross-fade from one expression to the next.
class StagePortraitFace final : public Component {
public:
    using Component::Component;

    /// Draws the current expression from `asset`, or the initial one when there is none.
    void RefreshExpressionFor(const CommonCharacterAsset& asset);
    void SetInitialExpressionsAndPositionsFor(const CommonCharacterAsset& asset);
    /// An expression that the asset lacks hides the face.
    void SetExpression(const CommonCharacterAsset& asset, std::string expression, bool shouldTween, bool force);
    void ResetCurrentExpression() { currentExpression_.clear(); }
    void SetAllActive(bool isActive) const;

private:
    /// Two images, of which the previous one lies over the current one.
    struct CrossFade {
        Image current;
        Image previous;
        Tween tweener;

        /// An empty sprite hides the image.
        void Change(const Sprite& sprite, bool shouldTween);
    };

    void PlaceFor(const CommonCharacterAsset& asset) const;
    Sprite BackgroundFor(std::string_view expression) const;

    /// The stage's own drawings, which carry their opacity: each is its own alpha.
    const ExpressionBackgroundSpritesAsset backgrounds_ = [] {
        const std::vector moods{Sprite::BuiltIn("mood-neutral"), Sprite::BuiltIn("mood-happy"),
                                Sprite::BuiltIn("mood-angry")};
        return ExpressionBackgroundSpritesAsset{moods, moods};
    }();
    CrossFade face_{Find<Image>("currentFace"), Find<Image>("previousFace")};
    CrossFade background_{Find<Image>("currentBackground"), Find<Image>("previousBackground")};
    std::string currentExpression_;
};

/// The layers that only other characters have.
class NpcCharacterBehaviour final : public Component {
public:
    using Component::Component;

    void SetHairAndSpecialOverlay(const NpcAsset& character) const;

private:
    const PortraitLayer hair_ = Find<PortraitLayer>("hair");
    const PortraitLayer specialOverlay_ = Find<PortraitLayer>("specialOverlay");
};

/// The layers that the player chooses in the closet.
class PlayerCharacterBehaviour final : public Component {
public:
    using Component::Component;

    void SetOutfit(const PlayerOutfitAsset& outfit) const;
    void SetHair(const PlayerHaircutAsset& haircut) const;

private:
    const PortraitLayer outfitImage_ = Find<PortraitLayer>("outfit");
    const PortraitLayer hair_ = Find<PortraitLayer>("hair");
    const PortraitLayer hairBack_ = Find<PortraitLayer>("hairBack");
    const Node plainHairBack_ = Find("plainHairBack");
    const PortraitLayer specialOverlay_ = Find<PortraitLayer>("specialOverlay");
};

}  // namespace moonvale
