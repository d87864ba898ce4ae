#pragma once

#include <string_view>

namespace moonvale {

/// The remote-logging service. Its local stand-in writes "remote.log" in the log folder.
/// Whatever is sent before `Start` is dropped.
class RemoteLog {
public:
    enum class LogLevel { Debug, Warning, Error };

    /// The name of the setting that holds the service's application key.
    static constexpr std::string_view APP_KEY = "REMOTE_LOG_APP_KEY";

    /// Starts the service, once in a process.
    static void Start();

    static void SetDeviceString(std::string_view key, std::string_view value);
    static void RemoveDeviceKey(std::string_view key);
    static void Log(std::string_view message) { Log(LogLevel::Debug, "", message); }
    static void Log(LogLevel logLevel, std::string_view tag, std::string_view message);
    static void SendIssue(std::string_view title, std::string_view markdown);
};

}  // namespace moonvale
