#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "ink/Program.h"

/// Checked reading of the JSON that compiled stories and saved states share. Every mismatch is an `Error`.
namespace moonvale::ink::json {

/// Ordered, because the order of list items shows in a story's output.
using Node = nlohmann::ordered_json;

Node Parse(std::string_view text);

const Node::object_t& Object(const Node& node);
const Node::array_t& Array(const Node& node);
const std::string& Text(const Node& node);
std::int32_t Integer(const Node& node);
bool Flag(const Node& node);

/// Null when the object has no such member.
const Node* Find(const Node& object, const char* key);
const Node& Member(const Node& object, const char* key);

/// A number, boolean, text, list, tag or void; none for any other node.
std::optional<Value> ReadPlainValue(const Node& node, const Program& program);

[[noreturn]] void Unexpected(const Node& node, std::string_view expected);

}  // namespace moonvale::ink::json
