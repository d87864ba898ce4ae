/*
 * Fetches the configuration document on registration and shares it with whoever asks.
 * GetServerData returns the stored copy, or goes through UpdateConfigData, which lets concurrent
 * callers await one fetch.
 */
#include "backend/config/ConfigServerDataProxy.h"

#include "backend/config/BundleApiPublicServerHelper.h"
#include "platform/async/FrameLoop.h"

namespace moonvale {
namespace {

/// Each root's failure has been logged already, and whoever needs the document will ask again.
Task<> Unwatched(Task<> fetch) {
    try {
        co_await fetch;
    } catch (const std::runtime_error&) {
        co_return;
    }
}

}  // namespace

std::string ConfigServerData::ToString() const { return DumpJson(ToJson(*this), true); }

ConfigServerDataProxy::ConfigServerDataProxy(Facade& facade, std::string platform, std::string environment,
                                             std::string version, std::optional<std::string> configOverridePlatform)
    : Proxy(facade, Name),
      currentPlatform_(std::move(platform)),
      environment_(std::move(environment)),
      prettifiedVersion_(std::move(version)),
      configOverridePlatform_(std::move(configOverridePlatform)) {}

void ConfigServerDataProxy::OnRegister() { Unwatched(UpdateConfigData()); }

Task<> ConfigServerDataProxy::UpdateConfigData() {
    // A finished task is replaced whether it succeeded or failed, which is what makes a retry
    // possible after a failure.
    if (configUpdateTask_.done())
        configUpdateTask_ = Fetch();
    return configUpdateTask_;
}

Task<> ConfigServerDataProxy::Fetch() {
    // Taken before the wait, so it marks the request and not the answer; TimeServerProxy subtracts
    // it from the server's timestamp. Each new fetch overwrites it.
    requestTime_ = FrameLoop::realTime();
    data_ = co_await BundleApiPublicServerHelper::GetConfig(configPlatform(), environment_, prettifiedVersion_);
}

Task<ConfigServerData> ConfigServerDataProxy::GetServerData() {
    if (!data_)
        co_await UpdateConfigData();
    // A failed fetch throws at the await above, so the document is present here.
    co_return data_.value();
}

const std::string& ConfigServerDataProxy::GetCountryCode() const {
    if (!data_)
        throw MissingObject("the configuration document");
    return data_->countryCode;
}

}  // namespace moonvale
