/*
 * Tells clients which packages of a library have changed and hands out their bytes. The list call
 * compares each hash a client posts with the one in the package's manifest, and its answer carries
 * the suffix "hash/name", whose two parts are what Download takes. Both read the manifest afresh,
 * so a replaced package shows at the next call, and calls on several threads share just the
 * constant path.
 */
#include "server/ContentService.h"

#include <fstream>
#include <sstream>

#include "platform/packages/PackageName.h"

namespace moonvale::server {
namespace {

/// Far more than any library holds, and what fits in the bound of 'clientBundles'.
constexpr std::size_t MaxPackages = 20'000;

}  // namespace

ContentService::ContentService(const std::filesystem::path& library) : packages_(library / "assetbundles/android") {}

void ContentService::AddCalls(Calls& calls) const {
    calls["/public/getChangedPublishedBundles"] = [this](const Form& form) { return ListChanged(form); };
}

std::string ContentService::Download(const std::string& name, const std::string& hash) const {
    if (!IsPackageName(name) || !IsPackageHash(hash))
        throw Refusal::BadRequest("Not the address of a package");
    std::ifstream file(packages_ / name, std::ios::binary);
    // A hash from an older list no longer equals the manifest's, so it gets a 404 rather than the
    // bytes of another version.
    if (!file || CurrentHash(name) != hash)
        throw Refusal::NotFound("No such version of the package " + name);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

Json ContentService::ListChanged(const Form& form) const {
    // An object of one list of packages, each an object of three texts.
    const Json request = form.Parse("clientBundles", {.depth = 3, .values = 2 + 7 * MaxPackages + 2});
    if (!request.contains("bundles") || !request["bundles"].is_array())
        throw Refusal::BadRequest("'clientBundles' has no list 'bundles'");

    Json list = Json::array();
    for (const Json& wanted : request["bundles"]) {
        const auto text = [&](const char* key) {
            // On an entry that is not an object `contains` gives false, so a bare number in the
            // list is refused like an entry without the key.
            if (!wanted.contains(key) || !wanted[key].is_string())
                throw Refusal::BadRequest(std::string("An entry of 'bundles' has no text '") + key + "'");
            return wanted[key].get<std::string>();
        };
        const std::string name = text("bundleId"), platform = text("platform"), hash = CurrentHash(name);
        // A missing hash is compared as null, which equals no text, so a client that holds nothing
        // of the package gets it listed.
        if (!hash.empty() && wanted.value("hash", Json()) == hash)
            continue;
        // A package the library lacks is listed too, with an empty hash and suffix. One named "ui"
        // with the hash "ab12" gets "ab12/ui".
        list.push_back({{"bundle", {{"platform", platform}, {"bundleId", name}, {"hash", hash}}},
                        {"urlSuffix", hash.empty() ? "" : hash + "/" + name}});
    }
    return {{"bundleList", list}};
}

std::string ContentService::CurrentHash(const std::string& name) const {
    constexpr std::string_view HashLine = "    Hash: ";
    // The name comes from the request and becomes part of a path, so it is checked before the file
    // is opened. Without a manifest the loop below finds no line, and the result is empty as well.
    if (!IsPackageName(name))
        return {};
    std::ifstream manifest(packages_ / (name + ".manifest"));
    for (std::string line; std::getline(manifest, line);)
        if (line.starts_with(HashLine))
            return line.substr(HashLine.size());
    return {};
}

}  // namespace moonvale::server
