/*
 * Works out which packages a chapter needs, has them brought up to date and turns their contents
 * into objects the story can use. Load runs the steps one after another, with Download first
 * because the later ones open packages through Take. Take records every package it opens in the
 * shared LoadedStoryBundlesProxy and throws when one is not there. The results go into proxies
 * registered on the facade or straight into the stage, music and call mediators, so
 * LoadedStoryBundlesProxy and those mediators must be registered before Load starts.
 */
#include "backend/content/ChapterAssetsLoader.h"

#include "backend/content/LoadedContentProxies.h"
#include "backend/content/LoadingProgressTrackerProxy.h"
#include "backend/content/PackageNames.h"
#include "backend/content/RuntimeAssetManagementHelperProxy.h"
#include "frame/common/Tolva.h"
#include "meta/cards/CardProxies.h"
#include "platform/device/Random.h"
#include "story/audio/AudioMediators.h"
#include "story/closet/ClosetManifestProxies.h"
#include "story/closet/PlayerAssetProxies.h"
#include "story/economy/PremiumContentSaveDataProxy.h"
#include "story/engine/DisplayNamesMappingProxy.h"
#include "story/engine/InkStoryProxy.h"
#include "story/stage/Backgrounds.h"
#include "story/stage/UIStoryMediator.h"

