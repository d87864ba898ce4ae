#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "ink/Output.h"
#include "ink/Program.h"
#include "ink/UndoableSlots.h"

namespace moonvale::ink {

/// One running function or tunnel; the outermost frame is the story itself.
struct Frame {
    Position position;
    CallKind kind = CallKind::Tunnel;
    bool inExpression = false;
    Output::FunctionStart outputStart;
    std::vector<std::pair<NameId, Value>> temporaries;
};

struct Thread {
    /// Never empty.
    std::vector<Frame> frames{1};
    /// The instruction before the current one: a divert counts a visit only to containers it was not already in.
    Position previous;
};

/// A choice the story has come past, with the thread that goes on when it is taken.
struct PendingChoice {
    std::string text;
    std::vector<std::string> tags;
    Position target;
    /// Never shown, and taken by itself when there is nothing else.
    bool isFallback = false;
    Thread thread;
};

/// The part of the state that is small enough to copy at the end of every line.
struct Flow {
    /// Never empty.
    std::vector<Thread> threads{1};
    std::vector<Value> stack;
    Output output;
    std::vector<PendingChoice> choices;
    std::int32_t turn = -1;
    std::int32_t seed = 0;
    std::int32_t previousRandom = 0;
    /// The story stopped because it said so, not because it ran out of content.
    bool stoppedOnPurpose = false;
    /// The slots of the globals assigned since observers were last told.
    std::vector<std::uint32_t> assignedGlobals;

    Thread& thread() { return threads.back(); }
    Frame& frame() { return threads.back().frames.back(); }
    bool canContinue() const { return static_cast<bool>(threads.back().frames.back().position); }
};

struct Counter {
    std::int32_t visits = 0;
    std::optional<std::int32_t> lastTurn;
};

/// Everything that changes while a story is played.
struct State {
    explicit State(const Program& program)
        : globals(program.globals().size(), Void{}), counters(program.counted().size(), {}) {}

    Flow flow;
    UndoableSlots<Value> globals;
    UndoableSlots<Counter> counters;
};

}  // namespace moonvale::ink
