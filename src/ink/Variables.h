#pragma once

#include "ink/State.h"

namespace moonvale::ink {

/// Reads and writes the variables of a state by name: globals, list items, temporaries and `ref` parameters.
class Variables {
public:
    Variables(const Program& program, State& state) : program_(program), state_(state) {}

    /// A temporary whose declaration the story has not passed yet reads as 0.
    Value Read(NameId name);
    void Assign(NameId name, Value value);
    void DeclareTemporary(NameId name, Value value);
    void SetGlobal(std::uint32_t slot, Value value);

    /// Ties a `ref` argument to the variable that its name means in the current frame.
    Reference Bind(Reference reference);

private:
    const Value* FindGlobal(Reference variable) const;
    Value* FindTemporary(Reference variable);
    /// The variable at the end of a chain of references.
    Reference Follow(Reference variable);

    const Program& program_;
    State& state_;
};

}  // namespace moonvale::ink