namespace moonvale {

// Names are not deduplicated, so an id listed twice is asked for twice. A chapter with two
// backgrounds, one music track and nothing else gives 3 names plus the 4 fixed ones at the end, 7
// in all.
std::vector<std::string> ListChapterPackages(const ChapterManifest& chapter, const std::string& language) {
    std::vector<std::string> names;
    const auto add = [&](const std::vector<std::string>& ids, auto packageName) {
        for (const std::string& id : ids)
            names.push_back(packageName(chapter, id));
    };
    add(chapter.showItems, PackageNames::ShowItem<ChapterManifest>);
    for (const AudioCall& call : chapter.audioCalls) {
        // LoadAudioCalls applies the same test. The two must agree, or it would ask Take for a
        // package that was not requested here.
        if (call.ExistsIn(language))
            names.push_back(PackageNames::Call(chapter, language, call));
    }
    for (const std::string& card : chapter.cards)
        names.push_back(PackageNames::Card(chapter.bookId, chapter.bookInSeries, card));
    add(chapter.backgrounds, PackageNames::Background<ChapterManifest>);
    add(chapter.characterStoryIdNames, PackageNames::Character<ChapterManifest>);
    add(chapter.musicTracks, PackageNames::Music<ChapterManifest>);
    add(chapter.phenotypes, PackageNames::Phenotype<ChapterManifest>);
    add(chapter.haircuts, PackageNames::Haircut<ChapterManifest>);
    add(chapter.outfits, PackageNames::Outfit<ChapterManifest>);
    // These four are added whatever the manifest lists, so the result is never empty.
    names.insert(names.end(), {PackageNames::Story(chapter, language), PackageNames::Names(chapter, language),
                               PackageNames::HaircutsManifest(chapter), PackageNames::OutfitsManifest(chapter)});
    return names;
}

// An exception from any step skips the steps after it and reaches the caller; what was registered
// until then stays registered.
Task<> ChapterAssetsLoader::Load() {
    CardsMappingProxy::RegisterIfMissing(facade)->AddCardsOf(chapter_);
    co_await Download();
    co_await LoadBackgrounds();
    auto characters = co_await LoadEach<NpcAsset>(chapter_.characterStoryIdNames, PackageNames::Character);
    GetUIStoryMediator(facade)->uiStory->characters = std::move(characters);
    co_await LoadMusic();
    GetLoadedCardsProxy(facade)->ClearCache();
    co_await GetLoadedCardsProxy(facade)->EnsureCardsLoaded(chapter_.cards);
    co_await LoadScript();
    co_await LoadCloset();
    co_await LoadItems();
    co_await LoadAudioCalls();
    GetPremiumContentSaveDataProxy(facade)->InitializeForCurrentChapter();
}

// The tracker and the request get the same list, so progress is measured over exactly the packages
// asked for.
Task<> ChapterAssetsLoader::Download() {
    const std::vector<std::string> packages = ListChapterPackages(chapter_, language_);
    const auto tracker = GetLoadingProgressTrackerProxy(facade);
    tracker->Reset();
    tracker->StartLoadingTracking(1, packages);
    co_await GetRuntimeAssetManagementHelperProxy(facade)->EnsureLatestVersions(
        packages, [](const std::string&) { return NextFrame(); });
}

// Every set is requested before the first is awaited. A package that is not there throws in Take,
// while a package that yields no set is only logged and the chapter goes on without it.
Task<> ChapterAssetsLoader::LoadBackgrounds() {
    std::vector<Task<std::shared_ptr<BackgroundSet>>> loading;
    for (const std::string& name : chapter_.backgrounds)
        loading.push_back(Take(PackageNames::Background(chapter_, name)).LoadAssetAsync<BackgroundSet>());
    for (size_t i = 0; i < loading.size(); ++i) {
        if (const auto set = co_await loading[i]) {
            // The index is the place in the manifest, not a count of successes: if the second of
            // three sets fails, the others still get 0 and 2.
            GetBackgroundsMediator(facade)->view->AddBackgroundViewsFromSet(*set, static_cast<int>(i));
            // Waiting a frame after each set spreads the building of views over several frames.
            co_await NextFrame();
        } else {
            Tolva::LogError("Loading background asset from bundle failed: " + chapter_.backgrounds[i]);
        }
    }
}

Task<> ChapterAssetsLoader::LoadMusic() {
    const auto player = GetMusicPlayerMediator(facade)->player;
    player->Clear();
    std::vector<Task<AudioClipPtr>> loading;
    for (const std::string& track : chapter_.musicTracks)
        loading.push_back(Take(PackageNames::Music(chapter_, track)).LoadAudioClipAsync());
    // Clips are awaited in manifest order, so the player receives them in that order whichever is
    // ready first.
    for (const auto& clip : loading)
        player->AddAudioClip(co_await clip);
}

Task<> ChapterAssetsLoader::LoadScript() {
    // The captures are evaluated here, before the work is handed over, so opening the package and
    // drawing the seed stay on the calling thread. Only the building of the ink story runs in the
    // background. The seed is drawn anew for each load.
    const auto read = [script = Take(PackageNames::Story(chapter_, language_)).LoadFirstText(),
                       seed = Random::Range(0, std::numeric_limits<int>::max())] { return ink::Story(script, seed); };
    facade.Register<InkStoryProxy>(co_await RunInBackground(read));
    facade.Register<DisplayNamesMappingProxy>(
        ChapterDisplayNames::Parse(Take(PackageNames::Names(chapter_, language_)).LoadFirstText()));
}

// These proxies are registered even when the chapter lists no phenotypes, haircuts or outfits;
// they then hold empty lists. Both clothing manifests are required, and a missing package throws.
Task<> ChapterAssetsLoader::LoadCloset() {
    facade.Register<LoadedPlayerPhenotypesProxy>(
        co_await LoadEach<FullPlayerAsset>(chapter_.phenotypes, PackageNames::Phenotype));
    facade.Register<CurrentChapterHaircutsManifestProxy>(
        FromJsonText<PlayerHaircutsManifest>(Take(PackageNames::HaircutsManifest(chapter_)).LoadFirstText()));
    facade.Register<LoadedPlayerHaircutsProxy>(
        co_await LoadEach<PlayerHaircutAsset>(chapter_.haircuts, PackageNames::Haircut));
    facade.Register<CurrentChapterOutfitsManifestProxy>(
        FromJsonText<PlayerOutfitsManifest>(Take(PackageNames::OutfitsManifest(chapter_)).LoadFirstText()));
    facade.Register<LoadedPlayerOutfitsProxy>(
        co_await LoadEach<PlayerOutfitAsset>(chapter_.outfits, PackageNames::Outfit));
}

Task<> ChapterAssetsLoader::LoadItems() {
    // Unlike the closet proxies, this one is registered only when there are items, so its readers
    // must allow for its absence.
    if (!chapter_.showItems.empty())
        facade.Register<LoadedChapterItemsProxy>(
            co_await LoadEach<ShowItemAsset>(chapter_.showItems, PackageNames::ShowItem));
}

Task<> ChapterAssetsLoader::LoadAudioCalls() {
    GetAudioCallsPlayerMediator(facade)->player->Clear();
    std::shared_ptr<LoadedAudioCallsProxy> calls;
    for (const AudioCall& call : chapter_.audioCalls) {
        if (!call.ExistsIn(language_))
            continue;
        // Registered at the first call that exists in the language. A chapter without such calls
        // registers nothing.
        if (!calls)
            calls = facade.Register<LoadedAudioCallsProxy>();
        // The reference stays valid across the await below because Take keeps the package in the
        // loaded list.
        const AssetBundle& package = Take(PackageNames::Call(chapter_, language_, call));
        calls->AddAudioClipName(co_await package.LoadAudioClipAsync(), call.bundle);
        // Captions are optional. They are stored under the same bundle name as the clip, which
        // ties the two together.
        if (const auto captions = package.LoadTextOrNull("captions"))
            calls->AddCaptions(FromJsonText<CallCaptions>(*captions), call.bundle);
    }
}

// Results keep the order of the ids, so the asset at an index belongs to the id at that index. One
// missing asset throws and fails the whole group. The ids are taken by value because the coroutine
// still reads them after it has been suspended.
template <class Asset>
Task<std::vector<std::shared_ptr<Asset>>> ChapterAssetsLoader::LoadEach(
    std::vector<std::string> ids, std::string (*packageName)(const ChapterManifest&, const std::string&)) {
    std::vector<Task<std::shared_ptr<Asset>>> loading;
    for (const std::string& id : ids)
        loading.push_back(Take(packageName(chapter_, id)).template LoadAssetAsync<Asset>());

    std::vector<std::shared_ptr<Asset>> assets;
    for (size_t i = 0; i < ids.size(); ++i) {
        auto asset = co_await loading[i];
        if (!asset)
            throw MissingObject(std::string(Asset::AssetType) + " in " + packageName(chapter_, ids[i]));
        // Asset types that have an id member get the manifest's id in place of whatever the
        // package held; other types skip this at compile time.
        if constexpr (requires { asset->id; })
            asset->id = ids[i];
        assets.push_back(std::move(asset));
    }
    co_return assets;
}

// Downloads nothing: the package must already be open in the helper. Each call adds an entry to
// the list, even for a package taken before. The returned reference is to the package itself and
// not to the list entry, so later additions do not invalidate it.
AssetBundle& ChapterAssetsLoader::Take(const std::string& packageName) {
    const AssetBundlePtr bundle = GetRuntimeAssetManagementHelperProxy(facade)->GetAssetBundleOrNull(packageName);
    if (!bundle)
        throw MissingObject(packageName);
    return *GetLoadedStoryBundlesProxy(facade)->loadedBundles().emplace_back(bundle);
}

}  // namespace moonvale
