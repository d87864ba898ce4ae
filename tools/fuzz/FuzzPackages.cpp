// Reads each input as the game reads what the content servers and the game's own folder hand it: as a package with
// the manifests inside it, as the list of shipped packages, as a build manifest and as the package service's listing.
// Each may be refused with its own error, and nothing else may happen.
//
//   cmake --preset fuzz && cmake --build --preset fuzz --target fuzz-packages
//   mkdir -p corpus && build/fuzz/bin/fuzz-packages corpus tests/fuzz/packages
#include <cstdint>
#include <string_view>

#include "backend/content/BundleApiLocalServerHelper.h"
#include "backend/content/Manifests.h"
#include "backend/content/PackageListing.h"
#include "platform/packages/PackageArchive.h"

namespace {

using namespace moonvale;

/// Reads `text` as each of the records that a package's first text may be.
template <class... Records>
void ReadAsEach(std::string_view text) {
    (
        [&] {
            try {
                FromJsonText<Records>(text);
            } catch (const JsonError&) {
                // The text is not such a record.
            }
        }(),
        ...);
}

void ReadText(std::string_view text) {
    ReadAsEach<BookListManifest, ChapterManifest, ChapterDisplayNames, AllPresentedBooksManifest,
               CriticallyMinimumClientVersion, PlayerOutfitsManifest, PlayerHaircutsManifest,
               KelDtoServer2ClientBundles>(text);
    try {
        BundleApiLocalServerHelper::ParseHashMap(text);
        BundleApiLocalServerHelper::GetStreamingBundleHash(std::string(text));
    } catch (const std::runtime_error&) {
        // A manifest without its hash.
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    ReadText(bytes);
    try {
        for (const PackedAsset& asset : PackageArchive::Read(bytes))
            if (asset.type == PackedAsset::Text)
                ReadText(asset.data);
    } catch (const DamagedPackage&) {
        // Not a package.
    }
    return 0;
}
