/*
 * Lets a tester set up a launch and shows what was chosen. The launch screen fills its rows with
 * switches that write through to the remote config, the preferences and the environment proxies,
 * then waits until the start button sets a flag. The two ribbons read their text when they are
 * constructed.
 */
#include "services/debug/LaunchTools.h"

#include <fmt/format.h>

#include "backend/content/BundleApiLocalServerHelper.h"
#include "backend/remote/RemoteConfigMediator.h"
#include "platform/async/FrameLoop.h"
#include "platform/device/Preferences.h"
#include "services/debug/DebugControls.h"
#include "services/debug/DebugProxies.h"
#include "services/debug/UIDebugSettingsWindow.h"

namespace moonvale {

LaunchParametersScreenMediator::LaunchParametersScreenMediator(Facade& facade,
                                                               std::shared_ptr<LaunchParametersScreen> window)
    : WindowMediator(facade, Name, window), rows_(window->node.Find("rows")) {
    // The button only raises the flag; ShowUIAsync waits for it and closes the screen.
    Listen(rows_.Find<Button>("start").clicked(), [this] { isSelected_ = true; });
    EnvironmentToggle(rows_, facade);
    ConfigToggle(rows_, facade);
}

void LaunchParametersScreenMediator::SetLaunchParametersTests() {
    for (const auto& [title, key] : {std::pair{"Tutorial", "tutorial_enabled"},
                                     {"Interstitial ads", "interstitial_ads"},
                                     {"Starter Pack", "starter_pack"}})
        SetABTestOverride(title, key, {"Enabled", "Disabled"}, {"true", "false"});
}

// Adds one row that overrides a remote value. Names and values are matched by index: for
// "Tutorial", "Enabled" is index 0 and sets `tutorial_enabled` to "true", while "Disabled" is
// index 1 and sets "false".
void LaunchParametersScreenMediator::SetABTestOverride(std::string_view testName, const std::string& key,
                                                       const std::vector<std::string>& parameterNames,
                                                       const std::vector<std::string>& values) const {
    const auto preference = "MV_remoteconfig_override_" + key;
    const auto apply = [=, remoteConfig = GetRemoteConfigMediator(facade)](int index) {
        // None, and a stored index beyond the list, remove the override, so the remote value
        // applies again.
        if (index >= 0 && index < std::ssize(values))
            remoteConfig->SetOverride(key, values[index]);
        else
            remoteConfig->RemoveOverride(key);
        Preferences::SetInt(preference, index);
    };
    const int stored = Preferences::GetInt(preference, DebugOptions::None);
    DebugOptions::Create(rows_, testName, parameterNames, stored, true, apply);
    // Applies the stored choice at once, since creating the row only displays it. An earlier
    // override thus holds without a new tap.
    apply(stored);
}

Task<> LaunchParametersScreenMediator::ShowUIAsync() {
    // Rows added since construction come after the button, so it is moved back to the end.
    rows_.Find("start").SetAsLastSibling();
    window->node.SetActive(true);
    co_await WaitUntil([this] { return isSelected_; });
    Close();
}

EnvironmentRibbonMediator::EnvironmentRibbonMediator(Facade& facade, std::shared_ptr<EnvironmentRibbon> ribbon)
    : ViewMediator(facade, Name, std::move(ribbon)) {
    const auto environment = facade.GetProxy<AssetBundleEnvironmentProxy>()->GetEnvironment();
    // Production shows its name alone; other environments are preceded by the configuration's
    // name, as in "name-environment".
    Text(view->node)
        .SetText(environment == AssetBundleEnvironment::Prod
                     ? environment
                     : fmt::format("{}-{}", facade.GetProxy<BaseConfigUrlProxy>()->GetUrlName(), environment));
    Listen(Button(view->node).clicked(),
           [&facade] { LoadAndRegisterWindowIfNotPresent<UIDebugSettingsWindowMediator>(facade)->ShowDialog(); });
}

CommitHashRibbonMediator::CommitHashRibbonMediator(Facade& facade, std::shared_ptr<CommitHashRibbon> ribbon)
    : ViewMediator(facade, Name, std::move(ribbon)) {
    constexpr size_t ShortHashLength = 8;
    Component::Attach<GitCommitHashLabel>(view->node, ShortHashLength);
}

}  // namespace moonvale
