#pragma once

#include <filesystem>

namespace moonvale::test {

/// The root of the checkout.
std::filesystem::path SourceFolder();

/// The build folder of the running preset; its programs are in bin/.
std::filesystem::path BuildFolder();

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
