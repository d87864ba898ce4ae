/*
 * Writes a playing state as JSON text, in one pass and without building a document. `Write` goes
 * through the flow, the globals, the stack and the counters, and each part ends in the small
 * writers `Open`, `Close`, `Key`, `Number`, `Flag` and `Text`, which append to `out_`. They share
 * one convention: a finished value leaves a comma behind it, which `Key` turns into a colon and
 * `Close` removes. The member names and text prefixes must match those that `StateReader` looks
 * for.
 */
#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>

#include "ink/SavedState.h"

namespace moonvale::ink {
namespace {

/// Writes straight into one string: the game saves at every line, and building a document first costs far more.
/// Every element is followed by a comma, which the closing bracket takes back.
class StateWriter {
public:
    explicit StateWriter(const Program& program) : program_(program) { out_.reserve(4096); }

    // The finished text is moved out, so a writer serves for one state. The `&&` makes callers use
    // a temporary or give the writer up explicitly.
    std::string Write(const State& state, std::span<const Value> defaults) && {
        const Flow& flow = state.flow;
        // This opens three objects. The two calls of `Close` below end the flow and "flows", and
        // the outermost object stays open until the last line of the output.
        out_ += R"({"flows":{"DEFAULT_FLOW":{)";
        WriteFlow(flow);
        Close('}');
        Close('}');
        Key("currentFlowName").Text("DEFAULT_FLOW");

        Key("variablesState").Open('{');
        // `defaults` goes by the same slots as the globals and must not be longer than they are.
        // Only its slots are compared and written.
        for (std::size_t slot = 0; slot < defaults.size(); ++slot) {
            if (!IsSame(state.globals[slot], defaults[slot]))
                Key(program_.name(program_.globals()[slot]).text).WriteValue(state.globals[slot]);
        }
        Close('}');
        Key("evalStack").Open('[');
        for (const Value& value : flow.stack)
            WriteValue(value);
        Close(']');
        WriteCounters(state.counters.values());

        Key("turnIdx").Number(flow.turn);
        Key("storySeed").Number(flow.seed);
        Key("previousRandom").Number(flow.previousRandom);
        Key("inkSaveVersion").Number(SaveVersion);
        Key("inkFormatVersion").Number(Program::NewestVersion);
        // The last number left a comma, and overwriting it closes the outermost object without a
        // comma after it.
        out_.back() = '}';
        return std::move(out_);
    }

private:
    void WriteFlow(const Flow& flow) {
        Key("callstack").Open('{');
        Key("threads").Open('[');
        // Running threads and the threads of choices share one numbering. With 2 threads and 3
        // choices, the threads are 0 and 1, the choices 2 to 4, and "threadCounter" is 5.
        std::size_t threadIndex = 0;
        for (const Thread& thread : flow.threads)
            WriteThread(thread, threadIndex++);
        Close(']');
        Key("threadCounter").Number(flow.threads.size() + flow.choices.size());
        Close('}');

        Key("outputStream").Open('[');
        for (const Output::Piece& piece : flow.output.pieces())
            WritePiece(piece);
        Close(']');

        Key("choiceThreads").Open('{');
        // `threadIndex` is not advanced here, so the loop over "currentChoices" starts from the
        // same number and each choice refers to its own thread.
        for (std::size_t i = 0; i < flow.choices.size(); ++i)
            Key(std::to_string(threadIndex + i)).WriteThread(flow.choices[i].thread, threadIndex + i);
        Close('}');
        Key("currentChoices").Open('[');
        for (const PendingChoice& choice : flow.choices)
            WriteChoice(choice, threadIndex++);
        Close(']');
    }

    void WriteThread(const Thread& thread, std::size_t index) {
        Open('{');
        Key("callstack").Open('[');
        for (const Frame& frame : thread.frames)
            WriteFrame(frame);
        Close(']');
        Key("threadIndex").Number(index);
        if (thread.previous)
            Key("previousContentObject").Text(PathOf(thread.previous));
        Close('}');
    }

    void WriteFrame(const Frame& frame) {
        Open('{');
        // The container and the index are stored separately, because `PathOf` gives a bare path
        // for a whole container and the index would be lost. A frame without a position writes
        // neither, which is how the reader recognises it.
        if (frame.position) {
            Key("cPath").Text(frame.position.container->path);
            Key("idx").Number(frame.position.index);
        }
        Key("exp").Flag(frame.inExpression);
        Key("type").Number(static_cast<int>(frame.kind));
        if (frame.kind == CallKind::Function && frame.outputStart)
            Key("outputStart").Number(*frame.outputStart);
        if (!frame.temporaries.empty()) {
            Key("temp").Open('{');
            for (const auto& [name, value] : frame.temporaries)
                Key(program_.name(name).text).WriteValue(value);
            Close('}');
        }
        Close('}');
    }

    void WriteChoice(const PendingChoice& choice, std::size_t threadIndex) {
        Open('{');
        Key("text").Text(choice.text);
        // The reader uses this number as the key into "choiceThreads", so it must be the one under
        // which the thread was written.
        Key("originalThreadIndex").Number(threadIndex);
        Key("targetPath").Text(PathOf(choice.target));
        Key("isInvisibleDefault").Flag(choice.isFallback);
        Key("tags").Open('[');
        for (const std::string& tag : choice.tags)
            Text(tag);
        Close(']');
        Close('}');
    }

