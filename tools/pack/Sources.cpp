/*
 * Reads the content folder for the packer: whole files, JSON checked against an example value, and
 * sorted folder listings. ReadObject takes its text from ReadFile and passes the parsed value to
 * CheckShape, while Subfolders and Files hand Entries different tests. Faults found in a file's
 * presence or content are thrown as ContentError.
 */
#include "Sources.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace moonvale::pack {
namespace {

void CheckShape(const Path& file, const std::string& place, const Json& value, const Json& shape) {
    // A shape of 1.0 takes 2 as well as 2.5; a shape of 1 refuses 2.5. Whole numbers skip the
    // type() comparison because the parser stores 5 as unsigned, while an int in a shape is
    // signed.
    const bool fits = shape.is_number_float()     ? value.is_number()
                      : shape.is_number_integer() ? value.is_number_integer()
                                                  : value.type() == shape.type();
    if (!fits) {
        const std::string kind = shape.is_number_integer() ? "whole number" : shape.type_name();
        throw ContentError(file, (place.empty() ? "the file" : '"' + place + '"') + " must be a JSON " + kind);
    }
    if (shape.is_array() && !shape.empty())
        for (std::size_t i = 0; i < value.size(); ++i)
            CheckShape(file, place + "[" + std::to_string(i) + "]", value[i], shape[0]);
    // A key missing from the value passes, so callers must cope with its absence; keys that the
    // shape lacks are not looked at.
    if (shape.is_object())
        for (const auto& [key, inner] : shape.items())
            if (value.contains(key))
                CheckShape(file, place.empty() ? key : place + "." + key, value[key], inner);
}

template <class Predicate>
std::vector<Path> Entries(const Path& folder, Predicate isWanted) {
    std::vector<Path> entries;
    if (is_directory(folder))
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            if (!entry.path().filename().string().starts_with('.') && isWanted(entry))
                entries.push_back(entry);
    // Directory iteration has no set order; sorting gives the same list on every run.
    std::ranges::sort(entries);
    return entries;
}

}  // namespace

std::string ReadFile(const Path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream || !is_regular_file(file))
        throw ContentError(file, exists(file) ? "cannot be read" : "is missing");
    std::ostringstream bytes;
    bytes << stream.rdbuf();
    return std::move(bytes).str();
}

Json ReadObject(const Path& file, const Json& shape) {
    try {
        Json object = Json::parse(ReadFile(file));
        CheckShape(file, "", object, shape);
        return object;
    } catch (const Json::exception& failure) {
        const std::string message = failure.what();
        throw ContentError(file, "invalid JSON: " + message.substr(message.find("] ") + 2));
    }
}

std::vector<Path> Subfolders(const Path& folder) {
    return Entries(folder, [](const auto& entry) { return entry.is_directory(); });
}

std::vector<Path> Files(const Path& folder, const std::vector<std::string>& endings) {
    return Entries(folder, [&](const auto& entry) {
        return entry.is_regular_file() && std::ranges::count(endings, entry.path().extension().string()) > 0;
    });
}

}  // namespace moonvale::pack
