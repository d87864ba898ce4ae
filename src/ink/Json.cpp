/*
 * Parses JSON text and reads checked values from it. `Parse` tests the nesting before it builds
 * the tree; the typed readers then either return what they were asked for or throw `Error` through
 * `Unexpected`. `ReadPlainValue` turns a node into a story value with their help, looking up lists
 * and their items in the program. References and pointers handed out point into the tree, so it
 * must outlive them.
 */
#include "ink/Json.h"

#include <algorithm>
#include <limits>

#include "ink/Error.h"

namespace moonvale::ink::json {
namespace {

/// Reading and copying a document recurse, so its depth is checked on the bare text.
void CheckNesting(std::string_view text) {
    // Level 400 is still accepted and level 401 throws. Malformed text may take the depth below
    // zero, which is left for the parser to refuse.
    constexpr int MaxDepth = 400;
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char letter = text[i];
        if (letter == '"')
            inString = !inString;
        else if (inString)
            i += letter == '\\';
        else if (letter == ']' || letter == '}')
            --depth;
        else if ((letter == '[' || letter == '{') && ++depth > MaxDepth)
            throw Error("it is nested too deeply");
    }
}

bool IsInteger(const Node& node) {
    using Range = std::numeric_limits<std::int32_t>;
    // Compared as `double`, which holds every 32-bit integer exactly and does not wrap a larger
    // one into range. A number written as 3.0 is not an integer here.
    return node.is_number_integer() && node.get<double>() >= Range::min() && node.get<double>() <= Range::max();
}

List ReadList(const Node& node, const Program& program) {
    List::Origins origins;
    // "origins" may be absent, but a name in it that the program does not know is an error.
    if (const Node* names = Find(node, "origins")) {
        for (const Node& name : Array(*names)) {
            origins.push_back(program.FindList(Text(name)));
            if (!origins.back())
                throw Error("the story has no list '" + Text(name) + "'");
        }
    }
    List list = List::EmptyOf(std::move(origins));
    // Just the names are used; the items themselves come from the program.
    for (const auto& [name, value] : Object(Member(node, "list"))) {
        const ListItem* item = program.FindListItem(name);
        if (!item)
            throw Error("the story has no list item '" + name + "'");
        list.Add(item);
    }
    return list;
}

}  // namespace

Node Parse(std::string_view text) {
    // Must come first, because the parsed tree is handled recursively and deep nesting could
    // exhaust the call stack.
    CheckNesting(text);
    try {
        return Node::parse(text);
    } catch (const Node::exception& failure) {
        // Turns the library's exception into `Error`, so callers need to catch one type.
        throw Error(std::string("it is not JSON: ") + failure.what());
    }
}

const Node::object_t& Object(const Node& node) {
    if (!node.is_object())
        Unexpected(node, "an object");
    return node.get_ref<const Node::object_t&>();
}

const Node::array_t& Array(const Node& node) {
    if (!node.is_array())
        Unexpected(node, "an array");
    return node.get_ref<const Node::array_t&>();
}

const std::string& Text(const Node& node) {
    if (!node.is_string())
        Unexpected(node, "a string");
    return node.get_ref<const std::string&>();
}

std::int32_t Integer(const Node& node) {
    if (!IsInteger(node))
        Unexpected(node, "a 32-bit integer");
    return node.get<std::int32_t>();
}

bool Flag(const Node& node) {
    if (!node.is_boolean())
        Unexpected(node, "true or false");
    return node.get<bool>();
}

// Null when the key is absent, but a node that is not an object throws. `Member` is for keys that
// must be there.
const Node* Find(const Node& object, const char* key) {
    const Node::object_t& members = Object(object);
    const auto found = std::ranges::find_if(members, [key](const auto& member) { return member.first == key; });
    return found == members.end() ? nullptr : &found->second;
}

const Node& Member(const Node& object, const char* key) {
    const Node* member = Find(object, key);
    if (!member)
        throw Error(std::string("\"") + key + "\" is missing");
    return *member;
}

std::optional<Value> ReadPlainValue(const Node& node, const Program& program) {
    if (node.is_boolean())
        return node.get<bool>();
    // Tested before the general number: 5 becomes an integer, while 5.0 and 3000000000 become
    // floats.
    if (IsInteger(node))
        return node.get<std::int32_t>();
    if (node.is_number()) {
        constexpr double Largest = std::numeric_limits<float>::max();
        // Converting a `double` outside the range of `float` is undefined, so 1e300 becomes the
        // largest float.
        return static_cast<float>(std::clamp(node.get<double>(), -Largest, Largest));
    }
    if (node.is_string()) {
        const std::string& text = Text(node);
        // The caret marks text and is removed: "^Hello" gives "Hello". A lone line break needs no
        // caret.
        if (text.starts_with('^'))
            return MakeText(text.substr(1));
        if (text == "\n")
            return MakeText(text);
        if (text == "void")
            return Void{};
    } else if (node.is_object()) {
        if (Find(node, "list"))
            return MakeList(ReadList(node, program));
        if (const Node* tag = Find(node, "#"))
            return Tag{MakeText(Text(*tag))};
    }
    // Any other string, object, array or null is not a plain value; the caller decides what it
    // means.
    return std::nullopt;
}

void Unexpected(const Node& node, std::string_view expected) {
    constexpr std::size_t Shown = 60;
    // The dump is escaped to ASCII, so cutting it at 60 bytes cannot split a character.
    throw Error("expected " + std::string(expected) + " but found " + node.dump(-1, ' ', true).substr(0, Shown));
}

}  // namespace moonvale::ink::json
