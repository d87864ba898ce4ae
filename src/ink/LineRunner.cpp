/*
 * Steps an interpreter until one line is settled, looking at the output after each step. The first
 * break that could end the line is saved as a copy of the flow, with marks set in the globals and
 * counters. Later steps either disprove that break, so the copy is dropped and the changes stay,
 * or confirm it with more text or another tag, so everything returns to the saved point. The
 * interpreter is given the same `State`, so winding back replaces its parts in place.
 */
#include "ink/LineRunner.h"

#include "ink/Interpreter.h"

namespace moonvale::ink {
namespace {

class LineRunner {
public:
    LineRunner(const Program& program, State& state, const Limits& limits,
               std::chrono::steady_clock::time_point deadline)
        : state_(state), flow_(state.flow), interpreter_(program, state, limits, deadline) {}

    // The first step runs before `canContinue` is asked, so the caller has to make sure that there
    // is something to run.
    void Run() {
        flow_.stoppedOnPurpose = false;
        flow_.output.Clear();
        Position position;
        try {
            do {
                // Read before the step, which may move on, so that an error names the place where
                // it arose.
                position = flow_.frame().position;
                interpreter_.Step();
            } while (!HasPassedLineEnd() && flow_.canContinue());
        } catch (const Error& fault) {
            // A fault beyond the line break belongs to the next line, which will meet it again. But a loop that
            // prints only blanks would hand out empty lines for ever, each at the price of a whole budget.
            if (!lineEnd_ || (interpreter_.isExhausted() && lineEnd_->textLength <= 1))
                Fail(fault.what(), position);
        }
        if (lineEnd_)
            Rewind();
        // A mark is made only while the flow can continue, so this cannot hold after winding back.
        if (!flow_.canContinue() && flow_.choices.empty() && !flow_.stoppedOnPurpose) {
            Fail(flow_.thread().frames.size() > 1 ? "Ran out of content: is a '->->' missing?"
                                                  : "Ran out of content: is a '-> DONE' or '-> END' missing?",
                 position);
        }
    }

private:
    struct LineEnd {
        Flow flow;
        std::size_t textLength;
        std::size_t tagCount;
    };

    bool HasPassedLineEnd() {
        const Output& output = flow_.output;
        // Unchanged output needs no second look unless the story has stopped: a mark must then be
        // dropped, or `Run` would wind back past the choices or the end.
        if (output.inString() || (output.revision() == seenRevision_ && flow_.canContinue()))
            return false;
        seenRevision_ = output.revision();
        interpreter_.Spend(output.pieces().size() / 8);

        if (lineEnd_) {
            const std::string text = output.Text();
            const std::size_t length = lineEnd_->textLength;
            interpreter_.Spend(output.pieces().size() + text.size() / 4);
            // Marked at "Hello\n", the length is 6. Glue cuts the text to "Hello", 5 long, and the
            // mark goes; a following "W" makes it 7, and the line is over.
            if (length == 0 || text.size() < length || text[length - 1] != '\n')
                ForgetLineEnd();
            else if (text.size() > length || output.Tags().size() > lineEnd_->tagCount)
                return true;
        }
        if (output.EndsInNewline()) {
            if (!flow_.canContinue())
                ForgetLineEnd();
            else if (!lineEnd_)
                MarkLineEnd();
        }
        return false;
    }

    void MarkLineEnd() {
        const std::size_t textLength = flow_.output.Text().size();
        // Charged before the copy is made, roughly by the size of what is copied and scanned.
        interpreter_.Spend(flow_.output.pieces().size() + textLength / 4 + flow_.stack.size() + flow_.threads.size() +
                           flow_.thread().frames.size() + flow_.choices.size());
        lineEnd_ = {flow_, textLength, flow_.output.Tags().size()};
        state_.globals.Mark();
        state_.counters.Mark();
    }

    void ForgetLineEnd() {
        lineEnd_.reset();
        state_.globals.Keep();
        state_.counters.Keep();
    }

    void Rewind() {
        flow_ = std::move(lineEnd_->flow);
        state_.globals.Undo();
        state_.counters.Undo();
    }

    [[noreturn]] void Fail(const std::string& message, Position position) {
        ForgetLineEnd();
        interpreter_.EndStory();
        flow_.assignedGlobals.clear();
        throw Error(message + " (at " + PathOf(position) + ")");
    }

    State& state_;
    Flow& flow_;
    Interpreter interpreter_;
    std::optional<LineEnd> lineEnd_;
    std::size_t seenRevision_ = 0;
};

}  // namespace

void RunLine(const Program& program, State& state, const Limits& limits,
             std::chrono::steady_clock::time_point deadline) {
    LineRunner(program, state, limits, deadline).Run();
}

}  // namespace moonvale::ink
