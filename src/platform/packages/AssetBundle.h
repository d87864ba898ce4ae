#pragma once

#include <map>

#include "platform/Checked.h"
#include "platform/async/FrameLoop.h"
#include "platform/audio/AudioClip.h"
#include "platform/json/Json.h"
#include "platform/packages/PackageArchive.h"
#include "platform/scene/Geometry.h"
#include "platform/scene/Sprite.h"

namespace moonvale {

/// An opened package. What is loaded from it belongs to the caller, and lives on after `Unload`. Loading from an
/// unloaded package throws `MissingObject`; so does asking for a first asset that is not of the kind asked for.
class AssetBundle {
public:
    AssetBundle(std::string name, std::vector<PackedAsset> assets);

    const std::string& name() const { return name_; }
    bool isLoaded() const { return assets_ != nullptr; }
    void Unload() {
        texts_.clear();
        assets_.reset();
    }

    /// The main asset comes first.
    std::vector<std::string> GetAllAssetNames() const;
    bool Contains(std::string_view assetName) const;

    /// None when there is no text of that name.
    std::optional<std::string> LoadTextOrNull(std::string_view assetName) const;
    std::string LoadText(std::string_view assetName) const;
    std::string LoadFirstText() const;

    /// Decodes off the main thread. An empty sprite when there is none of that name.
    Task<Sprite> LoadSpriteAsync(std::string assetName) const;
    /// The same, left encoded until it is shown. It keeps the package's files, rather than a copy, after the unloading.
    Sprite LoadSprite(std::string_view assetName) const;
    /// The first asset, decoded off the main thread.
    Task<AudioClipPtr> LoadAudioClipAsync() const;

    /// The first asset as the record `T` (backend/content/Assets.h) with its sprites, decoded off the main thread.
    /// Null when the first asset is no such record.
    template <Record T>
    Task<std::shared_ptr<T>> LoadAssetAsync() const {
        return RunInBackground([assets = assets()] { return ReadAsset<T>(assets); });
    }
    /// The same, for a caller that cannot wait.
    template <Record T>
    std::shared_ptr<T> LoadAsset() const {
        return ReadAsset<T>(assets());
    }

private:
    using Assets = std::vector<PackedAsset>;
    using Sprites = std::map<std::string, Sprite>;

    const std::shared_ptr<const Assets>& assets() const;
    const PackedAsset& First(std::string_view type) const;
    static Sprites DecodeSprites(const std::shared_ptr<const Assets>& assets);
    static void ReadGeometry(const Json& json, Vec2& point);
    static void ReadGeometry(const Json& json, Bounds& rectangle);
    static void ReadGeometry(const Json& json, Color& colour);

    template <class T>
    static std::shared_ptr<T> ReadAsset(const std::shared_ptr<const Assets>& assets) {
        if (assets->empty() || assets->front().type != T::AssetType)
            return nullptr;
        auto record = std::make_shared<T>();
        Read(ParseJson(assets->front().data), *record, DecodeSprites(assets));
        record->name = assets->front().name;
        return record;
    }

    /// `ReadJson` for records that hold sprites, which the JSON refers to by name.
    template <class T>
    static void Read(const Json& json, T& value, const Sprites& sprites) {
        if (json.is_null())
            return;
        if constexpr (std::same_as<T, Sprite>) {
            if (const auto found = sprites.find(FromJson<std::string>(json)); found != sprites.end())
                value = found->second;
        } else if constexpr (std::same_as<T, Vec2> || std::same_as<T, Bounds> || std::same_as<T, Color>) {
            ReadGeometry(json, value);
        } else if constexpr (Record<T>) {
            ForEachField<T>([&](std::string_view key, auto field, const FieldMarks&) {
                Read(json_detail::Member(json, key), value.*field, sprites);
            });
        } else if constexpr (json_detail::Optional<T>) {
            Read(json, value.emplace(), sprites);
        } else if constexpr (requires { value.emplace_back(); }) {
            for (const Json& element : json)
                Read(element, value.emplace_back(), sprites);
        } else {
            ReadJson(json, value);
        }
    }

    std::string name_;
    std::shared_ptr<const Assets> assets_;
    /// A large library's book list holds thousands of texts.
    std::map<std::string_view, const std::string*> texts_;
};

using AssetBundlePtr = Checked<AssetBundle>;

/// Unloads a package, if there is one, on every way out of a scope.
class ScopedAssetBundle {
public:
    explicit ScopedAssetBundle(AssetBundlePtr bundle) : bundle_(std::move(bundle)) {}
    ScopedAssetBundle(const ScopedAssetBundle&) = delete;
    ScopedAssetBundle& operator=(const ScopedAssetBundle&) = delete;
    ~ScopedAssetBundle() {
        if (AssetBundle* bundle = bundle_.get())
            bundle->Unload();
    }

    AssetBundle* operator->() const { return &*bundle_; }
    AssetBundle& operator*() const { return *bundle_; }
    explicit operator bool() const { return static_cast<bool>(bundle_); }

private:
    AssetBundlePtr bundle_;
};

}  // namespace moonvale
