#pragma once

#include "backend/config/ConfigServerData.h"
#include "frame/hub/Proxy.h"
#include "platform/async/Task.h"

namespace moonvale {

/// Holds the configuration document, which is fetched from registration on until one fetch succeeds.
class ConfigServerDataProxy final : public Proxy {
public:
    static constexpr std::string_view Name = "ConfigServerDataProxy";
    static constexpr std::string_view TypeError = "error";

    ConfigServerDataProxy(Facade& facade, std::string platform, std::string environment, std::string version,
                          std::optional<std::string> configOverridePlatform = {});

    void OnRegister() override;

    /// Joins the fetch in flight, or starts one.
    Task<> UpdateConfigData();
    /// Throws when no configuration server answers; the next call tries again.
    Task<ConfigServerData> GetServerData();
    /// Throws `MissingObject` before the document is loaded.
    const std::string& GetCountryCode() const;

    bool isInitialized() const { return data_.has_value(); }
    /// The real time, in seconds since the launch, at which the document was asked for.
    double requestTime() const { return requestTime_; }
    const std::string& currentPlatform() const { return currentPlatform_; }
    /// The client version that every call carries, such as "Android|1.0.0".
    const std::string& prettifiedVersion() const { return prettifiedVersion_; }
    const std::optional<std::string>& configOverridePlatform() const { return configOverridePlatform_; }
    std::string configPlatform() const { return configOverridePlatform_.value_or(currentPlatform_); }

private:
    Task<> Fetch();

    std::string currentPlatform_;
    std::string environment_;
    std::string prettifiedVersion_;
    std::optional<std::string> configOverridePlatform_;
    std::optional<ConfigServerData> data_;
    double requestTime_ = 0;
    Task<> configUpdateTask_;
};

inline constexpr Accessor<ConfigServerDataProxy> GetConfigServerDataProxy;

}  // namespace moonvale
