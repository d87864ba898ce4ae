#pragma once

#include <filesystem>
#include <string_view>

namespace moonvale::test {

/// The root of the checkout.
std::filesystem::path SourceFolder();

/// The build folder of the running preset; its programs are in bin/.
std::filesystem::path BuildFolder();

/// A file of this process's own in the system's temporary folder, for a test's passing use: tests of one program run
/// side by side, and a file of a fixed name would be another test's too.
std::filesystem::path ScratchFile(std::string_view name);

/// A fresh folder that is deleted with this object.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::filesystem::path& name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

}  // namespace moonvale::test
