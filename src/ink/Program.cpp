/*
 * Turns dotted paths into positions and back, and looks up names and lists in a loaded story.
 * `Find` walks a path one component at a time: `ContainerAt` gives the container to search and
 * `Follow` takes the step. `PathOf` goes the other way, from a position to text. The lookups
 * change nothing, and what they cannot find comes back empty or null.
 */
#include "ink/Program.h"

#include <algorithm>
#include <charconv>

namespace moonvale::ink {
namespace {

std::optional<std::int32_t> AsIndex(std::string_view component) {
    std::int32_t index = 0;
    const auto [end, failure] = std::from_chars(component.data(), component.data() + component.size(), index);
    // The number must fill the component: "12" is an index, while "12a", "-1" and an empty
    // component are not.
    if (failure != std::errc() || end != component.data() + component.size() || index < 0)
        return std::nullopt;
    return index;
}

Position Follow(const Container& container, std::string_view component) {
    if (component == "^")
        return {container.parent};
    // Digits are taken as an index before the children are searched, and an index past the end
    // gives an empty position.
    if (const auto index = AsIndex(component))
        return *index < container.size() ? Position{&container, *index} : Position{};
    const auto child = container.children.find(component);
    return child == container.children.end() ? Position{} : Position{child->second};
}

}  // namespace

const Container* ContainerAt(Position position) {
    if (!position || position.index == Position::Whole || position.container->instructions.empty())
        return position.container;
    const Instruction& instruction = position.container->instructions[position.index];
    return instruction.opcode == Opcode::Enter ? instruction.target.container : nullptr;
}

std::string PathOf(Position position) {
    if (!position)
        return {};
    const std::string& path = position.container->path;
    if (position.index == Position::Whole || position.container->instructions.empty())
        return path;
    return (path.empty() ? path : path + '.') + std::to_string(position.index);
}

// With `from` at "knot.0", ".^.^.2" loses ".^." and starts at that container, since the first
// caret only steps from an instruction to its container. The second caret goes up to "knot", where
// 2 picks the instruction.
Position Program::Find(std::string_view path, const Container* from) const {
    Position position{&root()};
    if (from && path.starts_with(".^")) {
        position = {from};
        path.remove_prefix(std::min(path.size(), std::string_view(".^.").size()));
    }
    while (!path.empty()) {
        const Container* container = ContainerAt(position);
        // A path cannot go on past a plain instruction or above the root.
        if (!container)
            return {};
        const std::string_view component = path.substr(0, path.find('.'));
        position = Follow(*container, component);
        path.remove_prefix(std::min(path.size(), component.size() + 1));
    }
    return position;
}

std::optional<NameId> Program::FindName(std::string_view text) const {
    const auto found = nameIds_.find(text);
    return found == nameIds_.end() ? std::nullopt : std::optional(found->second);
}

std::optional<std::uint32_t> Program::FindGlobal(std::string_view text) const {
    const auto id = FindName(text);
    return id ? names_[*id].globalSlot : std::nullopt;
}

const ListDefinition* Program::FindList(std::string_view listName) const {
    const auto found = std::ranges::find(lists_, listName, &ListDefinition::name);
    return found == lists_.end() ? nullptr : &*found;
}

const ListItem* Program::FindListItem(std::string_view fullName) const {
    const std::size_t dot = fullName.find('.');
    const ListDefinition* list = dot == std::string_view::npos ? nullptr : FindList(fullName.substr(0, dot));
    return list ? list->Find(fullName.substr(dot + 1)) : nullptr;
}

}  // namespace moonvale::ink
