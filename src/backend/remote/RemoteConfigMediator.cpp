/*
 * Brings the remote configuration up at start and then answers typed lookups from it.
 * InitializeAsync sets the defaults, fetches if the values are stale and activates the result. The
 * bool and int getters pass through one text lookup and one parsing step, so a missing key and a
 * malformed value are logged in different places. Failures to get the installation id become a
 * text as well as a log entry.
 */
#include "backend/remote/RemoteConfigMediator.h"

#include <fmt/format.h>

#include "frame/common/StringExtensions.h"
#include "frame/common/Tolva.h"
#include "lobby/startup/EnvironmentProxy.h"
#include "platform/device/Device.h"
#include "platform/sdk/Analytics.h"
#include "platform/sdk/CrashReporter.h"

namespace moonvale {
namespace {

std::optional<bool> ParseBool(std::string_view text) {
    // Case and outer spaces don't matter: " True " gives true, while "1" or "yes" gives none.
    const std::string word = ToLower(Trim(text));
    return word == "true" || word == "false" ? std::optional(word == "true") : std::nullopt;
}

}  // namespace

RemoteConfigMediator::RemoteConfigMediator(Facade& facade)
    : Mediator(facade, Name),
      environment_(GetEnvironmentProxy(facade)),
      remoteConfig_(GetRemoteConfigProxy(facade).shared()) {}

Task<> RemoteConfigMediator::InitializeAsync() {
    // The proxy loads the service within this call, so it precedes the reads of the last status
    // and fetch time below.
    co_await remoteConfig_->SetDefaultsAsync(remoteConfig_->defaultValues());
    // A dependency problem is only logged, and start-up carries on.
    if (const auto problem = co_await RemoteConfigService::CheckAndFixDependenciesAsync())
        Tolva::LogError("Could not resolve all Cirrane dependencies: " + *problem, LogChannels::Cirrane);

    // In production a fetch made at 10:00 is reused until 12:00. Elsewhere the lifetime is zero,
    // so values fetched at or before the present moment count as stale. A failed last fetch leads
    // to another attempt whatever its age.
    const TimeSpan cacheLifetime = TimeSpan::FromHours(environment_->isProd() ? HoursForUpdateCacheValues : 0);
    if (remoteConfig_->lastStatus() == LastFetchStatus::Failure ||
        Device::UtcNow() >= remoteConfig_->fetchTime() + cacheLifetime)
        co_await remoteConfig_->FetchAsync(cacheLifetime);

    // Also runs when the fetch was skipped. If the fetch throws, neither this nor the next line is
    // reached, and isInitialized_ stays as it was.
    co_await remoteConfig_->ActivateFetchedAsync();
    isInitialized_ = true;
}

std::optional<std::string> RemoteConfigMediator::GetValueFromRemoteConfig(const std::string& key) const {
    const ConfigValue value = remoteConfig_->GetValue(key);
    const std::string notFound = "Key \"" + key + "\" not found in CirraneRemoteConfig";
    switch (value.source) {
    case ConfigValue::Source::Static: Tolva::LogError(notFound, LogChannels::Cirrane); return std::nullopt;
    case ConfigValue::Source::Default:
        // A default is still a usable value, so this warns and falls through to the return; only a
        // static source gives none.
        Tolva::LogWarning(notFound + ", but has default value", LogChannels::Cirrane);
        break;
    case ConfigValue::Source::Remote: break;
    }
    return value.text;
}

template <class T>
std::optional<T> RemoteConfigMediator::GetTypedValueFromRemoteConfig(
    const std::string& key, std::string_view typeName, std::optional<T> (*tryParse)(std::string_view)) const {
    const std::optional<std::string> text = GetValueFromRemoteConfig(key);
    const std::optional<T> value = text ? tryParse(*text) : std::nullopt;
    // Logs only text that failed to parse, because GetValueFromRemoteConfig has already logged a
    // key with no value.
    if (text && !value)
        Tolva::LogError(fmt::format("Can't extract value '{}' for key '{}' into type '{}'", *text, key, typeName),
                        LogChannels::Cirrane);
    return value;
}

std::optional<bool> RemoteConfigMediator::GetBoolFromRemoteConfig(const std::string& key) const {
    return GetTypedValueFromRemoteConfig(key, "bool", ParseBool);
}

std::optional<int> RemoteConfigMediator::GetIntFromRemoteConfig(const std::string& key) const {
    return GetTypedValueFromRemoteConfig(key, "int", ParseInt);
}

void RemoteConfigMediator::LogUnparsable(const std::string& text, const std::string& key, const std::string& typeName,
                                         const std::exception& failure) {
    Tolva::LogError(fmt::format("Can't parse value '{}' for key '{}' into type '{}'. Error:\n{}", text, key, typeName,
                                failure.what()),
                    LogChannels::Cirrane);
}

Task<std::string> RemoteConfigMediator::GetID() {
    try {
        // An empty token doesn't return here; it is logged and ends at the same fallback text as
        // an exception.
        if (std::string token = co_await RemoteConfigService::GetInstallationTokenAsync(true); !token.empty())
            co_return token;
        Tolva::LogError("Getting instance id resulted in an empty string", LogChannels::Cirrane);
    } catch (const std::exception& failure) {
        CrashReporter::LogException(failure);
        Tolva::LogError(fmt::format("Getting instance id failed with:\n{}", failure.what()), LogChannels::Cirrane);
    }
    co_return "Error when getting InstanceID";
}

void RemoteConfigMediator::SendInitialAnalyticsEvent() const {
    CirraneAnalytics::LogEvent("initial_event",
                               {{"version", Device::applicationVersion()}, {"platform", Device::platformName()}});
}

}  // namespace moonvale
