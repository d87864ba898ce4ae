#include "support/Folders.h"

#include <cerrno>
#include <cstdlib>
#include <system_error>

namespace moonvale::test {

std::filesystem::path SourceFolder() { return MOONVALE_SOURCE_DIR; }

std::filesystem::path BuildFolder() { return MOONVALE_BUILD_DIR; }

TemporaryFolder::TemporaryFolder() {
    std::string name = std::filesystem::temp_directory_path() / "moonvale-test-XXXXXX";
    if (!mkdtemp(name.data()))
        throw std::system_error(errno, std::generic_category(), name);
    path_ = name;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace moonvale::test