    // Markers go out bare, while text gets "^" in front, so a story that prints "str" or "<>" is
    // not mistaken for a marker. The last case reads `piece.text`, so a piece of any other kind
    // must have one.
    void WritePiece(const Output::Piece& piece) {
        switch (piece.kind) {
        case Output::Kind::Glue: return Text("<>");
        case Output::Kind::BeginString: return Text("str");
        case Output::Kind::BeginTag: return Text("#");
        case Output::Kind::EndTag: return Text("/#");
        case Output::Kind::WholeTag: return WriteValue(Tag{piece.text});
        default: return Text(*piece.text, "^");
        }
    }

    void WriteCounters(const std::vector<Counter>& counters) {
        Key("visitCounts").Open('{');
        for (std::size_t i = 0; i < counters.size(); ++i) {
            // Zero is what a new counter holds, so leaving it out loses nothing and keeps the save
            // short.
            if (counters[i].visits > 0)
                Key(program_.counted()[i]->path).Number(counters[i].visits);
        }
        Close('}');
        Key("turnIndices").Open('{');
        for (std::size_t i = 0; i < counters.size(); ++i) {
            // The turn is tested for presence and not for its value, since turn 0 is a real one.
            if (counters[i].lastTurn)
                Key(program_.counted()[i]->path).Number(*counters[i].lastTurn);
        }
        Close('}');
    }

    void WriteValue(const Value& value) {
        // Makes an object with a single member, the form in which targets and tags are told from
        // ordinary text.
        const auto tagged = [this](std::string_view key, std::string_view text) {
            Open('{');
            Key(key).Text(text);
            Close('}');
        };
        std::visit(Overloaded{[&](Void) { Text("void"); }, [&](bool flag) { Flag(flag); },
                              [&](std::int32_t number) { Number(number); }, [&](float number) { WriteFloat(number); },
                              [&](const SharedList& list) { WriteList(*list); },
                              [&](const SharedText& text) { Text(*text, "^"); },
                              [&](Position target) { tagged("^->", PathOf(target)); },
                              [&](const Tag& tag) { tagged("#", *tag.text); },
                              [&](Reference reference) {
                                  Open('{');
                                  Key("^var").Text(program_.name(reference.name).text);
                                  Key("ci").Number(reference.scope);
                                  Close('}');
                              }},
                   value);
    }

    /// JSON has no infinity or NaN, and a float without a point would come back as an integer.
    void WriteFloat(float number) {
        constexpr float Largest = std::numeric_limits<float>::max();
        // NaN becomes 0, and an infinity becomes the largest finite number of its sign.
        const std::string text = FormatFloat(std::isnan(number) ? 0 : std::clamp(number, -Largest, Largest));
        out_ += text;
        // "3" becomes "3.0", while "0.5" or a number with an exponent already reads as a float.
        out_ += text.find_first_of(".e") == std::string::npos ? ".0," : ",";
    }

    void WriteList(const List& list) {
        Open('{');
        Key("list").Open('{');
        for (const ListItem* item : list.items())
            Key(item->origin->name + '.' + item->name).Number(item->value);
        Close('}');
        // Items name their lists in their keys, as in "List.item". An empty list has no items to
        // do so, and its origins are written out to keep them.
        if (list.empty()) {
            Key("origins").Open('[');
            for (const ListDefinition* origin : list.origins())
                Text(origin->name);
            Close(']');
        }
        Close('}');
    }

    void Open(char bracket) { out_ += bracket; }

    void Close(char bracket) {
        // "[1,2," becomes "[1,2],". Just after an opening bracket there is no comma to take back,
        // so an empty array or object comes out right too.
        if (out_.back() == ',')
            out_.pop_back();
        out_ += bracket;
        out_ += ',';
    }

    StateWriter& Key(std::string_view key) {
        Text(key);
        // `Text` ends with a comma, which becomes the colon. A value must follow at once, which is
        // why the writer is returned for chaining.
        out_.back() = ':';
        return *this;
    }

    void Flag(bool flag) { out_ += flag ? "true," : "false,"; }

    void Number(std::int64_t number) {
        // The longest 64-bit number takes 20 characters with its sign. One place is held back from
        // `to_chars` for the comma.
        std::array<char, 24> digits;
        char* end = std::to_chars(digits.data(), digits.data() + digits.size() - 1, number).ptr;
        *end++ = ',';
        out_.append(digits.data(), end - digits.data());
    }

    // Copies runs of plain characters in one go and stops only for those that need escaping. For
    // a"b it appends a, then the escaped quote, and the rest after the loop. The prefix is written
    // as it is, so it must not need escaping.
    void Text(std::string_view text, std::string_view prefix = {}) {
        out_ += '"';
        if (!prefix.empty())
            out_ += prefix;
        std::size_t plainFrom = 0;
        for (std::size_t i = 0; i < text.size(); ++i) {
            // As a signed `char`, the bytes of non-ASCII letters would be negative and pass for
            // control characters. Unsigned, they are copied unchanged.
            const auto letter = static_cast<unsigned char>(text[i]);
            if (letter >= ' ' && letter != '"' && letter != '\\')
                continue;
            out_ += text.substr(plainFrom, i - plainFrom);
            plainFrom = i + 1;
            constexpr std::string_view Hex = "0123456789abcdef";
            if (letter == '\n')
                out_ += "\\n";
            else if (letter >= ' ')
                out_ += {'\\', text[i]};
            else
                out_ += {'\\', 'u', '0', '0', Hex[letter / 16], Hex[letter % 16]};
        }
        out_ += text.substr(plainFrom);
        out_ += '"';
        out_ += ',';
    }

    const Program& program_;
    std::string out_;
};

}  // namespace

std::string WriteState(const Program& program, const State& state, std::span<const Value> defaults) {
    return StateWriter(program).Write(state, defaults);
}

}  // namespace moonvale::ink
