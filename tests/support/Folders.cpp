/*
 * Gives tests their paths: two fixed at build time by macros, a per-process file name, and a
 * unique folder that goes with its object.
 */
#include "support/Folders.h"

#include <unistd.h>
#include <cerrno>
#include <cstdlib>
#include <string>
#include <system_error>

namespace moonvale::test {

std::filesystem::path SourceFolder() { return MOONVALE_SOURCE_DIR; }

std::filesystem::path BuildFolder() { return MOONVALE_BUILD_DIR; }

std::filesystem::path ScratchFile(std::string_view name) {
    return std::filesystem::temp_directory_path() / (std::to_string(getpid()) + '-' + std::string(name));
}

TemporaryFolder::TemporaryFolder() {
    // `mkdtemp` overwrites the six X's in place, so `name` holds the real path afterwards.
    std::string name = std::filesystem::temp_directory_path() / "moonvale-test-XXXXXX";
    if (!mkdtemp(name.data()))
        throw std::system_error(errno, std::generic_category(), name);
    path_ = name;
}

TemporaryFolder::~TemporaryFolder() {
    // With an error code, a failed removal throws no `filesystem_error`, which would end the
    // process from a destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace moonvale::test
