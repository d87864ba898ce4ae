/*
 * Rebuilds a playing state from saved JSON and checks it against the story. `ReadState` parses the
 * text, and `StateReader` fills a new `State`: the flow with its threads, frames and choices
 * first, then the globals and the counters. Saved paths and names are looked up in the `Program`,
 * mostly through `Locate` and `ReadName`, which throw when the story lacks them. Counters are more
 * lenient, so that a save can outlive small changes to the story.
 */
#include <algorithm>

#include "ink/Error.h"
#include "ink/Json.h"
#include "ink/SavedState.h"

namespace moonvale::ink {
namespace {

using json::Find;
using json::Member;

// The words continue the prefix added in `ReadState`, so the whole message reads as one sentence.
[[noreturn]] void NotInStory(const std::string& what) {
    throw Error("it is from another story: this one has no " + what);
}

// The limit itself is accepted: with -1 as the lowest, -1 passes and -2 throws.
std::int32_t AtLeast(std::int32_t lowest, const json::Node& node) {
    const std::int32_t number = json::Integer(node);
    if (number < lowest)
        json::Unexpected(node, "a number from " + std::to_string(lowest) + " up");
    return number;
}

class StateReader {
public:
    explicit StateReader(const Program& program) : program_(program) {}

    State Read(const json::Node& document, std::span<const Value> defaults) const {
        const std::int32_t version = json::Integer(Member(document, "inkSaveVersion"));
        if (version != SaveVersion)
            throw Error("save version " + std::to_string(version) + " is not supported");

        // The constructor sizes the globals and counters for this story, so the slots found below
        // fit.
        State state(program_);
        Flow& flow = state.flow;
        ReadFlow(Member(Member(document, "flows"), "DEFAULT_FLOW"), flow);
        for (const json::Node& value : json::Array(Member(document, "evalStack")))
            flow.stack.push_back(ReadValue(value));
        // A state that has not begun its first turn holds -1.
        flow.turn = AtLeast(-1, Member(document, "turnIdx"));
        flow.seed = json::Integer(Member(document, "storySeed"));
        flow.previousRandom = json::Integer(Member(document, "previousRandom"));

        // A save leaves out globals that equal their defaults, so the defaults go in first and the
        // saved values replace them. In the other order the defaults would wipe out what was
        // loaded.
        for (std::size_t slot = 0; slot < defaults.size(); ++slot)
            state.globals.Set(slot, defaults[slot]);
        for (const auto& [name, value] : json::Object(Member(document, "variablesState"))) {
            const auto slot = program_.FindGlobal(name);
            if (!slot)
                NotInStory("variable '" + name + "'");
            state.globals.Set(*slot, ReadValue(value));
        }

        for (const auto& [path, count] : json::Object(Member(document, "visitCounts"))) {
            // This sets the visits and leaves `lastTurn` empty. A path without a counter is
            // skipped, and its count is not checked.
            if (const auto slot = FindCounter(path))
                state.counters.Set(*slot, {AtLeast(0, count)});
        }
        // The turns must follow the visits, because `Set` replaces the whole counter. With 3
        // visits already loaded, a saved turn of 5 gives {3, 5}; in the other order the visits
        // would clear the turn.
        for (const auto& [path, turn] : json::Object(Member(document, "turnIndices"))) {
            if (const auto slot = FindCounter(path))
                state.counters.Set(*slot, {state.counters[*slot].visits, AtLeast(-1, turn)});
        }
        return state;
    }

private:
    /// A corrected story may have moved a sequence or stopped counting a choice, but it keeps its knots.
    std::optional<std::uint32_t> FindCounter(std::string_view path) const {
        // Only the first component has to exist. For "knot.2.c-0", a missing "knot" throws here,
        // whereas a missing rest makes the lookup below come back null and the count is dropped.
        Locate(path.substr(0, path.find('.')));
        const Container* container = ContainerAt(program_.Find(path));
        if (!container || !(container->countsVisits || container->countsTurns))
            return std::nullopt;
        return container->counter;
    }

    Position Locate(std::string_view path) const {
        const Position position = program_.Find(path);
        if (!position)
            NotInStory("'" + std::string(path) + "'");
        return position;
    }

    // Any name known to the story will do here, not just a global, because temporaries and
    // references are read through it too.
    NameId ReadName(const std::string& text) const {
        const auto name = program_.FindName(text);
        if (!name)
            NotInStory("variable '" + text + "'");
        return *name;
    }

