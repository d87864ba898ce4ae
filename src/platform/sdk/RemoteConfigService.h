#pragma once

#include "platform/async/Task.h"
#include "platform/json/Json.h"

namespace moonvale {

/// A failure of the back-end platform's services.
class CirraneException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum class LastFetchStatus { Success, Failure, Pending };

struct ConfigValue {
    /// `Static` means that the service has no such key.
    enum class Source { Static, Remote, Default };

    std::string text;
    Source source = Source::Static;
};

struct ConfigSettings {
    int fetchTimeoutInMilliseconds = 10'000;
    int minimumFetchIntervalInMilliseconds = 0;
};

/// The back-end platform's remote configuration and installation id. This stand-in fetches "/remoteConfig" from the
/// local services, and keeps the values in the cache folder for the starts that cannot or need not fetch. A
/// configuration may hold a great many keys: they are found through a hash index, and read and written beside the
/// frame.
class RemoteConfigService : public Owner {
public:
    using Values = IndexedMap<std::string, std::string>;

    /// Sets the root of the services, for the instances made from now on.
    static void Configure(std::string server);

    RemoteConfigService();

    /// The reason why the platform cannot run on this device, if there is one.
    static Task<std::optional<std::string>> CheckAndFixDependenciesAsync();
    static Task<std::string> GetInstallationTokenAsync(bool forceRefresh);

    /// Reads the values kept by an earlier start, once; until then the service knows no key.
    Task<> LoadAsync();
    /// The zero date when nothing has been fetched from this server.
    DateTime fetchTime() const { return stored_.server == server_ ? stored_.fetchTime : DateTime(); }
    LastFetchStatus lastStatus() const { return stored_.lastStatus; }
    const std::string& failureReason() const { return stored_.failureReason; }
    std::vector<std::string> keys() const;
    ConfigValue GetValue(const std::string& key) const;

    void SetDefaults(Values defaults) { defaults_ = std::move(defaults); }
    /// Throws `CirraneException`.
    Task<> FetchAsync(TimeSpan cacheLifetime, ConfigSettings settings);
    /// Whether any value has changed.
    bool ActivateFetched();

private:
    struct Stored {
        std::string server;
        DateTime fetchTime;
        LastFetchStatus lastStatus = LastFetchStatus::Pending;
        std::string failureReason;
        Values values;
        BOOST_DESCRIBE_CLASS(Stored, (), (server, fetchTime, lastStatus, failureReason, values), (), ())
    };

    Task<> SaveAsync() const;

    std::string server_;
    bool isLoaded_ = false;
    Stored stored_;
    Values active_;
    Values defaults_;
};

}  // namespace moonvale
