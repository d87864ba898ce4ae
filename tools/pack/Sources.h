#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <vector>

namespace moonvale::pack {

using Json = nlohmann::ordered_json;
using Path = std::filesystem::path;

/// What is wrong with one file of the content folder.
class ContentError : public std::runtime_error {
public:
    ContentError(const Path& file, const std::string& fault)
        : std::runtime_error(file.lexically_normal().string() + ": " + fault) {}
};

std::string ReadFile(const Path& file);

/// The JSON object in `file`. Where it has a key of `shape`, the value must be of the same kind; the first element
/// of a list in `shape` stands for all its elements.
Json ReadObject(const Path& file, const Json& shape = Json::object());

/// The entries of a folder by name, hidden ones left out; none when the folder is missing.
std::vector<Path> Subfolders(const Path& folder);
std::vector<Path> Files(const Path& folder, const std::vector<std::string>& endings);

}  // namespace moonvale::pack
