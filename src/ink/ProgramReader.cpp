/*
 * Builds a playable story from its JSON. `Program::Read` parses the text and hands it to
 * `ProgramReader`, which reads the lists, then the tree of containers by recursion, and last links
 * the paths. `ReadContainer` and `ReadInstruction` call each other for nested blocks, while names,
 * counters and global slots are numbered in the shared `Program` as they turn up. Until linking,
 * an instruction carries its destination as text, because the place may not have been read yet.
 */
#include <unordered_map>

#include "ink/Error.h"
#include "ink/Json.h"
#include "ink/Program.h"

namespace moonvale::ink {
namespace {

std::optional<Opcode> FindCommand(std::string_view spelling) {
    using enum Opcode;
    static const std::unordered_map<std::string_view, Opcode> Commands{
        {"<>", Glue},
        {"nop", Nothing},
        {"~ret", Return},
        {"->->", TunnelReturn},
        {"thread", StartThread},
        {"done", Done},
        {"end", End},
        {"ev", BeginExpression},
        {"/ev", EndExpression},
        {"out", Print},
        {"du", Duplicate},
        {"pop", Pop},
        {"str", BeginString},
        {"/str", EndString},
        {"#", BeginTag},
        {"/#", EndTag},
        {"readc", ReadCount},
        {"turns", TurnsSince},
        {"turn", Turns},
        {"choiceCnt", ChoiceCount},
        {"visit", VisitIndex},
        {"seq", ShuffleIndex},
        {"rnd", Random},
        {"srnd", SeedRandom},
        {"listInt", ListFromNumber},
        {"range", ListRange},
        {"lrnd", ListRandom},
    };
    const auto found = Commands.find(spelling);
    return found == Commands.end() ? std::nullopt : std::optional(found->second);
}

// A flag that is absent counts as false.
bool HasFlag(const json::Node& node, const char* key) {
    const json::Node* flag = json::Find(node, key);
    return flag && json::Flag(*flag);
}

// The path waits in `value` as text until `Link` replaces it with a position.
Instruction Towards(Opcode opcode, const json::Node& path) {
    return {.opcode = opcode, .value = MakeText(json::Text(path))};
}

}  // namespace

/// Builds a `Program` in two passes: the containers first, then the paths between them.
class ProgramReader {
public:
    explicit ProgramReader(Program& program) : program_(program) {}

    void Read(const json::Node& document) {
        const std::int32_t version = json::Integer(json::Member(document, "inkVersion"));
        if (version < Program::OldestVersion || version > Program::NewestVersion)
            throw Error("format version " + std::to_string(version) + " is not supported");
        // The lists come first, so that they are complete when `ReadPlainValue` is given the
        // program for the story's contents. A story without "listDefs" simply has none.
        if (const json::Node* lists = json::Find(document, "listDefs"))
            ReadLists(*lists);
        ReadContainer(json::Member(document, "root"), nullptr, Container::NotInFlow, {});
        // Linking has to wait for the whole tree, since a divert may lead to a container that is
        // read after it.
        for (Container& container : program_.containers_) {
            for (Instruction& instruction : container.instructions)
                Link(instruction, container);
        }
    }

private:
    NameId Intern(const std::string& text) {
        // The new id is the size of `names_` before the push, which makes it the index of the name
        // added below. A text seen before keeps its first id, and nothing is pushed.
        const auto [entry, isNew] = program_.nameIds_.try_emplace(text, program_.names_.size());
        if (isNew)
            program_.names_.push_back({.text = text});
        return entry->second;
    }

    void ReadLists(const json::Node& lists) {
        for (const auto& [listName, items] : json::Object(lists)) {
            // Items point back at their list, which a deque allows: adding further lists at its
            // end does not move this one.
            ListDefinition& list = program_.lists_.emplace_back(listName);
            for (const auto& [itemName, value] : json::Object(items))
                list.items.push_back({&list, itemName, json::Integer(value)});
            // This needs a loop of its own. `alone` is made from the address of an item, and
            // adding more items could move them.
            for (const ListItem& item : list.items) {
                const SharedList alone = MakeList(List(&item));
                // An item can be named with or without its list. When two lists share an item
                // name, the bare name stands for the one read last, while "List.item" still tells
                // them apart.
                for (const NameId id : {Intern(item.name), Intern(listName + '.' + item.name)})
                    program_.names_[id].listItem = alone;
            }
        }
    }

