/*
 * Turns an asset.json into the assets of one package: the record itself first, then the sprites it
 * uses. PlanAsset reads the record against AssetShape and fills in what depends on the type;
 * Sprites then walks the JSON, puts sprite names in place of picture paths and lists the sprites
 * to make. No picture is decoded here; a sprite just carries its source and a recipe.
 */
#include <algorithm>

#include "Plan.h"
#include "platform/packages/PackageArchive.h"

namespace moonvale::pack {
namespace {

using Recipe = PlannedAsset::Recipe;

/// The fields of all asset records; a field has the same kind wherever it occurs.
const Json& AssetShape() {
    static const Json shape = [] {
        const Json point{{"x", 0.0}, {"y", 0.0}};
        const Json rectangle{{"x", 0.0}, {"y", 0.0}, {"width", 0.0}, {"height", 0.0}};
        const Json renderer{{"sprite", ""}, {"position", point}, {"height", 0.0}};
        const Json view{{"name", ""},
                        {"size", 0.0},
                        {"position", point},
                        {"rotation", 0.0},
                        {"spriteRenderer", renderer},
                        {"additionalSpriteRenderers", Json::array({renderer})}};
        Json fields{{"characterType", 0},
                    {"storyNameId", ""},
                    {"priceTier", 0},
                    {"fullscreen", false},
                    {"fullscreenPosition", point},
                    {"backColor", {{"r", 0.0}, {"g", 0.0}, {"b", 0.0}, {"a", 0.0}}},
                    {"facialExpressionSprites", Json::array({""})},
                    {"views", Json::array({view})},
                    {"particlesObject",
                     {{"sprite", ""},
                      {"count", 0},
                      {"area", rectangle},
                      {"velocity", point},
                      {"drift", 0.0},
                      {"lifetime", 0.0},
                      {"minSize", 0.0},
                      {"maxSize", 0.0}}}};
        for (const std::string layer :
             {"body", "face", "facialExpression", "specialOverlay", "specialOverlayDialogue", "hair", "fullbody",
              "fullbodyFace", "fullbodyBack", "dialogue", "dialogueBack", "closetIcon", "closetBack", "bodyClosetIcon",
              "neutralFaceClosetIcon", "happyFaceClosetIcon"})
            fields[layer + "Position"] = rectangle;
        return fields;
    }();
    return shape;
}

// A key like "spriteRenderer" does not match, so Collect descends into it and finds the "sprite"
// inside.
bool NamesPictures(const std::string& key) {
    return key == "sprite" || key.ends_with("Sprite") || key.ends_with("Sprites");
}

// Expects a key that NamesPictures accepts; otherwise rfind finds nothing and insert throws.
// "bodySprite" becomes "bodyAlphaSprite", and "facialExpressionSprites" becomes
// "facialExpressionAlphaSprites".
std::string AlphaKey(std::string key) {
    return key == "sprite" ? "spriteAlpha" : key.insert(key.rfind("Sprite"), "Alpha");
}

/// Turns the paths in a record into the names of sprites, and collects those sprites.
class Sprites {
public:
    Sprites(const Path& content, Path record) : content_(canonical(content)), record_(std::move(record)) {}

    void Collect(Json& value, Recipe recipe) {
        // Kept apart until the loop is over: adding keys to value meanwhile would disturb the
        // iteration, and the new keys look like picture keys themselves. Arrays have their indices
        // as keys, so alphas stays empty for them and update is called on objects alone.
        Json alphas = Json::object();
        for (const auto& [key, inner] : value.items()) {
            if (NamesPictures(key)) {
                inner = Add(inner, recipe);
                if (recipe == Recipe::Split)
                    alphas[AlphaKey(key)] = AlphaNames(inner);
            } else if (inner.is_structured()) {
                Collect(inner, recipe);
            }
        }
        if (!alphas.empty())
            value.update(alphas);
    }

    // Gives back names in the form of the input: a string for a string, an array for an array.
    Json Add(Json paths, Recipe recipe) {
        if (paths.is_array()) {
            for (Json& path : paths)
                path = Add(path, recipe);
            return paths;
        }
        if (!paths.is_string())
            throw ContentError(record_, paths.dump() + " is not the path of a picture");
        // Normalized, so that two spellings of one path, such as "a/../b.png" and "b.png", count
        // as the same source below.
        const Path source = (record_.parent_path() / paths.get<std::string>()).lexically_normal();
        if (!is_regular_file(source))
            throw ContentError(record_, "the picture " + paths.dump() + " is missing");
        // Both sides are canonical, so a symbolic link that leads out of the content folder is
        // caught too.
        if (*canonical(source).lexically_relative(content_).begin() == "..")
            throw ContentError(record_, "the picture " + paths.dump() + " lies outside the content folder");

        for (const PlannedAsset& sprite : planned)
            if (sprite.source == source && sprite.recipe == recipe)
                return sprite.name;
        std::string name = commonName.empty() ? source.stem().string() : commonName;
        // A split sprite takes up two names. With "hair" planned, a hair.png from another folder
        // becomes "hair_", and a file hair_alpha.png becomes "hair_alpha_", because "hair_alpha"
        // is the other half of "hair".
        while (IsTaken(name) || IsTaken(name + PlannedAsset::AlphaSuffix))
            name += '_';
        planned.push_back({recipe, name, std::string(PackedAsset::Picture), {}, source});
        return name;
    }

    std::vector<PlannedAsset> planned;
    /// When set, it takes the place of the files' names.
    std::string commonName;

private:
    static Json AlphaNames(Json names) {
        // A single string works too, as nlohmann iterates over a plain value as if it were one
        // element.
        for (Json& name : names)
            name = name.get<std::string>() + PlannedAsset::AlphaSuffix;
        return names;
    }

    bool IsTaken(const std::string& name) const {
        return std::ranges::any_of(planned, [&](const PlannedAsset& sprite) {
            return sprite.name == name || sprite.name + PlannedAsset::AlphaSuffix == name;
        });
    }

    Path content_;
    Path record_;
};

}  // namespace

PlannedPackage PlanAsset(const Path& content, const Path& folder, const std::string& type) {
    const Path file = folder / "asset.json";
    const std::string name = folder.filename();
    Json record = ReadObject(file, AssetShape());

    // emplace keeps a value that the record already has, whereas characterType below is
    // overwritten.
    if (type == "NpcAsset" || type == "FullPlayerAsset")
        record.emplace("storyNameId", name);
    if (type == "FullPlayerAsset")
        record["characterType"] = 1;
    // For a missing "views", [] gives null, which counts as empty too.
    if (type == "BackgroundSet" && record["views"].empty())
        throw ContentError(file, "a background needs at least one view");

    Sprites sprites(content, file);
    if (type == "ShowItemAsset")
        sprites.commonName = name;
    // Taken before Collect puts a sprite name in place of the path, because Add needs the path to
    // find the file.
    const Json cardPicture = type == "CardAsset" ? record.value("backSprite", Json()) : Json();
    sprites.Collect(record, type == "BackgroundSet" || type == "CardAsset" ? Recipe::Picture : Recipe::Split);
    if (!cardPicture.is_null() && !record.contains("blurredSprite"))
        record["blurredSprite"] = sprites.Add(cardPicture, Recipe::Blurred);

    PlannedPackage package{{Recipe::Given, name, type, record.dump()}};
    package.insert(package.end(), sprites.planned.begin(), sprites.planned.end());
    return package;
}

}  // namespace moonvale::pack
