/*
 * Plays a compiled story for the game. The calls work on one Playback, which joins a shared
 * program with the state that changes as lines run: Continue runs a line, tells the observers
 * which globals were assigned, then returns the text in the flow's output. Values leave through
 * ToVariable and come back through ToValue, which looks at the variable's present value to restore
 * what the outer type cannot say. Construction runs the global declarations first, and the values
 * they leave are the defaults that SaveState and LoadState need.
 */
#include "ink/Story.h"

#include <algorithm>

#include "ink/Interpreter.h"
#include "ink/LineRunner.h"
#include "ink/SavedState.h"

namespace moonvale::ink {
namespace {

// The last case takes the kinds without an outer type of their own: text goes out unchanged, a
// Void or a reference as an empty string.
Variable ToVariable(const Value& value) {
    return std::visit(Overloaded{[](bool flag) -> Variable { return std::int32_t{flag}; },
                                 [](std::int32_t number) -> Variable { return number; },
                                 [](float number) -> Variable { return number; },
                                 [](const SharedList& list) -> Variable { return ListText{list->ToText()}; },
                                 [](Position target) -> Variable { return DivertPath{PathOf(target)}; },
                                 [&](const auto&) -> Variable { return ToText(value); }},
                      value);
}

/// Two LISTs may have an item of the same name; those the variable already draws from come first.
List ParseList(std::string_view names, const Value& current, const Program& program) {
    List::Origins candidates;
    if (const auto* list = std::get_if<SharedList>(&current))
        candidates = (*list)->origins();
    for (const ListDefinition& definition : program.lists())
        candidates.push_back(&definition);

    constexpr std::string_view Separator = ", ";
    List list;
    // Empty input skips the loop and gives an empty list, to which SetGlobal gives back the
    // origins of the old one.
    while (!names.empty()) {
        const std::string_view name = names.substr(0, names.find(Separator));
        // An item already taken is passed over, so "a, a" means the items named a of two LISTs,
        // and fails if only one LIST has such an item.
        const auto origin = std::ranges::find_if(candidates, [&](const ListDefinition* candidate) {
            return candidate->Find(name) && !list.Has(candidate->Find(name));
        });
        if (origin == candidates.end())
            throw Error("The story has no list item '" + std::string(name) + "'");
        list.Add((*origin)->Find(name));
        // The last name has no separator behind it, so the cut is capped. With "a, bc" the first
        // cut takes 3 characters, the second min(2, 4) = 2.
        names.remove_prefix(std::min(names.size(), name.size() + Separator.size()));
    }
    return list;
}

Value ToValue(const Variable& variable, const Value& current, const Program& program) {
    return std::visit(
        Overloaded{[&](std::int32_t number) -> Value {
                       // A boolean that went out as 1 or 0 still prints as true or false when it comes back.
                       const bool isFlag = std::holds_alternative<bool>(current) && (number == 0 || number == 1);
                       // For a variable that holds true, 0 gives false, but 2 replaces the boolean
                       // with an integer.
                       return isFlag ? Value(number == 1) : Value(number);
                   },
                   [](float number) -> Value { return number; },
                   [](const std::string& text) -> Value { return MakeText(text); },
                   [&](const ListText& list) -> Value { return MakeList(ParseList(list.items, current, program)); },
                   [&](const DivertPath& divert) -> Value {
                       const Position target = program.Find(divert.path);
                       // An empty path is refused even if Find has a place for it.
                       if (!target || divert.path.empty())
                           throw Error("The story has no '" + divert.path + "' to divert to");
                       return target;
                   }},
        variable);
}

}  // namespace

std::string ToString(const Variable& variable) {
    return std::visit(
        Overloaded{[](std::int32_t number) { return std::to_string(number); },
                   [](float number) { return FormatFloat(number); }, [](const std::string& text) { return text; },
                   [](const ListText& list) { return list.items; },
                   [](const DivertPath& divert) { return divert.path; }},
        variable);
}

// Defaults and observers are indexed by global slot, like the globals of the state, so the three
// must keep the same length and order.
struct Story::Playback {
    std::shared_ptr<const Program> program;
    Limits limits;
    State state;
    std::vector<Value> defaults;
    std::vector<Observer> observers;

    std::uint32_t SlotOf(std::string_view name) const {
        const auto slot = program->FindGlobal(name);
        if (!slot)
            throw Error("The story has no variable '" + std::string(name) + "'");
        return *slot;
    }

