#pragma once

#include "app/LaunchOptions.h"
#include "frame/hub/Holders.h"
#include "platform/async/Task.h"
#include "platform/sdk/AdMediationSdk.h"

namespace moonvale {

/// The entry component: registers the application's long-lived mediators, commands and proxies, and hands over to the
/// start-up sequence. The order of registration decides who answers a notification first.
class MainController final : public Owner {
public:
    static constexpr int TargetFrameRate = 60;

    explicit MainController(DebugTools debugTools);
    ~MainController() override;

    Task<> Start();

private:
    void CreateAndRegisterMediators();
    void CreateAndRegisterCommands();
    void CreateAndRegisterProxies();
    void StartLoadingMarker() const;

    Task<> StartDebugTools();
    void AddDebugProxies();
    Task<> CheckAndSetLocalBundlesExists();
    Task<> ShowLaunchParametersUIAsync();
    void ShowEnvironmentRibbon();

    DebugTools debugTools_;
    std::shared_ptr<AdMediationSdk> adMediation_;
    Facade& facade_ = Facade::GetInstance();
    Mediators mediators_{facade_};
    Commands commands_{facade_};
    Proxies proxies_{facade_};
};

}  // namespace moonvale