    /// A container is an array of instructions whose last element holds its flags and named children, or null.
    const Container& ReadContainer(const json::Node& node, Container* parent, std::int32_t index, std::string name) {
        const json::Node::array_t& elements = json::Array(node);
        if (elements.empty())
            json::Unexpected(node, "a container");
        const json::Node& details = elements.back();
        // The container's own "#n" counts only when the caller gave no name, so the key under
        // which a parent lists a child takes precedence.
        if (const json::Node* ownName = details.is_null() ? nullptr : json::Find(details, "#n");
            ownName && name.empty())
            name = json::Text(*ownName);

        // The container is added before its contents are read, which puts the root at the front,
        // where `Program::root` expects it. The reference and the pointers made from it survive
        // the recursion because a deque does not move its elements when it grows at the end.
        Container& container = program_.containers_.emplace_back(parent, index);
        // Under "knot", an unnamed container at index 3 gets the path "knot.3", and one named
        // "g-0" gets "knot.g-0". The root keeps an empty path, so its children start without a
        // dot.
        if (parent) {
            container.path = parent->path.empty() ? "" : parent->path + '.';
            container.path += name.empty() ? std::to_string(index) : name;
            if (!name.empty())
                parent->children[name] = &container;
        }
        container.instructions.reserve(elements.size() - 1);
        for (std::size_t i = 0; i + 1 < elements.size(); ++i)
            container.instructions.push_back(ReadInstruction(elements[i], container));

        // Containers listed here are not among the instructions, so only their names lead to them.
        // The keys "#f" and "#n" describe the container itself.
        if (!details.is_null()) {
            for (const auto& [key, member] : json::Object(details)) {
                if (key == "#f")
                    SetCountFlags(container, json::Integer(member));
                else if (key != "#n")
                    ReadContainer(member, &container, Container::NotInFlow, key);
            }
        }
        return container;
    }

    void SetCountFlags(Container& container, std::int32_t flags) {
        // Flags of 5 count visits, and only at the start. A value of 4 alone gets no counter, as
        // there is nothing to count.
        container.countsVisits = flags & 1;
        container.countsTurns = flags & 2;
        container.countsOnlyAtStart = flags & 4;
        if (container.countsVisits || container.countsTurns) {
            // The slot must equal the index in `counted_`, because saved states use it to get from
            // a counter back to its container.
            container.counter = program_.counted_.size();
            program_.counted_.push_back(&container);
        }
    }

    Instruction ReadInstruction(const json::Node& node, Container& container) {
        // The instruction is added to its container only after this returns, so `container.size()`
        // is still the index it is about to have.
        if (node.is_array())
            return {.opcode = Opcode::Enter, .target = {&ReadContainer(node, &container, container.size(), {})}};
        // Plain values are tried before commands and operators, so whatever is accepted here is a
        // literal.
        if (auto value = json::ReadPlainValue(node, program_))
            return {.opcode = Opcode::Literal, .value = std::move(*value)};
        if (node.is_string()) {
            if (const auto command = FindCommand(json::Text(node)))
                return {.opcode = *command};
            if (const auto op = FindOperator(json::Text(node)))
                return {.opcode = Opcode::Operator, .op = *op};
        } else if (node.is_object()) {
            if (auto instruction = ReadJump(node))
                return std::move(*instruction);
            if (auto instruction = ReadVariableAccess(node))
                return std::move(*instruction);
        }
        json::Unexpected(node, "an instruction");
    }

