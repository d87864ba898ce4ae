/*
 * Writes the events of three analytics services to one log, a JSON object per line, told apart by
 * `service`. The back end's events also carry the user properties gathered so far, which live for
 * the whole process.
 */
#include "platform/sdk/Analytics.h"

#include "platform/async/FrameLoop.h"
#include "platform/device/Device.h"
#include "platform/device/LogFile.h"

namespace moonvale {
namespace {

Json userProperties = Json::object();

void Write(std::string_view service, std::string_view event, const Json& parameters,
           const Json& more = Json::object()) {
    Json line{
        {"time", Device::UtcNow().ToString()}, {"service", service}, {"event", event}, {"parameters", parameters}};
    // Extra members land at the top level, beside `parameters` rather than inside it.
    line.update(more);
    LogFile("analytics.jsonl").AppendVerbatim(DumpJson(line));
}

}  // namespace

void CirraneAnalytics::LogEvent(std::string_view name, const Json& parameters) {
    Write("backend", name, parameters, {{"user", userProperties}});
}

// A null stays in the object as a null. Lines already written keep the properties they had.
void CirraneAnalytics::SetUserProperty(const std::string& name, Json value) { userProperties[name] = std::move(value); }

void AttributionAnalytics::LogEvent(std::string_view name, const Json& parameters) {
    Write("attribution", name, parameters);
}

void SocialSdk::Initialize(std::function<void()> onComplete) {
    // Already true before `onComplete` runs, and not what `LogAppEvent` waits for: that is
    // `ActivateApp`.
    isInitialized_ = true;
    FrameLoop::Post(std::move(onComplete));
}

void SocialSdk::LogAppEvent(std::string_view name, std::optional<float> valueToSum, const Json& parameters) const {
    if (isActivated_)
        Write("social", name, parameters, valueToSum ? Json{{"valueToSum", ToJson(*valueToSum)}} : Json::object());
}

}  // namespace moonvale
