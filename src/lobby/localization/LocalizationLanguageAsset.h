#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "frame/hub/Registries.h"
#include "platform/json/Json.h"

namespace moonvale {

struct AvailableLanguagesManifest {
    std::vector<std::string> languages;
};
BOOST_DESCRIBE_STRUCT(AvailableLanguagesManifest, (), (languages))

struct LocalizationLanguageTips {
    std::vector<std::string> tips;
};
BOOST_DESCRIBE_STRUCT(LocalizationLanguageTips, (), (tips))

struct ExcludedLanguagesVO {
    std::vector<std::string> android;
    std::vector<std::string> ios;
};
BOOST_DESCRIBE_STRUCT(ExcludedLanguagesVO, (), (android, ios))

/// The interface texts of one language, by "#key". A missing text is an empty one.
class LocalizationLanguageAsset {
public:
    static LocalizationLanguageAsset FromJson(const Json& json);
    Json ToJson() const;

    std::string TryGetByKey(std::string_view key) const;
    std::string GetByKey(std::string_view key, bool ignoreWarning = false) const;
    /// For authoring: stores a text on one line.
    void Add(const std::string& key, std::string_view value);

    /// Of two assets, the one with the greater stamp is the newer.
    std::int64_t generationDate = 0;

private:
    NameMap<std::string> texts_;
};

}  // namespace moonvale
