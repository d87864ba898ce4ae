/*
 * Finds assets by name and type in the list that a package was unpacked into, and turns them into
 * texts, sprites and sounds. The loading methods reach that list through `assets()`, which throws
 * once the package is unloaded. Background tasks and sprites still to be decoded take their own
 * share of the list, so the bytes they need outlive `Unload`. The text index points into the same
 * list, which is why the constructor fills both and `Unload` drops both.
 */
#include "platform/packages/AssetBundle.h"

#include <algorithm>

namespace moonvale {
namespace {

// The type is compared too, since a text and a picture may share a name; of duplicates the first
// wins. The pointer leads into the list and is good only as long as the list is.
const PackedAsset* Find(const std::vector<PackedAsset>& assets, std::string_view type, std::string_view name) {
    const auto found = std::ranges::find_if(
        assets, [&](const PackedAsset& asset) { return asset.type == type && asset.name == name; });
    return found == assets.end() ? nullptr : &*found;
}

}  // namespace

AssetBundle::AssetBundle(std::string name, std::vector<PackedAsset> assets)
    : name_(std::move(name)), assets_(std::make_shared<const Assets>(std::move(assets))) {
    // Keys and values refer to strings inside the shared list, so no text is copied. When two
    // texts have the same name, `emplace` keeps the first.
    for (const PackedAsset& asset : *assets_)
        if (asset.type == PackedAsset::Text)
            texts_.emplace(asset.name, &asset.data);
}

std::vector<std::string> AssetBundle::GetAllAssetNames() const {
    std::vector<std::string> names;
    std::ranges::transform(*assets(), std::back_inserter(names), &PackedAsset::name);
    return names;
}

bool AssetBundle::Contains(std::string_view assetName) const {
    // A name of any type counts, so a picture's name gives true here although `LoadText` throws
    // for it.
    return std::ranges::count(*assets(), assetName, &PackedAsset::name) > 0;
}

std::optional<std::string> AssetBundle::LoadTextOrNull(std::string_view assetName) const {
    assets();  // The index is only good while the package is loaded.
    const auto found = texts_.find(assetName);
    return found == texts_.end() ? std::nullopt : std::optional(*found->second);
}

std::string AssetBundle::LoadText(std::string_view assetName) const {
    if (auto text = LoadTextOrNull(assetName))
        return std::move(*text);
    throw MissingObject("the text " + std::string(assetName) + " in the package " + name_);
}

std::string AssetBundle::LoadFirstText() const { return First(PackedAsset::Text).data; }

Task<Sprite> AssetBundle::LoadSpriteAsync(std::string assetName) const {
    return RunInBackground([assets = assets(), assetName = std::move(assetName)] {
        const PackedAsset* asset = Find(*assets, PackedAsset::Picture, assetName);
        return asset ? Sprite::Decode(asset->data, asset->name) : Sprite();
    });
}

Sprite AssetBundle::LoadSprite(std::string_view assetName) const {
    const PackedAsset* asset = Find(*assets(), PackedAsset::Picture, assetName);
    // The empty third argument leaves out the alpha half, which only `DecodeSprites` looks for.
    return asset ? Sprite::DecodeWhenNeeded(assets(), asset->data, {}, asset->name) : Sprite();
}

Task<AudioClipPtr> AssetBundle::LoadAudioClipAsync() const {
    // `First` runs during the call itself, so a wrong kind of asset throws before the task starts.
    // The raw pointer stays good because the task holds the list.
    return RunInBackground([keepsItAlive = assets(), asset = &First(PackedAsset::Audio)] {
        if (AudioClipPtr clip = AudioClip::Decode(asset->name, asset->data))
            return clip;
        throw DamagedPackage("The sound " + asset->name + " cannot be decoded");
    });
}

const std::shared_ptr<const AssetBundle::Assets>& AssetBundle::assets() const {
    if (!assets_)
        throw MissingObject("the package " + name_ + ", which was unloaded");
    return assets_;
}

const PackedAsset& AssetBundle::First(std::string_view type) const {
    if (assets()->empty() || assets_->front().type != type)
        throw MissingObject("the " + std::string(type) + " of the package " + name_);
    return assets_->front();
}

AssetBundle::Sprites AssetBundle::DecodeSprites(const std::shared_ptr<const Assets>& assets) {
    std::map<std::string_view, const PackedAsset*> pictures;
    for (const PackedAsset& asset : *assets)
        if (asset.type == PackedAsset::Picture)
            pictures.emplace(asset.name, &asset);
    // A picture is decoded only while it is needed, and then both halves of a pair at once into the joined picture,
    // which is held once: as the drawing's texture once that is made.
    Sprites sprites;
    for (const auto& [name, asset] : pictures) {
        const auto alpha = pictures.find(asset->name + "_alpha");
        const std::string_view alphaBytes = alpha == pictures.end() ? std::string_view() : alpha->second->data;
        // The map is sorted, so "tree" comes before "tree_alpha". When the latter has its turn it
        // already holds the joined picture, and `emplace` leaves that in place.
        sprites.emplace(name, Sprite::DecodeWhenNeeded(assets, asset->data, alphaBytes, asset->name));
        if (alpha != pictures.end())
            sprites[alpha->second->name] = sprites[asset->name];
    }
    return sprites;
}

void AssetBundle::ReadGeometry(const Json& json, Vec2& point) { point = {json.value("x", 0.F), json.value("y", 0.F)}; }

void AssetBundle::ReadGeometry(const Json& json, Bounds& rectangle) {
    ReadGeometry(json, rectangle.center);
    rectangle.size = {json.value("width", 0.F), json.value("height", 0.F)};
}

void AssetBundle::ReadGeometry(const Json& json, Color& colour) {
    // A colour without members becomes opaque white, while missing coordinates and sizes become
    // zero.
    colour = {json.value("r", 1.F), json.value("g", 1.F), json.value("b", 1.F), json.value("a", 1.F)};
}

}  // namespace moonvale
