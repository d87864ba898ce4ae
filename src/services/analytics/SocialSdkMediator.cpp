/*
 * Forwards app events to the social SDK once it is active. Initialization ends in activation,
 * which completes a task that every event awaits first, so events raised earlier are sent later
 * instead of being lost. The launch and session notifications observed in the constructor feed the
 * same path.
 */
#include "services/analytics/SocialSdkMediator.h"

#include "frame/common/Tolva.h"
#include "frame/hub/AppTopics.h"
#include "platform/async/FrameLoop.h"
#include "platform/sdk/CrashReporter.h"
#include "services/analytics/AnalyticsTimerMarkerMediator.h"
#include "services/analytics/AnalyticsTopics.h"
#include "story/economy/PlayerPlaythroughProgressProxy.h"

namespace moonvale {

SocialSdkMediator::SocialSdkMediator(Facade& facade) : Mediator(facade, Name) {
    Observe(AppLaunch, [this] {
        if (GetPlayerPlaythroughProgressProxy(this->facade)->playerData().isFirstLaunch)
            LogAppEvent(SocialSdk::ActivatedApp);
    });
    Observe(SessionDuration, [this](TimeSpan length) { ReportSession(static_cast<float>(length.totalSeconds())); });
}

void SocialSdkMediator::Initialize() {
    try {
        // An SDK that is already running is only activated, and no timing marker is registered.
        if (sdk_.isInitialized())
            return Activate();
        GetAnalyticsTimerMarkerMediator(facade)->RegisterMarker(AnalyticsTimerMarkerEvents::SocialSdkInitialized);
        sdk_.Initialize(Guard([this] {
            GetAnalyticsTimerMarkerMediator(facade)->CompleteMarker(AnalyticsTimerMarkerEvents::SocialSdkInitialized);
            Activate();
        }));
    } catch (const std::exception& failure) {
        Tolva::LogError(std::string("Troubles initializing social SDK: ") + failure.what());
        CrashReporter::LogException(failure);
    }
}

void SocialSdkMediator::Activate() {
    sdk_.ActivateApp();
    // A repeated Initialize can get here again, hence the Try form.
    initialization_.TrySetResult();
}

// The name and parameters are taken by value because the coroutine may outlive the caller's
// arguments while it waits.
Task<> SocialSdkMediator::LogAppEvent(std::string name, std::optional<float> valueToSum, Json parameters) {
    co_await initializationTask();
    sdk_.LogAppEvent(name, valueToSum, parameters);
}

// SessionDuration arrives when the player is already back, so the deactivation is sent late, with
// the session's length as its value, and an activation follows after a delay to open the next
// session.
Task<> SocialSdkMediator::ReportSession(float seconds) {
    constexpr double ReactivationDelay = 5;
    const Json session{{SocialSdk::TimeBetweenSessions, "session_quanta_0"},
                       {SocialSdk::LaunchSource, "Unclassified"},
                       {SocialSdk::AppInterruptions, 1}};
    co_await LogAppEvent(SocialSdk::DeactivatedApp, seconds, session);
    co_await Delay(ReactivationDelay);
    co_await LogAppEvent(SocialSdk::ActivatedApp);
}

}  // namespace moonvale
