#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>

// JSON in time linear in its size. An ordered object looks each key up from its start, so that reading or merging
// objects of n keys the library's way costs n * n, and a client could send such an object.
namespace moonvale::server {

/// How much a text that a client sends may build: the depth of nested lists and objects, and the values in all, each
/// list, object and key counting as one. Reading stops where either is passed, before anything more is built.
struct JsonLimits {
    std::size_t depth = 512;
    std::size_t values = SIZE_MAX;
};

enum class JsonFault { None, Malformed, TooDeep, TooMany };

/// None when `text` is not JSON or passes the limits; `fault` then tells which. A key that an object repeats keeps
/// its first place and its last value.
std::optional<nlohmann::ordered_json> ParseJson(std::string_view text, const JsonLimits& limits = {},
                                                JsonFault* fault = nullptr);

/// Sets each key of the object `changes` in the object `into`, keeping the places of the keys it already has.
void Merge(nlohmann::ordered_json& into, const nlohmann::ordered_json& changes);

}  // namespace moonvale::server
