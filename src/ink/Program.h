#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ink/Operators.h"
#include "ink/Value.h"

namespace moonvale::ink {

enum class Opcode : std::uint8_t {
    Enter,    ///< a nested container, `target`
    Literal,  ///< `value`: printed, or pushed inside an expression
    Glue,
    Nothing,
    Operator,

    Divert,          ///< to `target`
    DivertVariable,  ///< to the target held by the variable `name`
    Return,
    TunnelReturn,
    StartThread,
    Done,
    End,
    Choice,  ///< offers `target`

    ReadVariable,
    DeclareGlobal,
    DeclareTemporary,
    Assign,

    BeginExpression,
    EndExpression,
    Print,
    Duplicate,
    Pop,
    BeginString,
    EndString,
    BeginTag,
    EndTag,

    ReadCountOf,  ///< the visits of `target`
    ReadCount,    ///< the visits of the target on the stack
    TurnsSince,
    Turns,
    ChoiceCount,
    VisitIndex,
    ShuffleIndex,
    Random,
    SeedRandom,
    ListFromNumber,
    ListRange,
    ListRandom,
};

/// How a call frame was entered. The numbers are those of saved states.
enum class CallKind : std::uint8_t { Tunnel = 0, Function = 1 };

/// The bits of a compiled choice.
struct ChoiceFlags {
    bool hasCondition : 1 = false;
    bool hasStartText : 1 = false;
    bool hasChoiceOnlyText : 1 = false;
    bool isFallback : 1 = false;
    bool onceOnly : 1 = false;
};

struct Instruction {
    Opcode opcode = Opcode::Nothing;
    Operator op = Operator::Add;
    /// Diverts: taken only when the top of the stack is true.
    bool conditional = false;
    /// Diverts: the frame to push, if it is a call.
    std::optional<CallKind> call;
    ChoiceFlags choice;
    NameId name = 0;
    /// Empty when the story has no such place; `value` then holds the path, for the error message.
    Position target;
    Value value;
};

/// A knot, stitch, choice body or any other block of a story.
struct Container {
    static constexpr std::int32_t NotInFlow = -1;

    const Container* parent = nullptr;
    /// Its place among the parent's instructions, or `NotInFlow` when only a divert leads here.
    std::int32_t indexInParent = NotInFlow;
    std::string path;
    std::vector<Instruction> instructions;
    std::map<std::string, const Container*, std::less<>> children;

    bool countsVisits = false;
    bool countsTurns = false;
    bool countsOnlyAtStart = false;
    /// Its slot in the state's counters, when it counts either.
    std::uint32_t counter = 0;

    std::int32_t size() const { return static_cast<std::int32_t>(instructions.size()); }
};

/// The container that a position stands for, if it is not a plain instruction.
const Container* ContainerAt(Position position);
std::string PathOf(Position position);

/// What a variable name may stand for, apart from a temporary variable.
struct Name {
    std::string text;
    std::optional<std::uint32_t> globalSlot;
    /// Set when it is the name of a list item.
    SharedList listItem;
};

/// A compiled story with its paths and names resolved. It never changes, so any number of stories can play it.
class Program {
public:
    /// Reads compiled ink JSON of format versions 19 to 21. Throws `Error` for anything else.
    static std::shared_ptr<const Program> Read(std::string_view json);

    static constexpr int OldestVersion = 19;
    static constexpr int NewestVersion = 21;

    Program() = default;
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    const Container& root() const { return containers_.front(); }
    /// The containers that count visits or turns, by their `counter`.
    const std::vector<const Container*>& counted() const { return counted_; }
    /// The global variables by slot, which is the order of their declarations.
    const std::vector<NameId>& globals() const { return globals_; }
    const Name& name(NameId id) const { return names_[id]; }
    const std::deque<ListDefinition>& lists() const { return lists_; }

    /// Empty when there is no such place. A path that starts with "." is relative to an instruction of `from`.
    Position Find(std::string_view path, const Container* from = nullptr) const;
    std::optional<NameId> FindName(std::string_view text) const;
    std::optional<std::uint32_t> FindGlobal(std::string_view text) const;
    const ListDefinition* FindList(std::string_view listName) const;
    /// Takes "List.item".
    const ListItem* FindListItem(std::string_view fullName) const;

private:
    friend class ProgramReader;

    std::deque<Container> containers_;
    std::deque<ListDefinition> lists_;
    std::vector<const Container*> counted_;
    std::vector<Name> names_;
    std::map<std::string, NameId, std::less<>> nameIds_;
    std::vector<NameId> globals_;
};

}  // namespace moonvale::ink
