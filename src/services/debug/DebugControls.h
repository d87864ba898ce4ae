#pragma once

#include "frame/windows/UIWindow.h"

namespace moonvale {

/// A titled row of options of which at most one is on.
class DebugOptions : public Component {
public:
    static constexpr int None = -1;

    /// `chosen` gets the index of the option that was switched on; with `canBeEmpty`, also `None`.
    static DebugOptions& Create(const Node& parent, std::string_view title, const std::vector<std::string>& options,
                                int initial, bool canBeEmpty, std::function<void(int)> chosen);

    using Component::Component;

private:
    std::vector<Toggle> toggles_;
};

/// The switch of the content-package environment.
DebugOptions& EnvironmentToggle(const Node& parent, const Facade& facade);
/// The switch of the configuration server's path.
DebugOptions& ConfigToggle(const Node& parent, const Facade& facade);

/// A collapsible section of the debug settings, which remembers whether it is open.
class UIDebugSection final : public Component {
public:
    /// Opens as it was left, or as its template says the first time.
    UIDebugSection(Node node, std::string_view name);

    /// These add a tool. `name` is the item's object name.
    Button AddButton(std::string_view name, std::string_view label, Callback action);
    void AddToggle(std::string_view name, std::string_view label, std::function<void(bool)> action);
    Text AddText(std::string_view name, std::string_view text = {});
    /// Runs `action` every time the section comes into view.
    void WhenShown(Callback action) { whenShown_.push_back(std::move(action)); }

    const Node content = Find("content");

private:
    void OnEnable() override;

    std::vector<Callback> whenShown_;
};

/// Shows the commit that the program was built from, and hides while that is unknown.
class GitCommitHashLabel final : public Component {
public:
    GitCommitHashLabel(Node label, size_t charLimit = 0);

    void Copy();

private:
    std::string shown_;
};

}  // namespace moonvale
