#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "ink/Error.h"
#include "ink/Limits.h"

namespace moonvale::ink {

class Program;

/// The value of a list variable as a story prints it: item names joined by ", ".
struct ListText {
    std::string items;
    bool operator==(const ListText&) const = default;
};

/// The value of a divert variable, such as "knot.stitch".
struct DivertPath {
    std::string path;
    bool operator==(const DivertPath&) const = default;
};

/// A story variable as the game sees it. True and false are 1 and 0.
using Variable = std::variant<std::int32_t, float, std::string, ListText, DivertPath>;

std::string ToString(const Variable& variable);

struct Choice {
    std::string text;
    std::vector<std::string> tags;
};

/// An ink story being played. This is the only header of the runtime that the game needs.
/// Every failure is an `Error`.
class Story {
public:
    using Observer = std::function<void(const std::string& name, const Variable& value)>;

    /// Starts the compiled story at its beginning. The seed decides RANDOM and shuffles.
    explicit Story(std::string_view compiledJson, std::int32_t seed = 0, Limits limits = {});
    explicit Story(std::shared_ptr<const Program> program, std::int32_t seed = 0, Limits limits = {});
    Story(Story&&) noexcept;
    Story& operator=(Story&&) noexcept;
    ~Story();

    bool canContinue() const;
    /// The next line, with its line break. After a fault in the script the story is over, until a state is loaded.
    std::string Continue();
    /// As `Continue`, for a caller that reads several lines at once: a script still running at `deadline` fails as an
    /// endless loop, even within the time the limits give one line.
    std::string Continue(std::chrono::steady_clock::time_point deadline);
    std::string currentText() const;
    std::vector<std::string> currentTags() const;

    /// Empty while the story can continue.
    std::vector<Choice> currentChoices() const;
    void ChooseChoiceIndex(int index);

    /// The global variables, in the order of their declarations.
    std::vector<std::string> variableNames() const;
    std::optional<Variable> GetVariable(std::string_view name) const;
    void SetVariable(std::string_view name, const Variable& value);

    /// The observer hears of `SetVariable` at once, and of the script's assignments once at the end of their line.
    /// A variable has one observer.
    void ObserveVariable(std::string_view name, Observer observer);
    void RemoveVariableObserver(std::string_view name);

    std::string SaveState() const;
    /// Leaves the story as it was when the state cannot be loaded. Observers are not called.
    void LoadState(std::string_view json);

private:
    struct Playback;
    std::unique_ptr<Playback> playback_;
};

}  // namespace moonvale::ink
