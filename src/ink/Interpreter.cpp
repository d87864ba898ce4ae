/*
 * Carries out the story one instruction at a time. `Step` finds the instruction, runs it through
 * `Execute` and then lets `Advance` move on; a divert or return only leaves its target in
 * `diverted_`, which `Advance` picks up. Instructions hand each other values through
 * `flow_.stack`, while printed text, glue and tags go to `flow_.output`. Work is charged to
 * `Spend`, which throws once the line's budget of work or time is used up.
 */
#include "ink/Interpreter.h"

#include <algorithm>

namespace moonvale::ink {
namespace {

/// What it costs to copy or search a value, beyond one instruction.
std::size_t Weight(const Value& value) {
    // Copying 400 bytes of text counts as 100 units and a list counts one unit per item; other
    // values add nothing to the unit that `Step` has already charged.
    if (const auto* text = std::get_if<SharedText>(&value))
        return (*text)->size() / 4;
    if (const auto* list = std::get_if<SharedList>(&value))
        return (*list)->items().size();
    return 0;
}

}  // namespace

void Interpreter::Step() {
    Spend(1);
    // Null at an empty container: nothing is run, but `Advance` below still moves past it.
    const Instruction* instruction = EnterContainers();
    if (instruction)
        Execute(*instruction);
    // The instruction may just have stopped the flow, and then there is no position to move on
    // from.
    if (flow_.canContinue()) {
        Advance();
        // The new thread takes the divert that follows; the old one steps over it when the new one is done.
        if (instruction && instruction->opcode == Opcode::StartThread) {
            if (flow_.threads.size() >= limits_.depth)
                throw Error("Endless recursion: too many nested threads");
            // Copied after `Advance`, so both threads stand on the divert. When the copy is
            // popped, the next `Advance` moves the old thread beyond that divert.
            flow_.threads.push_back(CopyThread());
        }
    }
    // The test for an empty list is needed because `all_of` is true for no choices. `GoToChoice`
    // is called rather than `TakeChoice`, so that a fallback does not count as a turn.
    if (!flow_.canContinue() && !flow_.choices.empty() &&
        std::ranges::all_of(flow_.choices, &PendingChoice::isFallback))
        GoToChoice(0);
}

void Interpreter::Spend(std::size_t work) {
    // Some thousands of instructions take well under a millisecond, and reading the clock far less.
    constexpr std::size_t WorkBetweenClockChecks = 1 << 14;
    // Added before the test, so that `isExhausted` stays true after the throw. Callers charge
    // before they do the work, which keeps an oversized step from being started.
    spent_ += work;
    if (spent_ > limits_.workPerLine)
        throw Error("Endless loop: the story runs on without finishing a line");
    // `nextClockCheck_` starts at 0, so the first call reads the clock; after that it is read once
    // at least 16384 more units have been spent.
    if (spent_ >= nextClockCheck_) {
        nextClockCheck_ = spent_ + WorkBetweenClockChecks;
        if (std::chrono::steady_clock::now() >= deadline_) {
            // Remembered because `spent_` alone would not tell `isExhausted` that the time ran
            // out.
            isOutOfTime_ = true;
            throw Error("Endless loop: the story takes too long to finish a line");
        }
    }
}

void Interpreter::Execute(const Instruction& instruction) {
    Output& output = flow_.output;
    switch (instruction.opcode) {
    case Opcode::Enter:
    case Opcode::Nothing:
    case Opcode::StartThread: break;
    case Opcode::Literal: RunLiteral(instruction.value); break;
    case Opcode::Operator: RunOperator(instruction.op); break;
    case Opcode::Glue:
        Spend(output.pieces().size() / 8);
        output.Glue();
        break;

    case Opcode::Divert:
    case Opcode::DivertVariable: RunDivert(instruction); break;
    case Opcode::Return: RunReturn(CallKind::Function); break;
    case Opcode::TunnelReturn: RunReturn(CallKind::Tunnel); break;
    case Opcode::Choice: OfferChoice(instruction); break;
    case Opcode::End: EndStory(); break;
    // In a nested thread this ends just that thread, and the `Advance` of the same step carries on
    // with the one below. In the last thread it stops the story.
    case Opcode::Done:
        if (flow_.threads.size() > 1) {
            flow_.threads.pop_back();
        } else {
            flow_.stoppedOnPurpose = true;
            flow_.frame().position = {};
        }
        break;

    case Opcode::ReadVariable: Push(variables_.Read(instruction.name)); break;
    case Opcode::DeclareGlobal: variables_.SetGlobal(*program_.name(instruction.name).globalSlot, Pop()); break;
    case Opcode::DeclareTemporary: variables_.DeclareTemporary(instruction.name, Pop()); break;
    case Opcode::Assign: variables_.Assign(instruction.name, Pop()); break;

    case Opcode::BeginExpression: flow_.frame().inExpression = true; break;
    case Opcode::EndExpression: flow_.frame().inExpression = false; break;
    case Opcode::Pop: Pop(); break;
    // Going through `Push` twice charges both copies and checks the depth of the stack for each.
    case Opcode::Duplicate: {
        const Value top = Pop();
        Push(top);
        Push(top);
        break;
    }
    // Unlike `Pop`, this accepts an empty stack. A function that ran off its end within an
    // expression has left a `Void`, which prints nothing.
    case Opcode::Print:
        if (const Value value = flow_.stack.empty() ? Value() : Pop(); !std::holds_alternative<Void>(value))
            Print(MakeText(ToText(value)));
        break;
    case Opcode::BeginString:
        Spend(8);
        output.Append({Output::Kind::BeginString});
        // While the string is being built, `RunLiteral` must print its pieces instead of pushing
        // them. `EndString` takes the finished text out of the output, pushes it as one value and
        // returns to the expression.
        flow_.frame().inExpression = false;
        break;
    case Opcode::EndString:
        Spend(output.pieces().size() / 8);
        Push(MakeText(output.TakeString()));
        flow_.frame().inExpression = true;
        break;
    case Opcode::BeginTag:
        Spend(8);
        output.Append({Output::Kind::BeginTag});
        break;
    case Opcode::EndTag:
        // Inside a string the tag belongs to the choice whose text is being built.
        if (output.inString())
            Push(Tag{MakeText(output.TakeTag())});
        else
            output.Append({Output::Kind::EndTag});
        break;

    case Opcode::ReadCountOf: Push(VisitsOf(ContainerAt(instruction.target))); break;
    case Opcode::ReadCount: Push(VisitsOf(ContainerAt(PopAs<Position>("the argument of READ_COUNT")))); break;
    case Opcode::TurnsSince: Push(TurnsSince(ContainerAt(PopAs<Position>("the argument of TURNS_SINCE")))); break;
    case Opcode::Turns: Push(Apply(Operator::Add, flow_.turn, 1)); break;
    case Opcode::ChoiceCount: Push(static_cast<std::int32_t>(flow_.choices.size())); break;
    // `EnterContainers` has already counted the current visit, so the first visit gives 0 and the
    // third gives 2.
    case Opcode::VisitIndex: Push(VisitsOf(flow_.frame().position.container) - 1); break;
    case Opcode::ShuffleIndex: Push(ShuffleIndex()); break;
    case Opcode::Random: Push(RandomInRange()); break;
    case Opcode::SeedRandom:
        flow_.seed = PopInteger("the argument of SEED_RANDOM");
        // `Draw` derives each number from the seed and the previous number, so without this reset
        // the same seed would not repeat the same sequence.
        flow_.previousRandom = 0;
        Push(Void{});
        break;
    case Opcode::ListFromNumber: Push(MakeList(ListFromNumber())); break;
    case Opcode::ListRange: Push(MakeList(ListRange())); break;
    case Opcode::ListRandom: Push(MakeList(ListRandom())); break;
    }
}

// Inside an expression a literal is a value to push, with references bound first. Outside, text
// and tags go to the output and any other value is dropped.
void Interpreter::RunLiteral(const Value& value) {
    if (flow_.frame().inExpression) {
        const auto* reference = std::get_if<Reference>(&value);
        Push(reference ? variables_.Bind(*reference) : value);
    } else if (const auto* text = std::get_if<SharedText>(&value)) {
        Print(*text);
    } else if (const auto* tag = std::get_if<Tag>(&value)) {
        Spend(8 + tag->text->size() / 4);
        flow_.output.Append({Output::Kind::WholeTag, tag->text});
    }
}

void Interpreter::RunOperator(Operator op) {
    // The right operand was pushed last: for 7 - 2 the first pop gives 2. It is popped in its own
    // statement because C++ leaves the evaluation order of arguments open.
    const Value last = Pop();
    Push(IsUnary(op) ? Apply(op, last) : Apply(op, Pop(), last));
}

void Interpreter::Print(const SharedText& text) {
    Spend(flow_.output.pieces().size() / 8 + text->size() / 4);
    std::vector<Frame>& frames = flow_.thread().frames;
    const bool inFunction = frames.back().kind == CallKind::Function;
    // A function passes the length that the output had when `RunDivert` called it, unless text has
    // cleared that mark since; other frames pass nothing.
    if (!flow_.output.Print(text, inFunction ? frames.back().outputStart : std::nullopt))
        return;
    // These are the first words of its callers as well.
    for (auto frame = frames.rbegin(); frame != frames.rend() && frame->kind == CallKind::Function; ++frame) {
        // The loop ends at the first frame that is not a function, so functions below a tunnel
        // keep their marks.
        Spend(1);
        frame->outputStart.reset();
    }
}

// Pays for the value's size before storing it, and holds the stack to `limits_.depth` values.
void Interpreter::Push(Value value) {
    Spend(Weight(value));
    if (flow_.stack.size() >= limits_.depth)
        throw Error("Endless recursion: too many values are waiting to be used");
    flow_.stack.push_back(std::move(value));
}

// `purpose` completes the error message, as in "Cannot use ... as the maximum of RANDOM".
std::int32_t Interpreter::PopInteger(const char* purpose) {
    const Value value = Pop();
    if (const auto number = AsWholeNumber(value))
        return *number;
    throw Error("Cannot use " + TypeName(value) + " as " + purpose);
}

// An empty stack is reported as a script error, since `back()` on an empty vector is undefined.
Value Interpreter::Pop() {
    if (flow_.stack.empty())
        throw Error("An expression is missing a value");
    Value value = std::move(flow_.stack.back());
    flow_.stack.pop_back();
    return value;
}

}  // namespace moonvale::ink
