#pragma once

#include "frame/windows/widgets/ImageAlphaSplit.h"
#include "platform/scene/Component.h"
#include "story/closet/PlayerAssetProxies.h"

// The main character as the closet draws her: once from head to foot, and once on the icon of every option.
namespace moonvale {

/// A part that is null is left out of the picture.
struct Look {
    PhenotypePtr phenotype;
    HaircutPtr haircut;
    OutfitPtr outfit;
};

/// One picture of a `LookLayers` item, which scales it to its own size.
class LookLayer : public ImageAlphaSplit {
public:
    using ImageAlphaSplit::ImageAlphaSplit;

    void Show(const Sprite& sprite, const Sprite& alpha, const Bounds& place) const;
    /// Without a sprite the layer is a plain area of `color`.
    void ShowOrFill(const Sprite& sprite, const Sprite& alpha, const Bounds& place, Color color) const;
};

/// The stack of layers that the preview and the icons share.
class ClosetTemplate : public Component {
public:
    using Component::Component;

    void SetLook(const Look& look);

    virtual void SetPhenotypeTo(const PhenotypePtr& phenotype) = 0;
    virtual void SetHaircutTo(const HaircutPtr& haircut) = 0;
    virtual void SetOutfitTo(const OutfitPtr& outfit) = 0;

protected:
    const LookLayer hairBack_ = Find<LookLayer>("hairBack");
    const LookLayer body_ = Find<LookLayer>("body");
    const LookLayer face_ = Find<LookLayer>("face");
    const LookLayer outfit_ = Find<LookLayer>("outfit");
    const LookLayer hair_ = Find<LookLayer>("hair");
};

class FullbodyClosetTemplate final : public ClosetTemplate {
public:
    using ClosetTemplate::ClosetTemplate;

    void SetPhenotypeTo(const PhenotypePtr& phenotype) override { SetPremiumFacialExpression(phenotype, false); }
    void SetHaircutTo(const HaircutPtr& haircut) override;
    void SetOutfitTo(const OutfitPtr& outfit) override;
    /// She smiles in what costs diamonds.
    void SetPremiumFacialExpression(const PhenotypePtr& phenotype, bool isPremium) const;

    OutfitPtr currentOutfitAsset;
    HaircutPtr currenHaircutAsset;
};

class IToggleCallbackReceiver {
public:
    virtual void OnToggleSelected(const std::string& toggleId) = 0;

protected:
    ~IToggleCallbackReceiver() = default;
};

class ToggleIconClosetTemplate final : public ClosetTemplate {
public:
    explicit ToggleIconClosetTemplate(Node node);

    void SetPhenotypeTo(const PhenotypePtr& phenotype) override;
    void SetHaircutTo(const HaircutPtr& haircut) override;
    void SetOutfitTo(const OutfitPtr& outfit) override;

    const Toggle toggle{node};
    std::string toggleId;
    IToggleCallbackReceiver* callbackReceiver = nullptr;
};

/// Shows the hair pictures, among its node's children, whose names contain a haircut's name.
class Haircuts final : public Component {
public:
    using Component::Component;

    void SetHair(std::string_view hairName) const;

    const std::vector<Node> hairTypes = node.children();
};

}  // namespace moonvale
