/*
 * Serves package queries from the game's own folder instead of a server. Each path is built from a
 * checked package name, and GetStringAsync reads the file on a background thread, giving an empty
 * string when the file is absent. Hashes come either from the shipped list, through ParseHashMap,
 * or from a package's own manifest, through GetStreamingBundleHash. GetBundlesData builds on the
 * manifest hashes to answer which of the wanted packages differ from what the caller has.
 */
#include "backend/content/BundleApiLocalServerHelper.h"

#include <set>

#include "backend/net/WebRequest.h"
#include "frame/common/StringExtensions.h"
#include "frame/common/Tolva.h"
#include "platform/device/Files.h"
#include "platform/packages/PackageName.h"
#include "platform/packages/Resources.h"

namespace moonvale {

std::string AssetBundlesPathProvider::packagedBundlesPath() {
    return Resources::libraryPath().string() + PlatformSpecificAssetBundlesPath;
}

std::string BundleApiLocalServerHelper::GetLocalStreamingBundlePath(const std::string& name) {
    if (!IsPackageName(name))
        throw std::invalid_argument("Not a package name: " + name);
    return AssetBundlesPathProvider::packagedBundlesPath() + "/" + name;
}

std::string BundleApiLocalServerHelper::GetLocalStreamingBundleManifestPath(const std::string& name) {
    return GetLocalStreamingBundlePath(name) + ".manifest";
}

Task<std::string> BundleApiLocalServerHelper::GetStringAsync(std::string path) {
    // The path is moved into the closure, because the read may run after this function has
    // returned.
    return RunInBackground(
        [path = std::move(path)] { return std::filesystem::is_regular_file(path) ? ReadFile(path) : ""; });
}

Task<OrderedMap<std::string>> BundleApiLocalServerHelper::GetEmbeddedBundlesHashMapAsync() {
    // A missing list reads as empty text, which parses to an empty map rather than failing.
    co_return ParseHashMap(co_await GetStringAsync(GetLocalStreamingBundlePath("bundleshashmap")));
}

OrderedMap<std::string> BundleApiLocalServerHelper::ParseHashMap(std::string_view text) {
    OrderedMap<std::string> hashes;
    // Repeated names are only gathered here and erased after the loop. If a name were erased at
    // its second line, a third line would insert it again as if it were new.
    std::set<std::string> repeated;
    for (const std::string& line : Split(text, "\n")) {
        if (line.empty())
            continue;
        const std::vector<std::string> parts = Split(Trim(line), ":");
        // A line must split into exactly a name and a hash. A second colon gives three parts, and
        // the line is skipped with a warning.
        if (parts.size() != 2 || !IsPackageName(parts[0]) || !IsPackageHash(parts[1]))
            Tolva::LogWarning("Incorrect line: " + line);
        else if (!hashes.emplace(parts[0], std::string(parts[1])).second)
            repeated.insert(parts[0]);
    }
    // Which of the hashes is the package's cannot be told, and the package is downloaded when it is needed.
    for (const std::string& name : repeated) {
        Tolva::LogError("The shipped package " + name + " is listed twice, and is not copied");
        hashes.erase(name);
    }
    return hashes;
}

std::string BundleApiLocalServerHelper::GetStreamingBundleHash(const std::string& manifest) {
    const std::vector<std::string> lines = Split(manifest, "\n");
    // The hash stands two lines below the heading, which must match exactly. With the heading at
    // index 5 of 8 lines the distance to the end is 3, so heading[2] is the last line; with 7
    // lines the distance is 2 and this throws. A heading that is not found gives distance 0 and
    // throws too.
    const auto heading = std::ranges::find(lines, "  AssetFileHash:");
    if (lines.end() - heading <= 2)
        throw std::runtime_error("Unknown bundle manifest format: " + manifest);
    return ReplaceAll(heading[2], "    Hash: ", "");
}

// An absent or empty manifest gives an empty hash, while one with text in an unknown layout
// throws.
Task<std::string> BundleApiLocalServerHelper::GetLocalStreamingBundleHashAsync(std::string name) {
    const std::string manifest = co_await GetStringAsync(GetLocalStreamingBundleManifestPath(name));
    co_return manifest.empty() ? "" : GetStreamingBundleHash(manifest);
}

// Each wanted package has one of three outcomes: without a shipped manifest it is listed by name
// alone, with a different hash it is listed with the shipped hash and path, and with an equal hash
// it is left out. The request is taken by value, so the loop's references stay valid while the
// coroutine is suspended.
Task<KelDtoServer2ClientBundles> BundleApiLocalServerHelper::GetBundlesData(KelDtoClientBundlesInfo wanted) {
    KelDtoServer2ClientBundles answer;
    for (const KelDtoClientBundleInfo& bundle : wanted.bundles) {
        const std::string& name = bundle.bundleId;
        // A name that is not a package name throws here and ends the whole request.
        const std::string hash = co_await GetLocalStreamingBundleHashAsync(name);
        if (hash.empty())
            answer.bundleList.push_back({{.bundleId = name}});
        else if (hash != bundle.hash)
            answer.bundleList.push_back({{.bundleId = name, .hash = hash}, GetLocalStreamingBundlePath(name)});
    }
    co_return answer;
}

Task<AssetBundlePtr> BundleApiLocalServerHelper::GetAssetBundleAsync(std::string urlSuffix, CachedAssetBundle version) {
    const WebRequestPtr request = WebRequest::GetAssetBundleFromFile(std::move(urlSuffix), std::move(version));
    co_await request->SendWebRequest();
    co_return request->GetAssetBundle();
}

// The manifest of one package stands for the whole set; a missing or empty one gives false.
Task<bool> BundleApiLocalServerHelper::CheckLocalBundlesExist() {
    co_return !(co_await GetStringAsync(GetLocalStreamingBundleManifestPath(BundleIdToCheckLocalBundlesExistence)))
        .empty();
}

}  // namespace moonvale
