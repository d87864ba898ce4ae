#include <fstream>
#include <regex>
#include <sstream>

#include <gmock/gmock.h>

#include "support/Folders.h"

namespace moonvale::test {
namespace {

/// The declarations of notification names in one source text, comments left out: name -> where.
void CollectTopics(const std::filesystem::path& file, std::multimap<std::string, std::string>& found) {
    static const std::regex comment(R"(//[^\n]*)");
    static const std::regex declaration(R"re(Topic<((?:[^<>{};]|<[^<>]*>)*)>\s+(\w+)\s*\{\s*"([^"]+)"\s*\})re");
    std::ostringstream read;
    read << std::ifstream(file).rdbuf();
    const std::string text = std::regex_replace(read.str(), comment, "");
    for (std::sregex_iterator match(text.begin(), text.end(), declaration), end; match != end; ++match)
        found.emplace((*match)[3], relative(file, SourceFolder()).string() + " as Topic<" + (*match)[1].str() + ">");
}

// The hub is keyed by name: a second declaration of a name, with another body, would compile and fail at delivery.
TEST(TopicDeclarations, EachNotificationNameIsDeclaredOnce) {
    std::multimap<std::string, std::string> found;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(SourceFolder() / "src"))
        if (entry.path().extension() == ".h" || entry.path().extension() == ".cpp")
            CollectTopics(entry.path(), found);
    ASSERT_GT(found.size(), 100u) << "the declarations are no longer recognised";
    for (auto name = found.begin(); name != found.end(); name = found.upper_bound(name->first))
        if (found.count(name->first) > 1) {
            std::string places;
            for (auto [at, end] = found.equal_range(name->first); at != end; ++at)
                places += "\n  " + at->second;
            ADD_FAILURE() << '"' << name->first << "\" is declared more than once:" << places;
        }
}

}  // namespace
}  // namespace moonvale::test
