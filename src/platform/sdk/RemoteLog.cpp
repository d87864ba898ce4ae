/*
 * Turns device keys, log messages and issues into lines of text and passes them all through Send
 * to one log file shared by the process. Start creates that file, and until then Send finds it
 * empty and does nothing.
 */
#include "platform/sdk/RemoteLog.h"

#include <fmt/format.h>

#include <array>
#include <optional>

#include "platform/device/Device.h"
#include "platform/device/LogFile.h"

namespace moonvale {
namespace {

std::optional<LogFile> service;

void Send(std::string_view line) {
    if (service)
        service->Append(line);
}

}  // namespace

void RemoteLog::Start() {
    // A second call must not reach emplace, which would destroy the open log and construct
    // another.
    if (service)
        return;
    service.emplace("remote.log");
    Send(Device::Setting(APP_KEY).empty() ? "started without an application key" : "started");
}

void RemoteLog::SetDeviceString(std::string_view key, std::string_view value) {
    Send(fmt::format("device {} = {}", key, value));
}

void RemoteLog::RemoveDeviceKey(std::string_view key) { Send(fmt::format("device {} removed", key)); }

void RemoteLog::Log(LogLevel logLevel, std::string_view tag, std::string_view message) {
    // Indexed by the value of LogLevel, so the names must keep the enum's order; at() throws for a
    // level beyond them.
    constexpr std::array Names{"Debug", "Warning", "Error"};
    Send(fmt::format("{} [{}] {}", Names.at(static_cast<std::size_t>(logLevel)), tag, message));
}

void RemoteLog::SendIssue(std::string_view title, std::string_view markdown) {
    Send(fmt::format("issue {}\n{}", title, markdown));
}

}  // namespace moonvale
