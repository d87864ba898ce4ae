/*
 * Compares the text keys that the source names with the keys in the shipped text files. One helper
 * searches the source tree for quoted keys, the other collects the keys of each language folder,
 * and the test asks that no language lacks one of them. Because both sides are read from the
 * source folder, a new key or language is covered without a change here.
 */
#include <gmock/gmock.h>

#include <map>
#include <set>

#include "platform/device/Files.h"
#include "platform/json/Json.h"
#include "support/Folders.h"

namespace moonvale::test {
namespace {

namespace fs = std::filesystem;

/// The keys that the code and the templates name in full, such as "#notification_wait". Colours also begin with "#",
/// but no colour has an underscore, while every key does.
std::set<std::string> UsedKeys() {
    std::set<std::string> keys;
    for (const auto& entry : fs::recursive_directory_iterator(SourceFolder() / "src")) {
        if (const auto ending = entry.path().extension(); ending != ".cpp" && ending != ".h" && ending != ".qml")
            continue;
        const std::string source = ReadFile(entry.path());
        // Each search starts one past the last hit, so a literal that is no key does not end the
        // scan.
        for (auto start = source.find("\"#"); start != std::string::npos; start = source.find("\"#", start + 1)) {
            const auto end = source.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789_", start + 2);
            // For "#no_ads" in quotes, start is the opening quote and end the closing one, 8
            // further on, so 7 characters are taken, with the "#" but without quotes. If nothing
            // ends the key, end is npos and the next condition drops it.
            const auto key = source.substr(start + 1, end - start - 1);
            // The key has to fill the whole literal. One that ends in an underscore is only the
            // beginning of a key that is completed at run time, so it cannot be looked up.
            if (end != std::string::npos && source[end] == '"' && key.find('_') != std::string::npos &&
                !key.ends_with('_') && std::isalpha(static_cast<unsigned char>(key[1])))
                keys.insert(key);
        }
    }
    return keys;
}

/// Every shipped language with the keys of its texts.
std::map<std::string, std::set<std::string>> ShippedKeys() {
    std::map<std::string, std::set<std::string>> languages;
    // A language's files are merged into one set, so it does not matter which file holds a text.
    for (const auto& folder : fs::directory_iterator(SourceFolder() / "content/texts"))
        for (const auto& file : fs::directory_iterator(folder)) {
            const Json texts = ParseJson(ReadFile(file.path()));
            for (const auto& [key, text] : texts.items())
                languages[folder.path().filename()].insert(key);
        }
    return languages;
}

TEST(TextTables, EveryShippedLanguageHasEveryKey) {
    const auto used = UsedKeys();
    const auto languages = ShippedKeys();
    // Without this, a search that finds nothing would let the loops below pass without checking
    // anything.
    ASSERT_GT(used.size(), 100u) << "the search for keys in the source finds too few";
    ASSERT_THAT(languages, testing::Contains(testing::Key("ar")));
    const auto& english = languages.at("en");
    for (const auto& [language, keys] : languages) {
        for (const auto& key : used)
            EXPECT_TRUE(keys.contains(key)) << key << " is used but has no text in " << language;
        // This also covers keys that are put together at run time, which the search in the source
        // cannot see.
        for (const auto& key : english)
            EXPECT_TRUE(keys.contains(key)) << key << " has a text in English but not in " << language;
    }
}

}  // namespace
}  // namespace moonvale::test
