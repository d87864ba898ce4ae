#pragma once

#include <algorithm>
#include <array>
#include <optional>
#include <ranges>
#include <string>
#include <string_view>

#include "frame/common/StringExtensions.h"
#include "frame/common/Tolva.h"
#include "platform/device/Random.h"

namespace moonvale {

bool Contains(const std::ranges::range auto& list, const auto& element) {
    return std::find(std::ranges::begin(list), std::ranges::end(list), element) != std::ranges::end(list);
}

bool ContainsIgnoreCase(const std::ranges::range auto& list, std::string_view element) {
    return std::ranges::any_of(list, [&](std::string_view entry) { return EqualsIgnoreCase(entry, element); });
}

/// A fixed table of texts, such as language codes, is looked up without regard to case.
template <class Text, std::size_t Size, class Element>
    requires std::convertible_to<const Text&, std::string_view> && std::convertible_to<const Element&, std::string_view>
bool Contains(const std::array<Text, Size>& list, const Element& element) {
    return ContainsIgnoreCase(list, element);
}

/// Whether the element was added.
bool AddIfNotPresent(auto& list, const auto& element) {
    if (Contains(list, element))
        return false;
    list.emplace_back(element);
    return true;
}

/// Points to the first element that matches; null when none does.
auto* FirstOrDefault(auto& list, const auto& predicate) {
    const auto found = std::ranges::find_if(list, predicate);
    return found == std::ranges::end(list) ? nullptr : &*found;
}

/// The element whose `name` field matches without regard to case, or null.
auto* GetWithName(auto& list, std::string_view name) {
    return FirstOrDefault(list, [&](const auto& entry) { return EqualsIgnoreCase(entry.name, name); });
}

/// The element whose `name` field matches exactly, or null.
auto* GetByName(auto& list, std::string_view name) {
    return FirstOrDefault(list, [&](const auto& entry) { return entry.name == name; });
}

auto* GetWithNameContaining(auto& list, std::string_view name) {
    return FirstOrDefault(list, [&](const auto& entry) { return entry.name.find(name) != std::string::npos; });
}

/// The element whose `id` field matches without regard to case, or null. A miss is logged when `kind` says what was
/// looked for: "Phenotype", "Haircut" or "Outfit".
auto* GetWithId(auto& list, std::string_view id, std::string_view kind = {}) {
    auto* found = FirstOrDefault(list, [&](const auto& entry) { return EqualsIgnoreCase(entry.id, id); });
    if (!found && !kind.empty())
        Tolva::LogError(std::string(kind) + " with id of " + std::string(id) + " not found");
    return found;
}

/// The outfit mapping with this id, or null and an error.
auto* GetForId(auto& mappings, std::string_view id) {
    auto* found = GetWithId(mappings, id);
    if (!found)
        Tolva::LogError("Outfit mapping with id " + std::string(id) + " not found");
    return found;
}

/// Looks in a map whose keys are in lower case; a miss is logged.
auto* GetWithCaseInsensitiveNameOrNull(auto& map, std::string_view name) {
    const auto found = map.find(ToLower(name));
    if (found == map.end())
        Tolva::LogError("No object with name found: " + ToLower(name));
    return found == map.end() ? nullptr : &found->second;
}

template <std::ranges::random_access_range List>
std::optional<std::ranges::range_value_t<List>> GetRandom(const List& list) {
    if (std::ranges::empty(list))
        return std::nullopt;
    return list[Random::Range(0, static_cast<int>(std::ranges::size(list)))];
}

/// The entries of `compared` that `origin` lacks or holds differently.
template <class Map>
Map CompareWith(const Map& origin, const Map& compared) {
    Map changes;
    for (const auto& [key, value] : compared)
        if (const auto found = origin.find(key); found == origin.end() || found->second != value)
            changes[key] = value;
    return changes;
}

/// `origin` with every entry of `another` set.
template <class Map>
Map MergeWith(Map origin, const Map& another) {
    for (const auto& [key, value] : another)
        origin[key] = value;
    return origin;
}

}  // namespace moonvale
