#pragma once

#include <span>
#include <string>
#include <string_view>

#include "ink/State.h"

/// A state as JSON, laid out like the saves of ink's own tools. Places and variables are stored by name, and only the
/// globals that differ from `defaults`, so a save survives corrections to the story's text.
namespace moonvale::ink {

inline constexpr int SaveVersion = 10;

std::string WriteState(const Program& program, const State& state, std::span<const Value> defaults);

/// Throws `Error` when the text is damaged or names places or variables that this story does not have.
State ReadState(const Program& program, std::string_view text, std::span<const Value> defaults);

}  // namespace moonvale::ink
