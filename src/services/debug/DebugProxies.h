/*
 * Gives the debug tools hub access to their settings. One proxy holds its flags itself, while the
 * other two keep no state and pass reads and writes straight to the environment and configuration
 * settings.
 */
#pragma once

#include "frame/hub/Proxy.h"
#include "lobby/startup/DevelopmentSwitches.h"

// The settings of the development tools. They are registered only where the tools are.
namespace moonvale {

struct DebugParametersVO {
    bool autoContinue = false;
    bool localBundlesExists = false;
};

class DebugParametersProxy final : public DataProxy<DebugParametersVO> {
public:
    static constexpr std::string_view Name = "DebugParametersProxy";

    explicit DebugParametersProxy(Facade& facade) : DataProxy(facade, Name) {}

    void SetAutoContinue(bool isOn) { data.autoContinue = isOn; }
    bool AreLocalBundlesExists() const { return data.localBundlesExists; }
    // Set this before EnvironmentToggle builds its row, which reads the flag once to decide
    // whether to list the local environment.
    void SetLocalBundlesExists(bool exists) { data.localBundlesExists = exists; }
};
inline constexpr Accessor<DebugParametersProxy> GetDebugParametersProxy;

// Has no copy of the environment, so each read reflects the latest value in DebugEnvironment.
class AssetBundleEnvironmentProxy final : public Proxy {
public:
    static constexpr std::string_view Name = "AssetBundleEnvironmentProxy";

    explicit AssetBundleEnvironmentProxy(Facade& facade) : Proxy(facade, Name) {}

    std::string GetEnvironment() const { return DebugEnvironment::Get(); }
    void SetEnvironment(std::string_view name) { DebugEnvironment::Set(name); }
};

// Setting takes a path, as listed in AvailableUrls, while the name is derived from the current
// path on request.
class BaseConfigUrlProxy final : public Proxy {
public:
    static constexpr std::string_view Name = "BaseConfigUrlProxy";

    explicit BaseConfigUrlProxy(Facade& facade) : Proxy(facade, Name) {}

    std::string GetUrl() const { return BaseConfigServerUrl::Get(); }
    std::string_view GetUrlName() const { return BaseConfigServerUrl::GetNameByUrl(GetUrl()); }
    void SetUrl(std::string_view path) { BaseConfigServerUrl::Set(path); }
};

}  // namespace moonvale
