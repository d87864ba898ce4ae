/*
 * Moves the story's position through nested containers and manages call frames, threads and
 * choices. `RunDivert` and `RunReturn` only set `diverted_`; `Advance` then consumes it through
 * `JumpTo`, or else moves to the following instruction. Visits are counted in two places:
 * `EnterContainers` counts containers entered from their start, and `JumpTo` those that a jump
 * lands inside of. A choice keeps a copy of the thread that offered it, which `GoToChoice` puts
 * back as the only thread.
 */
#include <limits>

#include "ink/Interpreter.h"

namespace moonvale::ink {
namespace {

/// The instruction after this one, climbing out of containers that end; empty at the end of a knot.
Position Following(Position position) {
    // With five instructions, index 4 becomes 5 and the position climbs to the container's own
    // place in its parent; the loop then increments that, so the container is not entered again.
    while (++position.index >= position.container->size()) {
        if (position.container->indexInParent == Container::NotInFlow)
            return {};
        position = {position.container->parent, position.container->indexInParent};
    }
    return position;
}

// With index 0 instead of `Whole`, `JumpTo` does the counting itself and can leave out containers
// the story was already in.
Position AtFirstInstruction(Position target) {
    return target.index == Position::Whole ? Position{target.container, 0} : target;
}

// A container encloses itself; a null `inner` is enclosed by nothing.
bool Encloses(const Container& outer, const Container* inner) {
    while (inner && inner != &outer)
        inner = inner->parent;
    return inner != nullptr;
}

Position TargetOf(const Instruction& instruction) {
    if (!instruction.target)
        throw Error("Divert to nowhere: the story has no '" + ToText(instruction.value) + "'");
    return instruction.target;
}

Position TargetIn(const Value& value) {
    const auto* target = std::get_if<Position>(&value);
    if (!target)
        throw Error("Cannot divert to " + TypeName(value));
    if (!*target)
        throw Error("Divert to nowhere: the variable's target is not in the story");
    return *target;
}

// Stays at the largest value, because overflowing a signed integer is undefined.
std::int32_t Incremented(std::int32_t count) { return count + (count < std::numeric_limits<std::int32_t>::max()); }

}  // namespace

/// Descends to the first real instruction at the current position; null when that is an empty container.
const Instruction* Interpreter::EnterContainers() {
    // A reference, so descending moves the frame itself.
    Position& position = flow_.frame().position;
    while (const Container* container = ContainerAt(position)) {
        CountVisit(*container, true);
        // The position stays on the empty container, from where `Advance` steps over it.
        if (container->instructions.empty())
            return nullptr;
        position = {container, 0};
    }
    return &position.container->instructions[position.index];
}

void Interpreter::Advance() {
    while (true) {
        // Recorded before the move, because `JumpTo` compares the old place with the new one.
        flow_.thread().previous = flow_.frame().position;
        // Taken and emptied in one go, so that the next step does not jump again.
        if (diverted_)
            return JumpTo(std::exchange(diverted_, {}));
        flow_.frame().position = Following(flow_.frame().position);
        if (flow_.canContinue())
            return;

        // Running off the end returns from a function or finishes a thread.
        if (flow_.thread().frames.size() > 1 && flow_.frame().kind == CallKind::Function) {
            PopFrame();
            // The caller's expression expects a value, and the function ended without returning
            // one.
            if (flow_.frame().inExpression)
                Push(Void{});
        } else if (flow_.threads.size() > 1) {
            flow_.threads.pop_back();
        }
        // Otherwise the loop goes round again, since the frame or thread now on top still stands
        // on an instruction that is already dealt with.
        if (!flow_.canContinue())
            return;
    }
}

/// Counts the containers that the jump lands inside of. Those that begin at the target are counted on the next step.
void Interpreter::JumpTo(Position target) {
    flow_.frame().position = target;
    if (target.index == Position::Whole)
        return;
    if (target.container->instructions.empty())
        target = {target.container->parent, target.container->indexInParent};

    const Position previous = flow_.thread().previous;
    // If the story stood on a container, that container counts as the place it came from;
    // otherwise the one around the instruction does.
    const Container* from = ContainerAt(previous) ? ContainerAt(previous) : previous.container;
    bool atStart = true;
    // Climbs outwards until a container that the story was already in, though one with
    // `countsOnlyAtStart` never ends the climb. Landing on index 0 of a container at index 2 of
    // its parent is a start for the inner one, but not for the parent.
    while (target && (target.container->countsOnlyAtStart || !Encloses(*target.container, from))) {
        Spend(1);
        atStart = atStart && target.index == 0;
        CountVisit(*target.container, atStart);
        target = {target.container->parent, target.container->indexInParent};
    }
}

void Interpreter::CountVisit(const Container& container, bool atStart) {
    if (!(container.countsVisits || container.countsTurns) || (container.countsOnlyAtStart && !atStart))
        return;
    Counter counter = state_.counters[container.counter];
    if (container.countsVisits)
        counter.visits = Incremented(counter.visits);
    if (container.countsTurns)
        counter.lastTurn = flow_.turn;
    state_.counters.Set(container.counter, counter);
}

void Interpreter::RunDivert(const Instruction& divert) {
    // An untaken divert leaves `diverted_` empty, so the story goes on with the next instruction.
    if (divert.conditional && !IsTrue(Pop()))
        return;
    diverted_ =
        divert.opcode == Opcode::Divert ? AtFirstInstruction(TargetOf(divert)) : TargetIn(variables_.Read(divert.name));
    if (!divert.call)
        return;
    std::vector<Frame>& frames = flow_.thread().frames;
    if (frames.size() >= limits_.depth)
        throw Error("Endless recursion: too many nested functions or tunnels");
    // The caller's frame stays on the divert, and `JumpTo` moves just the new frame. After the
    // return, `Advance` steps the caller past its call. `outputStart` is used for functions alone.
    frames.push_back(
        {.position = frames.back().position, .kind = *divert.call, .outputStart = flow_.output.pieces().size()});
}

void Interpreter::RunReturn(CallKind kind) {
    // A tunnel return pops a value: `Void` goes back to the caller, a position sends the story
    // there instead. A function's result stays on the stack for its caller.
    const Value onwards = kind == CallKind::Tunnel ? Pop() : Void{};
    if (flow_.thread().frames.size() == 1 || flow_.frame().kind != kind)
        throw Error(kind == CallKind::Tunnel ? "Found '->->' outside a tunnel" : "Found '~ return' outside a function");
    PopFrame();
    if (!std::holds_alternative<Void>(onwards))
        diverted_ = TargetIn(onwards);
}

void Interpreter::PopFrame() {
    // Trims the end of the output from the function's start, or from 0 once `Print` has cleared
    // the mark.
    if (flow_.frame().kind == CallKind::Function) {
        Spend(flow_.output.pieces().size() / 8);
        flow_.output.TrimEnd(flow_.frame().outputStart.value_or(0));
    }
    flow_.thread().frames.pop_back();
}

Thread Interpreter::CopyThread() {
    constexpr std::size_t WorkPerCopy = 16;
    // Charged before the copy is made: a frame with three temporaries costs 64.
    for (const Frame& frame : flow_.thread().frames)
        Spend(WorkPerCopy * (1 + frame.temporaries.size()));
    return flow_.thread();
}

void Interpreter::EndStory() {
    flow_.threads.assign(1, {});
    flow_.choices.clear();
    flow_.stoppedOnPurpose = true;
}

void Interpreter::OfferChoice(const Instruction& instruction) {
    const ChoiceFlags flags = instruction.choice;
    // The condition lies on top, then the choice-only text, then the start text. All are popped
    // even if the choice is not offered, which keeps the stack balanced.
    const bool allowed = !flags.hasCondition || IsTrue(Pop());
    std::vector<std::string> tags;
    std::string text = flags.hasChoiceOnlyText ? PopChoiceText(tags) : "";
    if (flags.hasStartText)
        text.insert(0, PopChoiceText(tags));

    const Position target = TargetOf(instruction);
    if (!allowed || (flags.onceOnly && VisitsOf(ContainerAt(target)) > 0))
        return;
    // For a text of blanks `find_last_not_of` gives `npos`, and `npos + 1` wraps to 0, so the
    // whole text is erased.
    text.erase(text.find_last_not_of(" \t") + 1);
    text.erase(0, text.find_first_not_of(" \t"));
    Spend(flow_.choices.size());
    flow_.choices.push_back({std::move(text), std::move(tags), target, flags.isFallback, CopyThread()});
}

std::string Interpreter::PopChoiceText(std::vector<std::string>& tags) {
    std::string text = *PopAs<SharedText>("the text of a choice");
    // Tags lie below their text with the last on top; inserting at the front restores their order.
    // Tags of the start text, read second, end up before the others.
    while (!flow_.stack.empty() && std::holds_alternative<Tag>(flow_.stack.back()))
        tags.insert(tags.begin(), *std::get<Tag>(Pop()).text);
    return text;
}

void Interpreter::TakeChoice(std::size_t index) {
    flow_.turn = Incremented(flow_.turn);
    GoToChoice(index);
}

void Interpreter::GoToChoice(std::size_t index) {
    // Copied out first, because clearing the choices destroys it. `index` is not checked, so it
    // must be below the number of choices.
    const Position target = flow_.choices[index].target;
    flow_.threads.resize(1);
    flow_.thread() = std::move(flow_.choices[index].thread);
    flow_.choices.clear();
    JumpTo(AtFirstInstruction(target));
}

}  // namespace moonvale::ink
