#pragma once

#include "frame/windows/UIWindow.h"
#include "platform/async/Task.h"

// What a development build shows around its start.
namespace moonvale {

using LaunchParametersScreen = UIWindow;

/// Lets a tester override remote switches and choose the environment before the game starts.
class LaunchParametersScreenMediator final : public WindowMediator<LaunchParametersScreen> {
public:
    static constexpr std::string_view Name = "LaunchParametersScreenMediator";
    static constexpr std::string_view Resource = "UILaunchParametersScreen";

    LaunchParametersScreenMediator(Facade& facade, std::shared_ptr<LaunchParametersScreen> window);

    void SetLaunchParametersTests();
    /// Done when the start button has been pressed.
    Task<> ShowUIAsync();
    void Close(Callback /*onComplete*/ = {}) override { window->node.SetActive(false); }

private:
    void SetABTestOverride(std::string_view testName, const std::string& key,
                           const std::vector<std::string>& parameterNames,
                           const std::vector<std::string>& values) const;

    const Node rows_;
    bool isSelected_ = false;
};

using EnvironmentRibbon = UIWindow;

/// Names the chosen environment; a tap on it opens the debug settings.
class EnvironmentRibbonMediator final : public ViewMediator<EnvironmentRibbon> {
public:
    static constexpr std::string_view Name = "EnvironmentRibbonMediator";
    static constexpr std::string_view Resource = "UIEnvironmentRibbon";

    EnvironmentRibbonMediator(Facade& facade, std::shared_ptr<EnvironmentRibbon> ribbon);
};

using CommitHashRibbon = UIWindow;

class CommitHashRibbonMediator final : public ViewMediator<CommitHashRibbon> {
public:
    static constexpr std::string_view Name = "CommitHashRibbonMediator";
    static constexpr std::string_view Resource = "UICommitHashRibbon";

    CommitHashRibbonMediator(Facade& facade, std::shared_ptr<CommitHashRibbon> ribbon);
};
inline constexpr Accessor<CommitHashRibbonMediator> GetCommitHashRibbonMediator;

}  // namespace moonvale
