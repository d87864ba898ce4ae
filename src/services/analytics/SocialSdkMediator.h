#pragma once

#include "frame/hub/Mediator.h"
#include "platform/async/Task.h"
#include "platform/sdk/Analytics.h"

namespace moonvale {

/// Starts the social network's SDK, holds app events back until it has started, and reports the first launch and each
/// finished session to it.
class SocialSdkMediator final : public Mediator {
public:
    static constexpr std::string_view Name = "SocialSdkMediator";

    explicit SocialSdkMediator(Facade& facade);

    void Initialize();
    /// Done once the app is activated.
    Task<> initializationTask() const { return initialization_.task(); }
    Task<> LogAppEvent(std::string name, std::optional<float> valueToSum = {}, Json parameters = Json::object());

private:
    void Activate();
    Task<> ReportSession(float seconds);

    SocialSdk sdk_;
    CompletionSource<> initialization_;
};
inline constexpr Accessor<SocialSdkMediator> GetSocialSdkMediator;

}  // namespace moonvale
