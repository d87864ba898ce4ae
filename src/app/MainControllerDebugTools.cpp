// The part of the start that only a development build runs.

#include "app/MainController.h"
#include "backend/content/BundleApiLocalServerHelper.h"
#include "platform/scene/Scene.h"
#include "services/debug/DebugProxies.h"
#include "services/debug/LaunchTools.h"

namespace moonvale {

// Start awaits this before it shows the splash window. The proxies come first because the check
// for local bundles writes its result into one of them, and the ribbons come last, once the launch
// screen has closed.
Task<> MainController::StartDebugTools() {
    AddDebugProxies();
    co_await CheckAndSetLocalBundlesExists();
    if (debugTools_ == DebugTools::WithLaunchParameters)
        co_await ShowLaunchParametersUIAsync();
    ShowEnvironmentRibbon();
}

void MainController::AddDebugProxies() {
    proxies_.AddAndRegister<DebugParametersProxy>();
    proxies_.AddAndRegister<AssetBundleEnvironmentProxy>();
    proxies_.AddAndRegister<BaseConfigUrlProxy>();
}

// The answer is stored in DebugParametersProxy, so AddDebugProxies must have run.
Task<> MainController::CheckAndSetLocalBundlesExists() {
    const bool exists = co_await BundleApiLocalServerHelper::CheckLocalBundlesExist();
    GetDebugParametersProxy(facade_)->SetLocalBundlesExists(exists);
}

Task<> MainController::ShowLaunchParametersUIAsync() {
    const auto screen = LoadAndRegisterWindowIfNotPresent<LaunchParametersScreenMediator>(facade_);
    screen->SetLaunchParametersTests();
    co_await screen->ShowUIAsync();
    // The screen serves once per start, so it leaves the facade as soon as its awaited UI is done.
    facade_.RemoveMediator(LaunchParametersScreenMediator::Name);
}

void MainController::ShowEnvironmentRibbon() {
    // Both ribbons go into the scene's overlay instead of the default place for windows.
    LoadAndRegisterWindowIfNotPresent<EnvironmentRibbonMediator>(facade_, true, Scene::overlay());
    LoadAndRegisterWindowIfNotPresent<CommitHashRibbonMediator>(facade_, true, Scene::overlay());
}

}  // namespace moonvale
