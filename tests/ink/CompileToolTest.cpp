#include <cstdlib>
#include <fstream>
#include <sstream>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "support/Folders.h"

namespace moonvale::test {
namespace {

using testing::HasSubstr;

// An author whose compiler cannot be installed must learn why from the tool itself.
TEST(CompileTool, AFailedInstallSaysWhatNpmSaid) {
    const TemporaryFolder home;
    const auto tool = home / "tools/ink/compile";
    std::filesystem::create_directories(tool.parent_path());
    std::filesystem::copy_file(SourceFolder() / "tools/ink/compile", tool);
    std::filesystem::create_directories(home / "bin");
    // Like npm, it says nothing when told to be silent.
    std::ofstream(home / "bin/npm") << "#!/bin/sh\ncase \" $* \" in *' --silent '*) ;; *) echo 'npm ERR! code E404 "
                                       "inkjs was not found' >&2 ;; esac\nexit 1\n";
    std::filesystem::permissions(home / "bin/npm", std::filesystem::perms::owner_all);

    const int status = std::system(fmt::format("PATH='{}':\"$PATH\" sh '{}' --check >'{}' 2>&1",
                                               (home / "bin").string(), tool.string(), (home / "said").string())
                                       .c_str());
    std::ostringstream said;
    said << std::ifstream(home / "said").rdbuf();
    EXPECT_NE(status, 0);
    EXPECT_THAT(said.str(), HasSubstr("npm ERR! code E404 inkjs was not found"));
    EXPECT_THAT(said.str(), HasSubstr("npm ci failed"));
}

}  // namespace
}  // namespace moonvale::test
