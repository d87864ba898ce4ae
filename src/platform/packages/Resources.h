#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace moonvale {

/// The read-only files that come with the game: the output of moonvale-pack.
class Resources {
public:
    /// An empty path stands for the default: the folder "content" beside the program's own folder.
    static void SetLibraryPath(const std::filesystem::path& folder);
    static std::filesystem::path libraryPath();

    /// A built-in text such as "LanguageBundles/en"; none when there is no such resource.
    static std::optional<std::string> LoadText(std::string_view name);
};

}  // namespace moonvale
