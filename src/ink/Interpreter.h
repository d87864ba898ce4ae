#pragma once

#include <algorithm>
#include <string>

#include "ink/Error.h"
#include "ink/Limits.h"
#include "ink/State.h"
#include "ink/Variables.h"

namespace moonvale::ink {

/// Carries out a program's instructions on a state, one at a time. Throws `Error` on a fault in the script.
/// It lives for one line, which is what its budget of work is counted over.
class Interpreter {
public:
    Interpreter(const Program& program, State& state, const Limits& limits,
                std::chrono::steady_clock::time_point deadline)
        : program_(program),
          state_(state),
          flow_(state.flow),
          variables_(program, state),
          limits_(limits),
          deadline_(std::min(deadline, std::chrono::steady_clock::now() + limits.timePerLine)) {}

    /// Runs the next instruction. When that stops the story with only fallback choices on offer, takes the first.
    void Step();
    void TakeChoice(std::size_t index);
    void EndStory();

    /// Counts work against the line's budget, and now and then looks at the clock.
    void Spend(std::size_t work);
    bool isExhausted() const { return spent_ > limits_.workPerLine || isOutOfTime_; }

private:
    // Interpreter.cpp: instructions, the evaluation stack and output.
    void Execute(const Instruction& instruction);
    void RunLiteral(const Value& value);
    void RunOperator(Operator op);
    void Print(const SharedText& text);
    void Push(Value value);
    Value Pop();
    std::int32_t PopInteger(const char* purpose);
    template <class Kind>
    Kind PopAs(const char* purpose);

    // InterpreterFlow.cpp: moving through the story, calls, threads and choices.
    const Instruction* EnterContainers();
    void Advance();
    void JumpTo(Position target);
    void CountVisit(const Container& container, bool atStart);
    void RunDivert(const Instruction& divert);
    void RunReturn(CallKind kind);
    void PopFrame();
    Thread CopyThread();
    void OfferChoice(const Instruction& instruction);
    std::string PopChoiceText(std::vector<std::string>& tags);
    void GoToChoice(std::size_t index);

    // InterpreterQueries.cpp: counts, random numbers and list functions.
    std::int32_t VisitsOf(const Container* container) const;
    std::int32_t TurnsSince(const Container* container) const;
    std::int32_t Draw();
    std::int32_t RandomInRange();
    std::int32_t ShuffleIndex();
    List ListFromNumber();
    List ListRange();
    List ListRandom();

    const Program& program_;
    State& state_;
    Flow& flow_;
    Variables variables_;
    Limits limits_;
    std::size_t spent_ = 0;
    std::chrono::steady_clock::time_point deadline_;
    std::size_t nextClockCheck_ = 0;
    bool isOutOfTime_ = false;
    /// Where the instruction being run sends the story, if not to the next one.
    Position diverted_;
};

template <class Kind>
Kind Interpreter::PopAs(const char* purpose) {
    Value value = Pop();
    if (Kind* wanted = std::get_if<Kind>(&value))
        return std::move(*wanted);
    throw Error("Cannot use " + TypeName(value) + " as " + purpose);
}

}  // namespace moonvale::ink
