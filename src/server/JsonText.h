#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>

// JSON in time linear in its size. An ordered object looks each key up from its start, so that reading or merging
// objects of n keys the library's way costs n * n, and a client could send such an object.
namespace moonvale::server {

/// None when `text` is not JSON. A key that an object repeats keeps its first place and its last value.
std::optional<nlohmann::ordered_json> ParseJson(std::string_view text);

/// Sets each key of the object `changes` in the object `into`, keeping the places of the keys it already has.
void Merge(nlohmann::ordered_json& into, const nlohmann::ordered_json& changes);

}  // namespace moonvale::server