    void ReadFlow(const json::Node& node, Flow& flow) const {
        const json::Node& threads = Member(Member(node, "callstack"), "threads");
        // A new `Flow` already holds one thread, which would otherwise stay in front of the saved
        // ones.
        flow.threads.clear();
        for (const json::Node& thread : json::Array(threads))
            flow.threads.push_back(ReadThread(thread));
        // `Flow::thread` and `Flow::frame` use the last thread without checking, so an empty list
        // must be refused.
        if (flow.threads.empty())
            json::Unexpected(threads, "a thread");

        for (const json::Node& piece : json::Array(Member(node, "outputStream")))
            flow.output.Append(ReadPiece(piece));

        for (const json::Node& saved : json::Array(Member(node, "currentChoices"))) {
            PendingChoice& choice = flow.choices.emplace_back();
            choice.text = json::Text(Member(saved, "text"));
            choice.target = Locate(json::Text(Member(saved, "targetPath")));
            // The threads of choices are stored apart, keyed by this number as text. After two
            // running threads, the first choice refers to "2".
            const std::string thread = std::to_string(json::Integer(Member(saved, "originalThreadIndex")));
            choice.thread = ReadThread(Member(Member(node, "choiceThreads"), thread.c_str()));
            if (const json::Node* isFallback = Find(saved, "isInvisibleDefault"))
                choice.isFallback = json::Flag(*isFallback);
            if (const json::Node* tags = Find(saved, "tags")) {
                for (const json::Node& tag : json::Array(*tags))
                    choice.tags.push_back(json::Text(tag));
            }
        }
    }

    Thread ReadThread(const json::Node& node) const {
        // The default of one frame is overridden, so that only saved frames end up in the thread.
        Thread thread{.frames = {}};
        for (const json::Node& frame : json::Array(Member(node, "callstack")))
            thread.frames.push_back(ReadFrame(frame));
        if (thread.frames.empty())
            json::Unexpected(node, "a thread with a call stack");
        if (const json::Node* previous = Find(node, "previousContentObject"))
            thread.previous = Locate(json::Text(*previous));
        return thread;
    }

    Frame ReadFrame(const json::Node& node) const {
        Frame frame;
        // A frame saved without "cPath" keeps an empty position.
        if (const json::Node* path = Find(node, "cPath")) {
            const Container* container = ContainerAt(Locate(json::Text(*path)));
            const std::int32_t index = AtLeast(Position::Whole, Member(node, "idx"));
            // For a container of 4 instructions, the index may run from `Position::Whole` to 3. An
            // empty container still accepts 0, which is why the size counts as at least 1. A path
            // that ends at a plain instruction has no container and is refused.
            if (!container || index >= std::max(container->size(), 1))
                NotInStory("'" + json::Text(*path) + "." + std::to_string(index) + "'");
            frame.position = {container, index};
        }
        frame.inExpression = json::Flag(Member(node, "exp"));
        const std::int32_t kind = AtLeast(0, Member(node, "type"));
        // The number is checked before the cast, so `kind` holds one of the two named values.
        if (kind > static_cast<int>(CallKind::Function))
            json::Unexpected(Member(node, "type"), "a kind of call");
        frame.kind = static_cast<CallKind>(kind);
        if (const json::Node* start = Find(node, "outputStart"))
            frame.outputStart = AtLeast(0, *start);
        if (const json::Node* temporaries = Find(node, "temp")) {
            for (const auto& [name, value] : json::Object(*temporaries))
                frame.temporaries.emplace_back(ReadName(name), ReadValue(value));
        }
        return frame;
    }

    Output::Piece ReadPiece(const json::Node& node) const {
        using enum Output::Kind;
        static constexpr std::pair<std::string_view, Output::Kind> Markers[] = {
            {"<>", Glue}, {"str", BeginString}, {"#", BeginTag}, {"/#", EndTag}};
        // Markers are compared first and are stored bare. Printed text is saved with "^" in front,
        // so the word "str" in a story is saved as "^str" and does not match.
        for (const auto& [spelling, kind] : Markers) {
            if (node.is_string() && json::Text(node) == spelling)
                return {kind};
        }
        // A value is acceptable in the output only if it is text or a whole tag; a number or a
        // list is refused.
        const Value value = ReadValue(node);
        if (const auto* text = std::get_if<SharedText>(&value))
            return Output::Piece::Of(*text);
        if (const auto* tag = std::get_if<Tag>(&value))
            return {WholeTag, tag->text};
        json::Unexpected(node, "text");
    }

    Value ReadValue(const json::Node& node) const {
        if (auto value = json::ReadPlainValue(node, program_))
            return std::move(*value);
        if (node.is_object()) {
            // An empty path means no position here. `Locate` would turn it into the root.
            if (const json::Node* path = Find(node, "^->"))
                return json::Text(*path).empty() ? Position{} : Locate(json::Text(*path));
            if (const json::Node* name = Find(node, "^var"))
                return Reference{ReadName(json::Text(*name)), json::Integer(Member(node, "ci"))};
        }
        json::Unexpected(node, "a value");
    }

    const Program& program_;
};

}  // namespace

// The state is returned by value, so a failed load leaves any state the caller already has as it
// was.
State ReadState(const Program& program, std::string_view text, std::span<const Value> defaults) {
    try {
        return StateReader(program).Read(json::Parse(text), defaults);
    } catch (const Error& failure) {
        throw Error(std::string("Cannot load the saved state: ") + failure.what());
    }
}

}  // namespace moonvale::ink
