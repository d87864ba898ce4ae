#pragma once

#include "backend/content/Assets.h"
#include "backend/content/Manifests.h"
#include "frame/hub/Proxy.h"
#include "platform/packages/AssetBundle.h"

// What the lobby loader and the chapter loader have read from the packages. They load nothing themselves.
namespace moonvale {

/// The manifest of every chapter of every lobby book.
class LoadedBookChaptersManifestsProxy final : public DataProxy<std::vector<ChapterManifest>> {
public:
    static constexpr std::string_view Name = "LoadedBookChaptersManifestsProxy";

    explicit LoadedBookChaptersManifestsProxy(Facade& facade) : DataProxy(facade, Name) {}

    const std::vector<ChapterManifest>& chapterManifests() const { return data; }
    void Add(std::optional<ChapterManifest> chapterManifest);
    /// None after an error in the log.
    std::optional<ChapterManifest> GetForBookAndChapterNumber(const std::string& fullBookId, int chapterNumber) const;
};

inline constexpr Accessor<LoadedBookChaptersManifestsProxy> GetLoadedBookChaptersManifestsProxy;

/// The lobby's texts about the chapters, by full book id.
class LoadedLocalizedChaptersInfoProxy final
    : public DataProxy<std::map<std::string, std::vector<LocalizedChapterInfo>>> {
public:
    static constexpr std::string_view Name = "LoadedLocalizedChaptersInfoProxy";

    explicit LoadedLocalizedChaptersInfoProxy(Facade& facade) : DataProxy(facade, Name) {}

    const auto& chaptersInfo() const { return data; }
    void Add(const LocalizedChapterInfo& info);
    /// None after an error in the log.
    std::optional<LocalizedChapterInfo> GetForBookAndChapterNumber(const std::string& fullBookId,
                                                                   int chapterNumber) const;
    std::optional<LocalizedChapterInfo> GetLocalizedChapterInfoOrNull(const std::string& fullBookId,
                                                                      int chapterNumber) const;
};

inline constexpr Accessor<LoadedLocalizedChaptersInfoProxy> GetLoadedLocalizedChaptersInfoProxy;

/// The manifest of the chapter being played.
class CurrentChapterManifestProxy final : public DataProxy<ChapterManifest> {
public:
    static constexpr std::string_view Name = "CurrentChapterManifestProxy";

    CurrentChapterManifestProxy(Facade& facade, ChapterManifest manifest)
        : DataProxy(facade, Name, std::move(manifest)) {}

    const ChapterManifest& manifest() const { return data; }
};

inline constexpr Accessor<CurrentChapterManifestProxy> GetCurrentChapterManifestProxy;

/// The packages that were opened for the chapter, to be unloaded with it.
class LoadedStoryBundlesProxy final : public DataProxy<std::vector<AssetBundlePtr>> {
public:
    static constexpr std::string_view Name = "LoadedStoryBundlesProxy";

    explicit LoadedStoryBundlesProxy(Facade& facade) : DataProxy(facade, Name) {}

    std::vector<AssetBundlePtr>& loadedBundles() { return data; }
};

inline constexpr Accessor<LoadedStoryBundlesProxy> GetLoadedStoryBundlesProxy;

/// The chapter's items. It is registered only when the chapter has any.
class LoadedChapterItemsProxy final : public DataProxy<std::vector<std::shared_ptr<ShowItemAsset>>> {
public:
    static constexpr std::string_view Name = "LoadedChapterItemsProxy";

    LoadedChapterItemsProxy(Facade& facade, std::vector<std::shared_ptr<ShowItemAsset>> assets)
        : DataProxy(facade, Name, std::move(assets)) {}

    const auto& assets() const { return data; }
    /// Ignores case; null when there is none.
    std::shared_ptr<ShowItemAsset> GetItemAssetWithName(std::string_view name) const;
};

inline constexpr Accessor<LoadedChapterItemsProxy> GetLoadedChapterItemsProxy;

/// The chapter's audio calls. It is registered only when the chapter has one in the current language.
class LoadedAudioCallsProxy final : public Proxy {
public:
    static constexpr std::string_view Name = "LoadedAudioCallsProxy";

    explicit LoadedAudioCallsProxy(Facade& facade) : Proxy(facade, Name) {}

    /// Throws when the name is taken.
    void AddAudioClipName(AudioClipPtr audioClip, const std::string& bundleName);
    /// Null when there is none.
    AudioClipPtr GetAudioClipByBundleName(const std::string& bundleName) const;
    void AddCaptions(CallCaptions captions, const std::string& bundleName) {
        captions_[bundleName] = std::move(captions);
    }
    /// Empty when the call has no text.
    const CallCaptions& GetCaptionsByBundleName(const std::string& bundleName) const;

private:
    std::map<std::string, AudioClipPtr> clips_;
    std::map<std::string, CallCaptions> captions_;
};

inline constexpr Accessor<LoadedAudioCallsProxy> GetLoadedAudioCallsProxy;

}  // namespace moonvale