    void TellObservers() {
        // The exchange empties the list before the first call. An observer that sets a variable
        // thus fills a new list and starts a round of its own, and does not change the vector
        // under this loop. The value passed on is the one held at the time of the call.
        for (const std::uint32_t slot : std::exchange(state.flow.assignedGlobals, {})) {
            // A copy, since an observer may remove itself.
            if (const Observer observer = observers[slot])
                observer(program->name(program->globals()[slot]).text, ToVariable(state.globals[slot]));
        }
    }
};

Story::Story(std::string_view compiledJson, std::int32_t seed, Limits limits)
    : Story(Program::Read(compiledJson), seed, limits) {}

Story::Story(std::shared_ptr<const Program> program, std::int32_t seed, Limits limits)
    : playback_(std::make_unique<Playback>(program, limits, State(*program))) {
    State& state = playback_->state;
    // A story without this container starts with the globals as State made them.
    if (const Position declarations = program->Find("global decl")) {
        state.flow.frame().position = declarations;
        RunLine(*program, state, limits, std::chrono::steady_clock::time_point::max());
    }
    // Must come after the declarations have run and before the first line can change a global.
    playback_->defaults = state.globals.values();
    playback_->observers.resize(playback_->defaults.size());
    // A new flow drops the position, output and assigned slots of the declaration run, while the
    // globals, which lie outside the flow, stay. The seed takes effect only from here.
    state.flow = {.seed = seed};
    state.flow.frame().position = {&program->root(), 0};
}

// These are defined here because unique_ptr needs the complete Playback to delete it. A story that
// was moved from has no Playback and may only be assigned to or destroyed.
Story::Story(Story&&) noexcept = default;
Story& Story::operator=(Story&&) noexcept = default;
Story::~Story() = default;

bool Story::canContinue() const { return playback_->state.flow.canContinue(); }

std::string Story::Continue() { return Continue(std::chrono::steady_clock::time_point::max()); }

std::string Story::Continue(std::chrono::steady_clock::time_point deadline) {
    if (!canContinue())
        throw Error("The story cannot continue: it is over, or waits for a choice");
    RunLine(*playback_->program, playback_->state, playback_->limits, deadline);
    // Comes after the whole line, so a variable assigned twice in it is reported once, with its
    // last value.
    playback_->TellObservers();
    return currentText();
}

std::string Story::currentText() const { return playback_->state.flow.output.Text(); }

std::vector<std::string> Story::currentTags() const { return playback_->state.flow.output.Tags(); }

std::vector<Choice> Story::currentChoices() const {
    std::vector<Choice> choices;
    for (const PendingChoice& choice : playback_->state.flow.choices) {
        if (!choice.isFallback && !canContinue())
            choices.push_back({choice.text, choice.tags});
    }
    return choices;
}

// The index counts offered choices, while i counts the pending ones. With a fallback, A and B
// pending, index 1 skips the fallback, passes A and takes i = 2. A negative index matches nothing
// and ends in the error.
void Story::ChooseChoiceIndex(int index) {
    const std::vector<PendingChoice>& choices = playback_->state.flow.choices;
    int offered = 0;
    for (std::size_t i = 0; i < choices.size() && !canContinue(); ++i) {
        if (!choices[i].isFallback && offered++ == index)
            return Interpreter(*playback_->program, playback_->state, playback_->limits,
                               std::chrono::steady_clock::time_point::max())
                .TakeChoice(i);
    }
    throw Error("Choice " + std::to_string(index) + " is out of range: the story offers " + std::to_string(offered));
}

std::vector<std::string> Story::variableNames() const {
    std::vector<std::string> names;
    for (const NameId name : playback_->program->globals())
        names.push_back(playback_->program->name(name).text);
    return names;
}

std::optional<Variable> Story::GetVariable(std::string_view name) const {
    const auto slot = playback_->program->FindGlobal(name);
    return slot ? std::optional(ToVariable(playback_->state.globals[*slot])) : std::nullopt;
}

void Story::SetVariable(std::string_view name, const Variable& value) {
    const Program& program = *playback_->program;
    const std::uint32_t slot = playback_->SlotOf(name);
    // ToValue throws before anything is written, so a refused value leaves the variable as it was.
    Variables(program, playback_->state).SetGlobal(slot, ToValue(value, playback_->state.globals[slot], program));
    playback_->TellObservers();
}

void Story::ObserveVariable(std::string_view name, Observer observer) {
    playback_->observers[playback_->SlotOf(name)] = std::move(observer);
}

// The nullptr becomes an empty function, which TellObservers skips. An unknown name throws here
// too.
void Story::RemoveVariableObserver(std::string_view name) { ObserveVariable(name, nullptr); }

std::string Story::SaveState() const { return WriteState(*playback_->program, playback_->state, playback_->defaults); }

void Story::LoadState(std::string_view json) {
    // ReadState returns a whole new state, so the old one is replaced only once reading has
    // succeeded.
    playback_->state = ReadState(*playback_->program, json, playback_->defaults);
}

}  // namespace moonvale::ink
