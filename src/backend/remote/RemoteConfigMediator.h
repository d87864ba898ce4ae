#pragma once

#include <map>

#include "backend/remote/RemoteConfigProxy.h"
#include "frame/hub/Mediator.h"

namespace moonvale {

class EnvironmentProxy;

/// Starts the remote configuration and reads its values. No getter fails: what is absent or malformed is logged and
/// gives none, or the caller's default.
class RemoteConfigMediator : public Mediator {
public:
    static constexpr std::string_view Name = "RemoteConfigMediator";
    static constexpr int HoursForUpdateCacheValues = 2;

    explicit RemoteConfigMediator(Facade& facade);

    /// Throws `CirraneException` when the fetch fails; the defaults and the last fetched values then hold.
    Task<> InitializeAsync();
    virtual bool isInitialized() const { return isInitialized_; }

    virtual std::optional<std::string> GetValueFromRemoteConfig(const std::string& key) const;
    std::optional<bool> GetBoolFromRemoteConfig(const std::string& key) const;
    std::optional<int> GetIntFromRemoteConfig(const std::string& key) const;

    /// The key's text read as JSON. Ask for a `std::optional` to tell when there is none.
    template <class T>
    T GetObjectFromRemoteConfig(const std::string& key, T defaultValue = {}) const {
        const std::string text = GetValueFromRemoteConfig(key).value_or("");
        try {
            return text.empty() ? defaultValue : FromJsonText<T>(text);
        } catch (const JsonError& failure) {
            LogUnparsable(text, key, boost::core::demangle(typeid(T).name()), failure);
            return defaultValue;
        }
    }

    std::optional<std::string> GetAbIntegrationValue() const {
        return GetValueFromRemoteConfig(RemoteConfigNames::TestAB);
    }

    /// Kept for the debug tools; the getters read the service's values only.
    void SetOverride(const std::string& name, std::string value) { overrides_[name] = std::move(value); }
    void RemoveOverride(const std::string& name) { overrides_.erase(name); }

    /// The installation id, or a text that says it could not be had.
    Task<std::string> GetID();
    void SendInitialAnalyticsEvent() const;

private:
    template <class T>
    std::optional<T> GetTypedValueFromRemoteConfig(const std::string& key, std::string_view typeName,
                                                   std::optional<T> (*tryParse)(std::string_view)) const;
    static void LogUnparsable(const std::string& text, const std::string& key, const std::string& typeName,
                              const std::exception& failure);

    Checked<EnvironmentProxy> environment_;
    Checked<IRemoteConfig> remoteConfig_;
    std::map<std::string, std::string> overrides_;
    bool isInitialized_ = false;
};

inline constexpr Accessor<RemoteConfigMediator> GetRemoteConfigMediator;

}  // namespace moonvale