    std::optional<Instruction> ReadJump(const json::Node& node) {
        // The game binds no EXTERNAL function, so "x()" calls the ink function of the same name.
        static constexpr std::pair<const char*, std::optional<CallKind>> Diverts[] = {{"->", std::nullopt},
                                                                                      {"f()", CallKind::Function},
                                                                                      {"->t->", CallKind::Tunnel},
                                                                                      {"x()", CallKind::Function}};
        for (const auto& [key, call] : Diverts) {
            const json::Node* target = json::Find(node, key);
            if (!target)
                continue;
            // With "var" the text names a variable instead of a place. It is interned, and `Link`
            // leaves such an instruction alone.
            Instruction divert = HasFlag(node, "var") ? Instruction{.opcode = Opcode::DivertVariable,
                                                                    .name = Intern(json::Text(*target))}
                                                      : Towards(Opcode::Divert, *target);
            divert.conditional = HasFlag(node, "c");
            divert.call = call;
            return divert;
        }
        if (const json::Node* target = json::Find(node, "*")) {
            const json::Node* flags = json::Find(node, "flg");
            // Without "flg" a choice is once-only and nothing else. A value of 20 is 16 + 4:
            // once-only, with choice-only text.
            const std::int32_t bits = flags ? json::Integer(*flags) : 16;
            Instruction choice = Towards(Opcode::Choice, *target);
            choice.choice = {(bits & 1) != 0, (bits & 2) != 0, (bits & 4) != 0, (bits & 8) != 0, (bits & 16) != 0};
            return choice;
        }
        if (const json::Node* target = json::Find(node, "CNT?"))
            return Towards(Opcode::ReadCountOf, *target);
        // The path is kept in `name` here, because the empty position in `value` is what tells
        // `Link` that this literal needs resolving.
        if (const json::Node* target = json::Find(node, "^->"))
            return Instruction{.opcode = Opcode::Literal, .name = Intern(json::Text(*target)), .value = Position{}};
        return std::nullopt;
    }

    std::optional<Instruction> ReadVariableAccess(const json::Node& node) {
        if (const json::Node* name = json::Find(node, "VAR?"))
            return Instruction{.opcode = Opcode::ReadVariable, .name = Intern(json::Text(*name))};
        if (const json::Node* name = json::Find(node, "^var")) {
            const json::Node* scope = json::Find(node, "ci");
            return Instruction{
                .opcode = Opcode::Literal,
                .value = Reference{Intern(json::Text(*name)), scope ? json::Integer(*scope) : Reference::Unresolved}};
        }

        const json::Node* global = json::Find(node, "VAR=");
        const json::Node* name = global ? global : json::Find(node, "temp=");
        if (!name)
            return std::nullopt;
        const NameId id = Intern(json::Text(*name));
        // A reassignment looks the same for globals and temporaries, and it creates no slot.
        if (HasFlag(node, "re"))
            return Instruction{.opcode = Opcode::Assign, .name = id};
        // Only the first declaration of a global takes a slot, the next index in `globals_`. The
        // name itself may have been interned earlier by an instruction that reads it.
        if (global && !program_.names_[id].globalSlot) {
            program_.names_[id].globalSlot = program_.globals_.size();
            program_.globals_.push_back(id);
        }
        return Instruction{.opcode = global ? Opcode::DeclareGlobal : Opcode::DeclareTemporary, .name = id};
    }

    /// A path that leads nowhere is an error only when the story gets there.
    void Link(Instruction& instruction, const Container& container) const {
        const Opcode opcode = instruction.opcode;
        if (opcode == Opcode::Literal && std::holds_alternative<Position>(instruction.value)) {
            instruction.value = program_.Find(program_.name(instruction.name).text, &container);
        } else if (opcode == Opcode::Divert || opcode == Opcode::Choice || opcode == Opcode::ReadCountOf) {
            const std::string& path = *std::get<SharedText>(instruction.value);
            // `Find` would answer an empty path with the root, so an empty path is turned into no
            // position before it gets there.
            instruction.target = path.empty() ? Position{} : program_.Find(path, &container);
            if (instruction.target)
                instruction.value = Void{};
        }
    }

    Program& program_;
};

std::shared_ptr<const Program> Program::Read(std::string_view text) {
    try {
        auto program = std::make_shared<Program>();
        // The program is built in its final place, since the reader stores pointers into it. If
        // reading fails, the unfinished program is dropped with the exception.
        ProgramReader(*program).Read(json::Parse(text));
        return program;
    } catch (const Error& failure) {
        throw Error(std::string("Cannot read the story: ") + failure.what());
    }
}

}  // namespace moonvale::ink
