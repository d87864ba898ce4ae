/*
 * Holds one language's texts and converts them to and from JSON, where they are stored as two
 * parallel lists: the key at one index belongs to the value at the same index.
 */
#include "lobby/localization/LocalizationLanguageAsset.h"

#include <fmt/format.h>

#include <map>

#include "frame/common/StringExtensions.h"
#include "frame/common/Tolva.h"

namespace moonvale {
namespace {

struct StoredTexts {
    std::int64_t generationDate = 0;
    std::vector<std::string> keys;
    std::vector<std::string> values;
};
MOONVALE_RECORD(StoredTexts, generationDate, (keys, JsonKey("_localizationKeys")),
                (values, JsonKey("_localizationValues")))

}  // namespace

LocalizationLanguageAsset LocalizationLanguageAsset::FromJson(const Json& json) {
    auto stored = moonvale::FromJson<StoredTexts>(json);
    LocalizationLanguageAsset asset;
    asset.generationDate = stored.generationDate;
    // Lists of different length cannot be paired, so the asset then has its date but no texts. If
    // a key occurs twice, the later value wins.
    if (stored.keys.size() == stored.values.size())
        for (std::size_t index = 0; index < stored.keys.size(); ++index)
            asset.texts_[std::move(stored.keys[index])] = std::move(stored.values[index]);
    return asset;
}

Json LocalizationLanguageAsset::ToJson() const {
    StoredTexts stored{generationDate};
    // Copied into a sorted map, so that the lists come out in key order however NameMap iterates.
    for (const auto& [key, value] : std::map(texts_.begin(), texts_.end())) {
        stored.keys.push_back(key);
        stored.values.push_back(value);
    }
    return moonvale::ToJson(stored);
}

std::string LocalizationLanguageAsset::TryGetByKey(std::string_view key) const {
    const auto found = texts_.find(key);
    return found == texts_.end() ? "" : found->second;
}

std::string LocalizationLanguageAsset::GetByKey(std::string_view key, bool ignoreWarning) const {
    auto text = TryGetByKey(key);
    if (text.empty() && !ignoreWarning)
        Tolva::LogWarning(fmt::format("No localization key {} found", key));
    return text;
}

// A repeated key is reported and then overwritten, unless the new value is empty. "\r\n" is
// replaced before "\n", so "a\r\nb" becomes "a b" with no stray "\r" left.
void LocalizationLanguageAsset::Add(const std::string& key, std::string_view value) {
    if (texts_.contains(key))
        Tolva::LogWarning(fmt::format("Localization already contains key '{}' with value '{}'", key, texts_[key]));
    if (!key.empty() && !value.empty())
        texts_[key] = ReplaceAll(ReplaceAll(std::string(value), "\r\n", " "), "\n", " ");
}

}  // namespace moonvale
