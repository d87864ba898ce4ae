#pragma once

#include "backend/content/Manifests.h"
#include "frame/hub/Facade.h"
#include "platform/packages/AssetBundle.h"

namespace moonvale {

/// The packages that a chapter needs in a language, in the order they are asked for.
std::vector<std::string> ListChapterPackages(const ChapterManifest& chapter, const std::string& language);

/// Obtains a chapter's packages and opens them into the story's proxies and the stage, which must exist already.
class ChapterAssetsLoader final : public Notifier {
public:
    ChapterAssetsLoader(Facade& facade, ChapterManifest chapter, std::string language)
        : Notifier(facade), chapter_(std::move(chapter)), language_(std::move(language)) {}

    Task<> Load();

private:
    Task<> Download();
    Task<> LoadBackgrounds();
    Task<> LoadMusic();
    Task<> LoadScript();
    Task<> LoadCloset();
    Task<> LoadItems();
    Task<> LoadAudioCalls();

    /// The first asset of each id's package, decoded side by side.
    template <class Asset>
    Task<std::vector<std::shared_ptr<Asset>>> LoadEach(std::vector<std::string> ids,
                                                       std::string (*packageName)(const ChapterManifest&,
                                                                                  const std::string&));
    /// Notes the package as the chapter's, to be unloaded with it.
    AssetBundle& Take(const std::string& packageName);

    const ChapterManifest chapter_;
    const std::string language_;
};

}  // namespace moonvale
