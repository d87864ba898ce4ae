/*
 * Finds the variable that a name means and reads or writes it. Read and Assign first follow
 * references to the last variable of the chain, then look among the globals before the temporaries
 * of a call frame. Writes to globals pass through SetGlobal, which notes the slot in
 * assignedGlobals, the list that Story empties when it tells its observers.
 */
#include "ink/Variables.h"

#include <algorithm>

#include "ink/Error.h"

namespace moonvale::ink {
namespace {

/// An emptied list variable still knows which LIST it belongs to.
Value KeepingOrigins(const Value& old, Value value) {
    const auto* oldList = std::get_if<SharedList>(&old);
    const auto* newList = std::get_if<SharedList>(&value);
    if (oldList && newList && (*newList)->empty())
        return MakeList(List::EmptyOf((*oldList)->origins()));
    return value;
}

// A reference bound to a frame must not reach a global that happens to have the same name.
bool MayBeGlobal(Reference variable) {
    return variable.scope == Reference::Global || variable.scope == Reference::Unresolved;
}

}  // namespace

Value Variables::Read(NameId name) {
    const Reference variable = Follow({name});
    if (const Value* global = FindGlobal(variable))
        return *global;
    // A list item comes after a global of its name but before a temporary.
    if (const SharedList& item = program_.name(variable.name).listItem; item && MayBeGlobal(variable))
        return item;
    const Value* temporary = FindTemporary(variable);
    return temporary ? *temporary : Value(0);
}

void Variables::Assign(NameId name, Value value) {
    const Reference variable = Follow({name});
    // A result here means that the name has a slot, so globalSlot can be dereferenced. List items
    // are not looked up, so they cannot be assigned.
    if (FindGlobal(variable))
        SetGlobal(*program_.name(variable.name).globalSlot, std::move(value));
    else if (Value* temporary = FindTemporary(variable))
        *temporary = KeepingOrigins(*temporary, std::move(value));
    else
        throw Error("Cannot set '" + program_.name(variable.name).text + "' before it is declared");
}

void Variables::DeclareTemporary(NameId name, Value value) {
    // Storing the end of the chain keeps later lookups short.
    if (const auto* reference = std::get_if<Reference>(&value))
        value = Follow(*reference);
    // Looks up the name without following it, so declaring a `ref` parameter again replaces the
    // reference and not the variable behind it.
    if (Value* temporary = FindTemporary({name}))
        *temporary = KeepingOrigins(*temporary, std::move(value));
    else
        state_.flow.frame().temporaries.emplace_back(name, std::move(value));
}

void Variables::SetGlobal(std::uint32_t slot, Value value) {
    state_.globals.Set(slot, KeepingOrigins(state_.globals[slot], std::move(value)));
    std::vector<std::uint32_t>& assigned = state_.flow.assignedGlobals;
    // Slots 3, 5, 3 are noted as 3, 5. The slot is noted even if the value is equal to the old
    // one.
    if (std::ranges::find(assigned, slot) == assigned.end())
        assigned.push_back(slot);
}

Reference Variables::Bind(Reference reference) {
    if (reference.scope == Reference::Unresolved) {
        // Frames count from 1, so with three frames a temporary of the current one gets scope 3,
        // which still names that frame when a call adds a fourth.
        const auto depth = static_cast<std::int32_t>(state_.flow.thread().frames.size());
        reference.scope = FindTemporary(reference) ? depth : Reference::Global;
    }
    return reference;
}

const Value* Variables::FindGlobal(Reference variable) const {
    const auto slot = program_.name(variable.name).globalSlot;
    return slot && MayBeGlobal(variable) ? &state_.globals[*slot] : nullptr;
}

Value* Variables::FindTemporary(Reference variable) {
    std::vector<Frame>& frames = state_.flow.thread().frames;
    const std::size_t depth = variable.scope == Reference::Unresolved ? frames.size() : variable.scope;
    // Depth 0 is the global scope, and a depth beyond the stack belongs to a frame that has ended.
    if (depth == 0 || depth > frames.size())
        return nullptr;
    for (auto& [name, value] : frames[depth - 1].temporaries) {
        if (name == variable.name)
            return &value;
    }
    return nullptr;
}

Reference Variables::Follow(Reference variable) {
    // References are shortened when they are declared, so a chain of this length can only be a circle.
    constexpr int MaxChain = 64;
    for (int i = 0; i < MaxChain; ++i) {
        const Value* value = FindGlobal(variable);
        // For a name found nowhere get_if receives null and returns null, so the chain ends there
        // and the caller decides what a missing variable means.
        const auto* next = std::get_if<Reference>(value ? value : FindTemporary(variable));
        if (!next)
            return variable;
        variable = *next;
    }
    throw Error("The variable '" + program_.name(variable.name).text + "' refers to itself");
}

}  // namespace moonvale::ink
