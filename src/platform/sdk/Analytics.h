#pragma once

#include <string_view>

#include "platform/json/Json.h"

// The three analytics services. Their local stand-ins append one JSON line for each event to "analytics.jsonl" in the
// log folder; nothing leaves the machine.
namespace moonvale {

/// The back-end platform's analytics.
class CirraneAnalytics {
public:
    static void LogEvent(std::string_view name, const Json& parameters = Json::object());
    /// `value` is a text or null. It goes with every later event.
    static void SetUserProperty(const std::string& name, Json value);
};

/// The attribution events of the publisher's services.
class AttributionAnalytics {
public:
    static void LogEvent(std::string_view name, const Json& parameters);
};

/// The social network's SDK.
class SocialSdk {
public:
    /// The network's standard events and parameters.
    static constexpr const char* ActivatedApp = "social_activate_app";
    static constexpr const char* DeactivatedApp = "social_deactivate_app";
    static constexpr const char* CompletedTutorial = "social_tutorial_completion";
    static constexpr const char* Success = "social_success";
    static constexpr const char* TimeBetweenSessions = "social_time_between_sessions";
    static constexpr const char* LaunchSource = "social_launch_source";
    static constexpr const char* AppInterruptions = "social_app_interruptions";

    bool isInitialized() const { return isInitialized_; }
    /// `onComplete` runs on the main thread, in a later frame.
    void Initialize(std::function<void()> onComplete);
    void ActivateApp() { isActivated_ = true; }
    /// Dropped until the app is activated.
    void LogAppEvent(std::string_view name, std::optional<float> valueToSum = {},
                     const Json& parameters = Json::object()) const;

private:
    bool isInitialized_ = false;
    bool isActivated_ = false;
};

}  // namespace moonvale
